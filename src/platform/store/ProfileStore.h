// ProfileStore: the persistent key-value store the player's profile lives in.
// Provides: int, float and string values by string key in one SQLite file (WAL,
// synchronous=FULL). A write is visible to the next read at once; the writes of a frame go
// to disk in one transaction at the end of that frame and at close, so a crash loses at
// most the current frame. Checkpoints run at scene changes and at close only (automatic
// checkpoints would stall a frame). A corrupt or unreadable file found at open is renamed
// next to itself ("<file>.corrupt-<time>") and a fresh profile starts.
// Does not: know any key of the game, delete keys, or block a frame on another process
// (a write the file refuses is logged and dropped).
// Depends on: libsqlite3, platform/core (EngineModule, Log).
//
// Kinds: a key holds one value of one kind; a write of another kind replaces it. A read
// of a key that is absent, or that holds another kind, returns that kind's default
// (0, 0.0f, ""), so a profile value never changes meaning by being reinterpreted.
#pragma once

#include "platform/core/Engine.h"

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace wa {

struct StoreOpenResult {
    enum class Status {
        Opened,    // the file was read (or created) as it is
        Recovered, // a bad file was moved aside to `message`; the profile is fresh
        Failed,    // nothing is open; `message` says why
    };
    Status status = Status::Failed;
    std::string message;
    bool ok() const { return status != Status::Failed; }
};

class ProfileStore final : public EngineModule {
public:
    explicit ProfileStore(Log& log);
    ~ProfileStore() override;
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // Creates the parent folders and opens (or creates) the file; closes any open file
    // first. On failure the store stays closed: reads give defaults, writes are dropped.
    StoreOpenResult open(const std::filesystem::path& path);
    // Commits, checkpoints and closes. Also done by the destructor.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

    int getInt(std::string_view key);
    float getFloat(std::string_view key);
    std::string getString(std::string_view key);
    void setInt(std::string_view key, int value);
    // NaN is no value to sqlite: it is stored as nothing and reads back as 0.0f.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Commits the frame's writes; after a scene change also checkpoints.
    void commit() override;
    void sceneChanged(const Scene&) override { checkpointDue_ = true; }

private:
    enum class Attempt { Ok, BadFile, Failed };
    Attempt tryOpen(std::string& why);
    bool prepareAll();
    void closeDb();
    // Ends the frame's transaction, if a write opened one.
    void commitTransaction();
    // Copies the committed log into the main file.
    void checkpoint();
    bool moveAside(std::string& movedTo, std::string& why) const;
    // Steps the lookup for `key`; true when a row is ready for reading.
    bool lookUp(std::string_view key);
    // Binds `key` to the write statement, leaving parameter 2 to the caller.
    sqlite3_stmt* beginWrite(std::string_view key);
    void finishWrite();
    void reportOnce(bool& reported, std::string_view what);

    Log& log_;
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    bool inTransaction_ = false;
    bool checkpointDue_ = false;
    // One log line per kind of trouble until it clears, not one per frame.
    bool readErrorLogged_ = false;
    bool writeErrorLogged_ = false;
    bool closedWriteLogged_ = false;
};

} // namespace wa
