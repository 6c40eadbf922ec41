/*
 * Passes log lines to one process-wide list of sinks, whose ownership is shared with whoever
 * installed them. info, warning and error go through Log::write, which calls the sinks in the
 * order they were added. With no sink installed a line is dropped.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {
std::vector<std::shared_ptr<LogSink>>& sinks() {
    // Built on first use, so logging during static initialization finds a valid list.
    static std::vector<std::shared_ptr<LogSink>> list;
    return list;
}
} // namespace

const char* toString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    }
    return "?";
}

void CaptureSink::write(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

size_t CaptureSink::count(LogLevel level, std::string_view needle) const {
    // An empty needle is found in every text, so the default counts all lines of the level.
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(needle) != std::string::npos;
    }));
}

size_t CaptureSink::count(std::string_view needle) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const Line& l) { return l.text.find(needle) != std::string::npos; }));
}

void ConsoleSink::write(LogLevel level, std::string_view text) {
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    const char* tag = level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "Warning: " : "Error: ");
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(out, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    // A sink may remove itself while writing; iterate over a copy.
    auto snapshot = sinks();
    // The copy shares ownership, so a sink removed meanwhile stays alive and still gets this line.
    for (auto& s : snapshot) s->write(level, text);
}

void Log::addSink(std::shared_ptr<LogSink> sink) { sinks().push_back(std::move(sink)); }

void Log::removeSink(const std::shared_ptr<LogSink>& sink) {
    auto& list = sinks();
    // Drops every copy of a sink that was added more than once.
    list.erase(std::remove(list.begin(), list.end(), sink), list.end());
}

void Log::clearSinks() { sinks().clear(); }

} // namespace eng
