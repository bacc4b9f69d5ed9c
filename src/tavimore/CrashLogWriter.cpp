/*
 * Turns an exception that reached the top of the program into a log file and a trace line.
 * writeError gets the text from errorText, hands it to write and traces the outcome; write picks a
 * free name from the clock and stores the text. An absent text passes through write as an empty
 * name, which writeError reads as "no log written".
 */
#include "tavimore/CrashLogWriter.h"

#include <cstdio>
#include <utility>

#include "runtime/Trace.h"
#include "runtime/error/Error.h"

namespace tavimore {

namespace {

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

CrashLogWriter::CrashLogWriter(StorageFolder storage, Clock clock)
    : _storage(std::move(storage)), _clock(std::move(clock)) {}

std::tm CrashLogWriter::localTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

std::string CrashLogWriter::fileName(const std::tm& local) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", local.tm_year + 1900);
    return std::string("crash_") + year + twoDigits(local.tm_mon) + twoDigits(local.tm_mday) + "_" +
           twoDigits(local.tm_min) + twoDigits(local.tm_sec) + ".log";
}

std::optional<std::string> CrashLogWriter::errorText(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const runtime::error::Error& e) {
        return e.message() + "\n\n" + e.toString();
    } catch (const std::exception& e) {
        return std::string(e.what()) + "\n\n";
    } catch (...) {
        return std::nullopt;
    }
}

std::string CrashLogWriter::write(const std::optional<std::string>& text) const {
    if (!text) return {};
    const std::string name = fileName(_clock());
    try {
        std::string free = name;
        // Stops at the first name not taken: with crash_20240203_0507.log present, the four
        // characters of ".log" are cut off and crash_20240203_0507_2.log is tried next.
        for (int n = 2; _storage.contains(free); ++n) {
            free = name.substr(0, name.size() - 4) + "_" + std::to_string(n) + ".log";
        }
        _storage.write(free, *text);
        return free;
    } catch (const std::exception& e) {
        runtime::Trace::line("crash log: " + _storage.file(name).string() + " cannot be written: " + e.what());
        return {};
    }
}

std::string CrashLogWriter::writeError(const std::exception_ptr& error) const {
    std::optional<std::string> text = errorText(error);
    const std::string name = write(text);
    // Only the first line of the text is traced, so "boom\n\n..." gives "uncaught error: boom"; a
    // text without a line break is traced whole.
    runtime::Trace::line("uncaught error" + (text ? ": " + text->substr(0, text->find('\n')) : std::string()) +
                         (name.empty() ? std::string() : " (written to " + _storage.file(name).string() + ")"));
    return name;
}

}  // namespace tavimore
