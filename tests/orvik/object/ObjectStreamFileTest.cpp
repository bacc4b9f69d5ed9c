// The length-prefixed file form: whole replacement, exact bytes, and the
// checks made before anything is read into memory.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "StreamTestUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/EOFError.h"
#include "runtime/error/IOError.h"

using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;
using namespace streamtest;
namespace fs = std::filesystem;

namespace {

std::string contents(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string fileForm(const ObjectOutputStream& out) {
    std::ostringstream s;
    out.saveToFileStream(s);
    return s.str();
}

const std::string kEOF = "Error #2030: End of file was encountered.";
const std::string kIO = "Error #2038: File I/O Error.";

TEST(ObjectStreamFile, SaveToFileReplacesTheFileWholeAndLeavesNothingBeside) {
    std::string path = tempFile("settings.json");
    {
        std::ofstream f(path);
        f << std::string(10000, 'x');  // an older, longer file
    }
    ObjectOutputStream out;
    out.writeString(Value("é"), "settings");
    out.saveToFile(path);
    std::string bytes = contents(path);
    EXPECT_EQ(bytes, fileForm(out));
    std::string text = R"({"serializedObjects":[],"globalKeys":{"settings":"é"}})";
    ASSERT_EQ(bytes.size(), 4 + text.size());
    EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\0", 3) + static_cast<char>(text.size()));
    EXPECT_EQ(bytes.substr(4), text);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path())) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
    EXPECT_EQ(ObjectInputStream::readFromFile(path)->readString("settings"), "é");
}

TEST(ObjectStreamFile, SaveTextToFileWritesAPrefixThroughTheNamedTemporaryFile) {
    std::string path = tempFile("requests.json");
    std::string temporary = tempFile("requests.tmp.json");
    std::string elsewhere = tempFile("elsewhere.json");
    {
        std::ofstream f(temporary);
        f << std::string(100, 'x');  // left by a save that never finished
    }
    ObjectOutputStream out;
    out.writeInt(4, "n");
    const std::string text = out.saveToJSONString();
    ObjectOutputStream::saveTextToFile(path, text, std::string("SEED", 4), temporary);
    EXPECT_EQ(contents(path), "SEED" + fileForm(out));
    EXPECT_FALSE(fs::exists(temporary));
    // A link where the temporary file goes is replaced, never written through.
    {
        std::ofstream f(elsewhere);
        f << "kept";
    }
    fs::create_symlink(elsewhere, temporary);
    ObjectOutputStream::saveTextToFile(path, text, "", temporary);
    EXPECT_EQ(contents(path), fileForm(out));
    EXPECT_EQ(contents(elsewhere), "kept");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
}

TEST(ObjectStreamFile, SaveToFileKeepsTheFilesPermissionsAndFollowsLinks) {
    std::string path = tempFile("players.json");
    std::string link = tempFile("link.json");
    {
        std::ofstream f(path);
        f << "old";
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(path, link);
    ObjectOutputStream out;
    out.writeInt(4, "n");
    out.saveToFile(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(path), fileForm(out));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ObjectStreamFile, DirectoryIsAnArgumentErrorAndWritesNothing) {
    std::string dir = tempFile("folder");
    fs::create_directories(dir);
    ObjectOutputStream out;
    expectError<runtime::error::ArgumentError>([&] { out.saveToFile(dir); }, "file cannot be a directory");
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(fs::is_empty(fs::path(dir).parent_path() / "folder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(dir).parent_path()), fs::directory_iterator()), 1);
}

TEST(ObjectStreamFile, MissingFolderIsAnInputOutputError) {
    std::string path = tempFile("none") + "/deeper/file.json";
    expectError<runtime::error::IOError>([&] { ObjectOutputStream().saveToFile(path); }, kIO);
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
}

TEST(ObjectStreamFile, ReadingAMissingFileOrAFolderIsAnInputOutputError) {
    expectError<runtime::error::IOError>([&] { ObjectInputStream::readFromFile(tempFile("absent.json")); },
                                         "Error #3003: File or directory does not exist.");
    std::string dir = tempFile("dir");
    fs::create_directories(dir);
    expectError<runtime::error::IOError>([&] { ObjectInputStream::readFromFile(dir); }, kIO);
}

// A stream that cannot seek or tell, like a pipe.
class PipeBuffer : public std::streambuf {
public:
    explicit PipeBuffer(std::string data) : _data(std::move(data)) {
        setg(_data.data(), _data.data(), _data.data() + _data.size());
    }

private:
    std::string _data;
};

TEST(ObjectStreamFile, LengthFieldIsCheckedAgainstTheBytesThere) {
    ObjectOutputStream out;
    out.writeInt(9, "n");
    std::string bytes = fileForm(out);
    std::string huge = std::string("\xFF\xFF\xFF\xFF", 4) + bytes.substr(4);

    // A seekable stream: the length is compared with what follows before reading.
    std::istringstream seekable(huge);
    expectError<runtime::error::EOFError>([&] { ObjectInputStream::readFromFileStream(seekable); }, kEOF);

    // A pipe: the text grows as bytes arrive and ends at the end of the stream.
    PipeBuffer shortPipe(huge);
    std::istream pipe(&shortPipe);
    expectError<runtime::error::EOFError>([&] { ObjectInputStream::readFromFileStream(pipe); }, kEOF);

    PipeBuffer fullPipe(bytes);
    std::istream whole(&fullPipe);
    EXPECT_EQ(ObjectInputStream::readFromFileStream(whole)->readInt("n"), 9);
}

TEST(ObjectStreamFile, CloseStreamClosesAFileStream) {
    std::string path = tempFile("close.json");
    ObjectOutputStream out;
    out.writeBoolean(true, "b");
    {
        std::ofstream f(path, std::ios::binary);
        out.saveToFileStream(f);
        EXPECT_FALSE(f.is_open());
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(ObjectInputStream::readFromFileStream(in)->readBoolean("b"));
    EXPECT_FALSE(in.is_open());
    std::ifstream kept(path, std::ios::binary);
    ObjectInputStream::readFromFileStream(kept, false);
    EXPECT_TRUE(kept.is_open());
}

TEST(ObjectStreamFile, AFailingStreamIsAnInputOutputError) {
    std::ofstream closed;  // never opened
    expectError<runtime::error::IOError>([&] { ObjectOutputStream().saveToFileStream(closed, false); }, kIO);
}

}  // namespace
