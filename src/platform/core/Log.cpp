/*
 * Sends each finished line first to the file logger, if one is open, and then to the handler, both
 * before write() returns; with neither set, the line is dropped.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace wa {

Log::Log() = default;
Log::~Log() {
    if (file_) file_->flush();
}

bool Log::openFile(const std::string& path, std::size_t maxBytes, std::size_t files) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, files);
        file_ = std::make_shared<spdlog::logger>("file", sink);
        file_->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        file_->set_level(spdlog::level::debug);
        file_->flush_on(spdlog::level::info);
        return true;
    } catch (const std::exception& e) {
        // If building the sink throws, file_ is still what it was, so after a failed first open
        // this warning reaches only the handler.
        write(LogLevel::Warning, fmt::format("log: cannot open {}: {}", path, e.what()));
        return false;
    }
}

void Log::write(LogLevel level, std::string_view line) {
    if (file_) {
        static constexpr spdlog::level::level_enum kLevels[] = {
            spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        // The enum value indexes kLevels, so both must keep the same order. Passing line through
        // "{}" keeps braces in it from being parsed as a format.
        file_->log(kLevels[static_cast<int>(level)], "{}", line);
    }
    if (handler_) handler_(level, line);
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace wa
