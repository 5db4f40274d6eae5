#include "platform/store/ProfileStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>

namespace wa {

namespace {

// No declared type on `value`: the column keeps each value's own kind, which is how a
// read tells an int from a float from a string.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// sqlite reads a null text pointer as SQL NULL; an empty view may carry one.
const char* textOf(std::string_view s) {
    return s.empty() ? "" : s.data();
}

// Resets a statement when a read is done with its row.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

// Runs `sql` and keeps the first column of its first row as text.
int firstText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

// Codes that say the file's content cannot be used, as opposed to the file being busy
// or the machine being out of memory.
bool meansBadFile(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
        return true;
    default:
        return false;
    }
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool pathTaken(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(std::filesystem::symlink_status(path + suffix, ec)))
            return true;
    return false;
}

} // namespace

ProfileStore::ProfileStore(Log& log) : log_(log) {}

ProfileStore::~ProfileStore() {
    close();
}

StoreOpenResult ProfileStore::open(const std::filesystem::path& path) {
    close();
    path_ = path;
    const auto fail = [&](const std::string& why) {
        closeDb();
        std::string message = fmt::format("cannot open the profile '{}': {}", path.string(), why);
        log_.error("profile store: {}", message);
        return StoreOpenResult{StoreOpenResult::Status::Failed, std::move(message)};
    };
    if (path.empty()) return fail("no path given");

    std::error_code ec;
    const auto folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return fail(
                fmt::format("cannot create the folder '{}': {}", folder.string(), ec.message()));
    }
    if (std::filesystem::is_directory(path, ec)) return fail("it is a folder");

    std::string why;
    const Attempt first = tryOpen(why);
    if (first == Attempt::Failed) return fail(why);
    if (first == Attempt::Ok) {
        log_.info("profile store: opened {}", path.string());
        return {StoreOpenResult::Status::Opened, {}};
    }

    std::string movedTo, moveWhy;
    if (!moveAside(movedTo, moveWhy))
        return fail(fmt::format("{}; it could not be moved aside: {}", why, moveWhy));
    log_.warning(
        "profile store: {} cannot be used ({}); moved it to {} and started a fresh profile",
        path.string(), why, movedTo);
    std::string again;
    if (tryOpen(again) != Attempt::Ok) return fail(again);
    return {StoreOpenResult::Status::Recovered, std::move(movedTo)};
}

