// Resources: the game's text resources (word tables, the leaderboard list), read from one
// resource root folder.
// Provides: loadText(path) for a path relative to the root, given with or without its
// extension ("WORDS/EN" finds WORDS/EN.txt); the root found beside the installed program,
// else in the source tree, overridden by the program's environment variable (ResourceSearch)
// or by setRoot().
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

// Where the program looks for its resources when it names no root: its environment
// variable, then beside the program and in ../share/<installFolder>/. The game names both.
struct ResourceSearch {
    std::string environmentVariable; // none: no override
    std::string installFolder;       // none: only beside the program
};

class Resources {
public:
    // Larger files are refused: no text resource of the game comes near this, and a
    // runaway file must not be read into memory whole.
    static constexpr std::size_t kMaxTextBytes = 16u << 20;

    // Root from findRoot(search); `log` (optional, must outlive this) receives refusals.
    explicit Resources(Log* log = nullptr, const ResourceSearch& search = {});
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

    // The search's environment variable when set and non-empty; else <exe dir>/resources
    // or <exe dir>/../share/<installFolder>/resources when one is a folder; else the source
    // tree's resources folder.
    static std::filesystem::path findRoot(const ResourceSearch& search);

private:
    std::filesystem::path root_;
    Log* log_;
};

} // namespace wa
