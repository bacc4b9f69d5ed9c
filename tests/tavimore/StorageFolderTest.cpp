// Where the application keeps its files, and the file work of its folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "runtime/error/IOError.h"
#include "support/ScratchFolder.h"
#include "support/ExpectError.h"
#include "tavimore/StorageFolder.h"

using tavimore::StorageFolder;

namespace {

// Sets an environment variable for the test's length.
class EnvironmentVariable {
public:
    // The old value is copied into a string, because the pointer from getenv may not survive the
    // change. A null value removes the variable. The name is kept as a bare pointer and must
    // outlive the object, as the literals here do.
    EnvironmentVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was not set before is removed again, not left empty, since the two are
    // different states.
    ~EnvironmentVariable() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(StorageFolder, TheApplicationsFolderFollowsTheDataHomeVariable) {
    // Fixes the fallback, so that the expected paths do not depend on who runs the test.
    EnvironmentVariable home("HOME", "/home/someone");
    struct Case {
        const char* dataHome;
        const char* folder;
    };
    // Only an absolute path is taken from the variable. Unset, empty and relative values all lead
    // to .local/share under HOME.
    for (const Case& c : {Case{"/data/home", "/data/home/tavimore"}, Case{nullptr, "/home/someone/.local/share/tavimore"},
                          Case{"", "/home/someone/.local/share/tavimore"},
                          Case{"relative/home", "/home/someone/.local/share/tavimore"}}) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "unset");
        // Lives for one turn of the loop, so each case puts the variable back before the next one
        // sets it.
        EnvironmentVariable data("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(StorageFolder::application().path(), std::filesystem::path(c.folder));
    }
}

TEST(StorageFolder, FilesAreMadeReadMovedAndDeletedInsideIt) {
    const tavimore::test::ScratchFolder scratch;
    const auto& base = scratch.path();
    // Neither of the two levels exists yet, so create() has to make the parent as well.
    StorageFolder folder(base / "deep" / "tavimore");
    EXPECT_FALSE(folder.contains("a.json"));
    EXPECT_ERROR(folder.read("a.json"), runtime::error::IOError, "Error #3003: File or directory does not exist.");
    folder.create();
    std::ofstream(folder.file("a.json"), std::ios::binary) << "abc";
    EXPECT_TRUE(folder.contains("a.json"));
    EXPECT_EQ(folder.read("a.json"), "abc");
    EXPECT_TRUE(folder.rename("a.json", "b.json"));
    // The source is gone by now, which gives false rather than an exception.
    EXPECT_FALSE(folder.rename("a.json", "b.json"));
    EXPECT_EQ(folder.read("b.json"), "abc");
    folder.remove("b.json");
    // Removing a file that is not there passes quietly.
    folder.remove("b.json");
    EXPECT_FALSE(folder.contains("b.json"));
    // A folder is no file.
    std::filesystem::create_directory(folder.file("dir"));
    // The name exists but is a directory: contains() says no, and read() reports a general I/O
    // error instead of a missing file.
    EXPECT_FALSE(folder.contains("dir"));
    EXPECT_ERROR(folder.read("dir"), runtime::error::IOError, "Error #2038: File I/O Error.");
}

TEST(StorageFolder, WritesReplaceFilesWholeAndDamagedFilesAreSetAside) {
    const tavimore::test::ScratchFolder scratch;
    const auto& base = scratch.path();
    StorageFolder folder(base / "tavimore");
    // No create() came first, so the write makes the folder itself. The first text is the longer
    // one, so a write over it in place would leave its tail behind.
    folder.write("log.txt", "first, and longer");
    folder.write("log.txt", "second");
    EXPECT_EQ(folder.read("log.txt"), "second");
    // Only the file itself is left: the temporary was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    EXPECT_EQ(folder.setAside("log.txt"), "log.txt.bad");
    EXPECT_FALSE(folder.contains("log.txt"));
    EXPECT_EQ(folder.read("log.txt.bad"), "second");
    // Nothing is left under that name, which is told by an empty result.
    EXPECT_EQ(folder.setAside("log.txt"), "");
    folder.write("log.txt", "third");
    // A newer damaged file takes the place of the older .bad one, so only the latest is kept.
    EXPECT_EQ(folder.setAside("log.txt"), "log.txt.bad");
    EXPECT_EQ(folder.read("log.txt.bad"), "third");
}
