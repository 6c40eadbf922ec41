#pragma once
// The engine's log: info, warning and error lines, verbatim, to the installed sinks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* toString(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
};

// Records every line; tests install one and inspect it.
class CaptureSink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void write(LogLevel level, std::string_view text) override;
    const std::vector<Line>& lines() const { return lines_; }
    // Lines of one level whose text contains the needle.
    size_t count(LogLevel level, std::string_view needle = {}) const;
    size_t count(std::string_view needle) const;
    bool contains(std::string_view needle) const { return count(needle) > 0; }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

// Writes "[I] text" style lines to stdout (info) or stderr (warning, error).
class ConsoleSink : public LogSink {
public:
    void write(LogLevel level, std::string_view text) override;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    static void addSink(std::shared_ptr<LogSink> sink);
    static void removeSink(const std::shared_ptr<LogSink>& sink);
    static void clearSinks();
};

} // namespace eng
