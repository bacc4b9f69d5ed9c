// Crash logs: their names by the local time and what they hold.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Trace.h"
#include "runtime/error/TypeError.h"
#include "support/ScratchFolder.h"
#include "tavimore/CrashLogWriter.h"

using tavimore::CrashLogWriter;
using tavimore::StorageFolder;

namespace {

// Builds a time from readable parts: tm counts years from 1900, so 2025 is stored as 125, and
// months from 0, so month0 2 is March.
std::tm at(int year, int month0, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month0;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Gives each test a fresh storage folder, a clock it can set through now, and the trace lines
// caught in a list.
class CrashLogWriterTest : public ::testing::Test {
protected:
    // The writer asks for the time through the lambda, so a later change of now shows in the next
    // log name. The sink is set in the body, when trace already exists.
    CrashLogWriterTest()
        : storage(scratch.path() / "tavimore"), writer(storage, [this] { return now; }) {
        previousSink = runtime::Trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
    }
    // The sink points into this fixture, so the previous one is put back before the members are
    // destroyed.
    ~CrashLogWriterTest() override { runtime::Trace::setSink(previousSink); }

    // The order matters: storage is built from scratch, and writer from storage.
    tavimore::test::ScratchFolder scratch;
    StorageFolder storage;
    std::tm now = at(2025, 2, 3, 9, 5, 7);
    CrashLogWriter writer;
    std::vector<std::string> trace;
    runtime::Trace::Sink previousSink;
};

TEST_F(CrashLogWriterTest, NamesCountMonthsFromZeroAndLeaveOutTheHour) {
    struct Case {
        std::tm time;
        const char* name;
    };
    // In the first case 3 March 09:05:07 gives 0203 for month and day and 0507 for minute and
    // second. Year 987 is padded to 0987.
    for (const Case& c : {Case{at(2025, 2, 3, 9, 5, 7), "crash_20250203_0507.log"},
                          Case{at(2024, 0, 31, 0, 0, 5), "crash_20240031_0005.log"},
                          Case{at(2023, 11, 1, 23, 59, 59), "crash_20231101_5959.log"},
                          Case{at(987, 9, 10, 12, 10, 10), "crash_09870910_1010.log"}}) {
        EXPECT_EQ(CrashLogWriter::fileName(c.time), c.name);
    }
}

TEST_F(CrashLogWriterTest, AnErrorObjectAlwaysGivesALogOfItsText) {
    const std::string name = writer.writeError(std::make_exception_ptr(runtime::error::TypeError("it broke")));
    EXPECT_EQ(name, "crash_20250203_0507.log");
    // The message comes first, then an empty line, then the error's text with its class name.
    EXPECT_EQ(storage.read(name), "it broke\n\nTypeError: it broke");
    const std::string empty = writer.writeError(std::make_exception_ptr(std::runtime_error("")));
    // With an empty message from a standard exception only the two line breaks are left.
    EXPECT_EQ(storage.read(empty), "\n\n");
    ASSERT_EQ(trace.size(), 2U);
    // Tests only the start of the line, because the path after it changes from run to run.
    EXPECT_EQ(trace[0].rfind("uncaught error: it broke (written to ", 0), 0U) << trace[0];
}

TEST_F(CrashLogWriterTest, AnEmptyTextGivesAnEmptyLogAndNoTextNone) {
    EXPECT_EQ(storage.read(writer.write(std::string())), "");
    EXPECT_EQ(writer.write(std::nullopt), "");
    // A thrown int carries no text, so no log is written.
    EXPECT_EQ(writer.writeError(std::make_exception_ptr(42)), "");
    // Only the first call, with the empty but present text, made a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage.path()), {}), 1);
}

TEST_F(CrashLogWriterTest, AnotherCrashAtTheSameMinuteAndSecondIsKeptBeside) {
    EXPECT_EQ(writer.write(std::string("at nine")), "crash_20250203_0507.log");
    // The hour is not part of the name, so 09:05:07 and 10:05:07 collide, and a number from 2
    // upward is added instead of overwriting.
    now.tm_hour = 10;
    EXPECT_EQ(writer.write(std::string("at ten")), "crash_20250203_0507_2.log");
    EXPECT_EQ(writer.write(std::string("again")), "crash_20250203_0507_3.log");
    EXPECT_EQ(storage.read("crash_20250203_0507.log"), "at nine");
    EXPECT_EQ(storage.read("crash_20250203_0507_2.log"), "at ten");
}

TEST_F(CrashLogWriterTest, ALogThatCannotBeWrittenIsTracedNotThrown) {
    // A file where the folder should be.
    std::ofstream(scratch.path() / "file") << "in the way";
    // Its path is a regular file, so no log can be created under it. The caller gets an empty name
    // and the trace one line.
    StorageFolder blocked(scratch.path() / "file");
    CrashLogWriter failing(blocked, [this] { return now; });
    EXPECT_EQ(failing.write(std::string("lost")), "");
    ASSERT_EQ(trace.size(), 1U);
    EXPECT_NE(trace[0].find("cannot be written"), std::string::npos);
}

}  // namespace
