// Log: the engine's diagnostic log.
// Provides: leveled lines, one replaceable application handler (the debug console and the
// headless runner hook in here) and an optional rotating file sink.
// Does not: decide what is shown to the player; nothing in the game reacts to a log line.
// Depends on: fmt, spdlog (file sink only).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace wa {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Replaces the application handler; an empty handler silences it.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Adds a file sink that rotates at maxBytes, keeping `files` old files. Returns false
    // (and keeps logging elsewhere) when the file cannot be opened.
    bool openFile(const std::string& path, std::size_t maxBytes = 1 << 20, std::size_t files = 3);

    void write(LogLevel level, std::string_view line);

    template <class... A> void debug(fmt::format_string<A...> f, A&&... a) {
        format(LogLevel::Debug, f, std::forward<A>(a)...);
    }
    template <class... A> void info(fmt::format_string<A...> f, A&&... a) {
        format(LogLevel::Info, f, std::forward<A>(a)...);
    }
    template <class... A> void warning(fmt::format_string<A...> f, A&&... a) {
        format(LogLevel::Warning, f, std::forward<A>(a)...);
    }
    template <class... A> void error(fmt::format_string<A...> f, A&&... a) {
        format(LogLevel::Error, f, std::forward<A>(a)...);
    }

private:
    // Lines up to a few hundred characters are formatted on the stack, so a frame that
    // logs allocates nothing for it.
    template <class... A> void format(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), f, std::forward<A>(a)...);
        write(level, std::string_view(line.data(), line.size()));
    }

    Handler handler_;
    std::shared_ptr<spdlog::logger> file_;
};

const char* logLevelName(LogLevel level);

} // namespace wa
