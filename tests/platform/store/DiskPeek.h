// DiskPeek: what another process would find in a profile file right now, read through a
// separate read-only sqlite connection (a reader in WAL mode sees committed data only).
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace wa::test {

// The value stored under `key` as sqlite renders it as text, or nothing when the key,
// the table or the file is missing.
inline std::optional<std::string> peekOnDisk(const std::filesystem::path& file,
                                             const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> found;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW)
                found = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close_v2(db);
    return found;
}

} // namespace wa::test
