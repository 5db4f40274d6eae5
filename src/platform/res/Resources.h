// Resources: the game's text resources (word tables, the leaderboard list), read from one
// resource root folder.
// Provides: loadText(path) for a path relative to the root, given with or without its
// extension ("WORDS/EN" finds WORDS/EN.txt); the root found beside the installed program,
// else in the source tree, overridden by WRECK_ARENA_RESOURCES or by setRoot().
// Does not: cache, watch for changes, load binary assets (art and sound are made in code),
// or read anything outside the root: absolute paths and ".." components are refused.
// Depends on: the C++ file system library; platform/core's Log for refusals.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wa {

class Log;

class Resources {
public:
    // Larger files are refused: no text resource of the game comes near this, and a
    // runaway file must not be read into memory whole.
    static constexpr std::size_t kMaxTextBytes = 16u << 20;

    // Root from findRoot(); `log` (optional, must outlive this) receives refusals.
    explicit Resources(Log* log = nullptr);
    Resources(std::filesystem::path root, Log* log = nullptr);

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The text of the resource, or nothing when it is missing, unreadable, too large or
    // its path is not a safe relative path. Tries the path as given, then with ".txt"
    // and ".json" appended.
    std::optional<std::string> loadText(std::string_view path) const;

    // A non-empty relative path with '/' separators, no ".." component, no backslash
    // and no NUL byte.
    static bool isSafePath(std::string_view path);

    // $WRECK_ARENA_RESOURCES when set and non-empty; else <exe dir>/resources or
    // <exe dir>/../share/wreck-arena/resources when one is a folder; else the source
    // tree's resources folder.
    static std::filesystem::path findRoot();

private:
    std::filesystem::path root_;
    Log* log_;
};

} // namespace wa
