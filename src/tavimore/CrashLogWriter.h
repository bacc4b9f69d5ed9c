#pragma once

#include <ctime>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "tavimore/StorageFolder.h"

namespace tavimore {

// Writes the text of an error that nothing caught into a log of its own in
// the storage folder, so the person can send it in; the program then goes on
// with its next event. A log is named by the local time:
//   "crash_" + year + month + day + "_" + minutes + seconds + ".log"
// with two digits for all but the year and the month counted from 00 for
// January (an error at 09:05:07 on 3 March is crash_YYYY0203_0507.log). The
// name holds no hour, so a later error whose name is taken gets "_2", "_3",
// ... before ".log" rather than replacing the earlier log. The file holds
// the text in UTF-8 and nothing else. Main thread only.
class CrashLogWriter {
public:
    // The local date and time now.
    using Clock = std::function<std::tm()>;

    explicit CrashLogWriter(StorageFolder storage, Clock clock = localTimeNow);

    static std::tm localTimeNow();
    static std::string fileName(const std::tm& local);
    // An error's text: its message, two line breaks and the kind with the
    // message (the only trace this platform gives of where it came from);
    // none for a thrown value that is no exception.
    static std::optional<std::string> errorText(const std::exception_ptr& error);

    // Writes a log of the text; no text, no log. The name written, or empty
    // (also when the log cannot be written: a trace line says why, as the
    // writer must never fail in its turn).
    std::string write(const std::optional<std::string>& text) const;
    // Writes a log of the error (a trace line names it too).
    std::string writeError(const std::exception_ptr& error) const;

private:
    StorageFolder _storage;
    Clock _clock;
};

}  // namespace tavimore
