/*
 * Settles on a root folder at construction and reads text files below it on request. loadText()
 * first passes the path to isSafePath(), then joins it to the root and reads the first candidate
 * name that is a regular file. Nothing is kept between calls, so each one reads the disk again.
 */
#include "platform/res/Resources.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace wa {

namespace fs = std::filesystem;

Resources::Resources(Log* log, const ResourceSearch& search) : Resources(findRoot(search), log) {}

Resources::Resources(fs::path root, Log* log) : root_(std::move(root)), log_(log) {}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.find('\\') != std::string_view::npos) return false;
    std::size_t begin = 0;
    // Compares whole parts between slashes: "a/.." yields "a", then "..", and is refused, while
    // "a..b" passes.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(begin, end - begin) == "..") return false;
        begin = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    if (!isSafePath(path)) {
        if (log_) log_->warning("res: refused resource path \"{}\"", path);
        return std::nullopt;
    }
    const fs::path base = root_ / fs::path(path);
    for (const char* ext : {"", ".txt", ".json"}) {
        fs::path file = base;
        // Appends to the name and replaces nothing: "a.b" is tried as a.b, a.b.txt and a.b.json.
        file += ext;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        const auto size = fs::file_size(file, ec);
        if (ec) return std::nullopt;
        // A file that is found but cannot be used ends the search; the remaining extensions are
        // not tried.
        if (size > kMaxTextBytes) {
            if (log_) log_->warning("res: {} is too large ({} bytes)", file.string(), size);
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text(static_cast<std::size_t>(size), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // Keeps just the bytes read, in case the file shrank after its size was taken.
        text.resize(static_cast<std::size_t>(in.gcount()));
        return text;
    }
    return std::nullopt;
}

fs::path Resources::findRoot(const ResourceSearch& search) {
    // The variable's value is returned as it is, without checking that the folder exists.
    if (!search.environmentVariable.empty())
        if (const char* env = std::getenv(search.environmentVariable.c_str()); env && *env)
            return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        if (fs::is_directory(dir / "resources", ec)) return (dir / "resources").lexically_normal();
        const fs::path shared = dir / ".." / "share" / search.installFolder / "resources";
        if (!search.installFolder.empty() && fs::is_directory(shared, ec))
            return shared.lexically_normal();
    }
    return fs::path(WA_SOURCE_DIR) / "resources";
}

} // namespace wa