ProfileStore::Attempt ProfileStore::tryOpen(std::string& why) {
    const std::string file = path_.string();
    std::error_code ec;
    const bool existed = std::filesystem::is_regular_file(path_, ec);
    // Once the content has passed the checks, no later trouble makes it a bad file.
    bool checked = false;
    const auto failure = [&](int rc) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeDb();
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            why = "it is in use by another program";
            return Attempt::Failed;
        }
        return existed && !checked && meansBadFile(rc) ? Attempt::BadFile : Attempt::Failed;
    };

    int rc =
        sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Closing would otherwise checkpoint a log into a file found bad and delete the log.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        closeDb();
        why = "the file is read-only";
        return Attempt::Failed;
    }

    std::string verdict;
    if ((rc = firstText(db_, "PRAGMA quick_check", verdict)) != SQLITE_OK) return failure(rc);
    if (verdict != "ok") {
        closeDb();
        why = "damaged: " + verdict;
        return Attempt::BadFile;
    }
    // A readable database with tables but not our table of our shape belongs to someone
    // else. Decided before anything is written, so a file moved aside is as it was found.
    std::string layout;
    rc = firstText(
        db_,
        "SELECT CASE WHEN (SELECT count(*) FROM sqlite_schema WHERE type = 'table') = 0 "
        "THEN 'empty' WHEN (SELECT group_concat(name, ',') FROM pragma_table_info('prefs')) "
        "= 'key,value' THEN 'profile' ELSE 'foreign' END",
        layout);
    if (rc != SQLITE_OK) return failure(rc);
    if (layout == "foreign") {
        closeDb();
        why = "it is not a profile";
        return Attempt::BadFile;
    }

    checked = true;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::string mode;
    if ((rc = firstText(db_, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return failure(rc);
    if (mode != "wal")
        log_.warning("profile store: the file system refuses WAL; using the {} journal", mode);
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failure(rc);
    sqlite3_wal_autocheckpoint(db_, 0);
    if ((rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failure(rc);
    if (!prepareAll()) return failure(sqlite3_errcode(db_));
    return Attempt::Ok;
}

bool ProfileStore::prepareAll() {
    const auto prepare = [&](const char* sql, sqlite3_stmt*& out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) ==
               SQLITE_OK;
    };
    return prepare("SELECT value FROM prefs WHERE key = ?1", select_) &&
           prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                   upsert_) &&
           prepare("BEGIN IMMEDIATE", begin_) && prepare("COMMIT", commit_);
}

void ProfileStore::closeDb() {
    for (sqlite3_stmt** s : {&select_, &upsert_, &begin_, &commit_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    inTransaction_ = false;
    checkpointDue_ = false;
}

bool ProfileStore::moveAside(std::string& movedTo, std::string& why) const {
    const std::string from = path_.string();
    const std::string base = from + ".corrupt-" + timeStamp();
    movedTo = base;
    // rename() replaces an existing target, so pick a name nobody uses yet.
    for (int n = 2; pathTaken(movedTo); ++n)
        movedTo = base + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(from, movedTo, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // The log is part of what was found; left here, sqlite would delete it or mix it
    // into the fresh profile.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!std::filesystem::exists(from + suffix, ec)) continue;
        std::filesystem::rename(from + suffix, movedTo + suffix, ec);
        if (ec) {
            why = fmt::format("{}{}: {}", from, suffix, ec.message());
            return false;
        }
    }
    return true;
}

void ProfileStore::close() {
    if (!db_) return;
    commitTransaction();
    checkpoint();
    closeDb();
    log_.info("profile store: closed {}", path_.string());
}

void ProfileStore::commitTransaction() {
    if (!inTransaction_) return;
    const int rc = sqlite3_step(commit_);
    sqlite3_reset(commit_);
    if (rc == SQLITE_DONE) {
        inTransaction_ = false;
        return;
    }
    log_.error("profile store: commit failed: {}", sqlite3_errmsg(db_));
    // A failed commit may leave the transaction open; then the next frame retries it.
    inTransaction_ = sqlite3_get_autocommit(db_) == 0;
}

void ProfileStore::checkpoint() {
    if (!db_) return;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) log_.warning("profile store: checkpoint failed: {}", sqlite3_errmsg(db_));
}

void ProfileStore::commit() {
    commitTransaction();
    if (checkpointDue_ && !inTransaction_) {
        checkpointDue_ = false;
        checkpoint();
    }
}

void ProfileStore::reportOnce(bool& reported, std::string_view what) {
    if (reported) return;
    reported = true;
    if (db_)
        log_.error("profile store: {}: {}", what, sqlite3_errmsg(db_));
    else
        log_.error("profile store: {}", what);
}

bool ProfileStore::lookUp(std::string_view key) {
    if (!db_) return false;
    sqlite3_bind_text64(select_, 1, textOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) reportOnce(readErrorLogged_, "read failed; using the default");
    sqlite3_reset(select_);
    return false;
}

int ProfileStore::getInt(std::string_view key) {
    if (!lookUp(key)) return 0;
    ResetOnExit reset{select_};
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return 0;
    const sqlite3_int64 value = sqlite3_column_int64(select_, 0);
    // Only another program could have stored a wider integer; it is not an int of ours.
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

float ProfileStore::getFloat(std::string_view key) {
    if (!lookUp(key)) return 0.f;
    ResetOnExit reset{select_};
    if (sqlite3_column_type(select_, 0) != SQLITE_FLOAT) return 0.f;
    return static_cast<float>(sqlite3_column_double(select_, 0));
}

std::string ProfileStore::getString(std::string_view key) {
    if (!lookUp(key)) return {};
    ResetOnExit reset{select_};
    if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
}

sqlite3_stmt* ProfileStore::beginWrite(std::string_view key) {
    if (!db_) {
        reportOnce(closedWriteLogged_, "no profile is open; writes are dropped");
        return nullptr;
    }
    if (!inTransaction_) {
        const int rc = sqlite3_step(begin_);
        sqlite3_reset(begin_);
        if (rc != SQLITE_DONE) {
            reportOnce(writeErrorLogged_, "write dropped");
            return nullptr;
        }
        inTransaction_ = true;
    }
    sqlite3_bind_text64(upsert_, 1, textOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return upsert_;
}

void ProfileStore::finishWrite() {
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc == SQLITE_DONE)
        writeErrorLogged_ = false;
    else
        reportOnce(writeErrorLogged_, "write dropped");
}

void ProfileStore::setInt(std::string_view key, int value) {
    if (auto* s = beginWrite(key)) {
        sqlite3_bind_int(s, 2, value);
        finishWrite();
    }
}

void ProfileStore::setFloat(std::string_view key, float value) {
    if (auto* s = beginWrite(key)) {
        sqlite3_bind_double(s, 2, value);
        finishWrite();
    }
}

void ProfileStore::setString(std::string_view key, std::string_view value) {
    if (auto* s = beginWrite(key)) {
        sqlite3_bind_text64(s, 2, textOf(value), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        finishWrite();
    }
}

} // namespace wa
