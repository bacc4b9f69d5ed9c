// The settings file: its stored form, what a damaged file does, and that
// the record the person set comes back on the next run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Trace.h"
#include "support/ScratchFolder.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"

using tavimore::SettingsData;
using tavimore::SettingsManager;
using tavimore::StorageFolder;

namespace {

// The file form of a document: its 4-byte big-endian length, then the text.
std::string fileForm(const std::string& text) {
    // The length counts bytes, not characters. A text of 300 bytes gets the header bytes 0, 0, 1,
    // 44; the braces build the string from four chars, so zero bytes in it are kept.
    const auto n = static_cast<uint32_t>(text.size());
    return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                       static_cast<char>(n)} +
           text;
}

// A document of the settings record with these members (in this order).
std::string settingsDocument(const std::string& members) {
    // The members are pasted in as they are, so a case can leave one out or give it a wrong kind.
    // The key "settings" points at object 0, the only one in the list.
    return R"({"serializedObjects":[{"className":"com.veltrane::SettingsData","members":{)" + members +
           R"(}}],"globalKeys":{"settings":{"objectIndex":0}}})";
}

// The switches in the order a save writes them; the volumes follow after them, so tests append
// those. All but isMusic differ from the defaults, which makes a loaded record easy to tell from a
// new one.
const std::string kBooleans =
    R"("isFullScreen":false,"isMusic":true,"isSfx":false,"socialMediaDialogDisplayed":true,"wasTutorial":true)";

// Gives each test a scratch folder of its own and collects the trace lines in a vector. The
// storage folder itself is not created here, which the failed save test relies on.
class SettingsManagerTest : public ::testing::Test {
protected:
    SettingsManagerTest() : storage(scratch.path() / "tavimore") {
        previousSink = runtime::Trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
    }
    // The installed sink holds a pointer to this fixture, so it must be taken out before the
    // fixture is gone; a later trace line would otherwise write into a dead vector.
    ~SettingsManagerTest() override { runtime::Trace::setSink(previousSink); }

    void writeFile(const std::string& bytes) { storage.write(SettingsManager::FILE_NAME, bytes); }

    // Must stay declared before storage, whose path is formed from it in the constructor.
    tavimore::test::ScratchFolder scratch;
    StorageFolder storage;
    std::vector<std::string> trace;
    runtime::Trace::Sink previousSink;
};

TEST_F(SettingsManagerTest, ANewRecordHoldsTheDefaults) {
    SettingsData d;
    EXPECT_TRUE(d.isFullScreen());
    EXPECT_TRUE(d.isMusic());
    EXPECT_TRUE(d.isSfx());
    EXPECT_EQ(d.musicVolume(), 0.5);
    EXPECT_EQ(d.sfxVolume(), 1);
    EXPECT_FALSE(d.socialMediaDialogDisplayed());
    EXPECT_FALSE(d.wasTutorial());
}

TEST_F(SettingsManagerTest, TheFileIsTheRecordUnderSettingsInKeyOrder) {
    SettingsManager manager(storage);
    // A reference to the manager's live record, so the setters below change what save() writes.
    auto& d = *manager.settingsData();
    d.setIsFullScreen(false);
    d.setIsSfx(false);
    d.setSocialMediaDialogDisplayed(true);
    d.setWasTutorial(true);
    d.setMusicVolume(0.25);
    d.setSfxVolume(0.75);
    manager.save();
    const std::string bytes = storage.read(SettingsManager::FILE_NAME);
    // isMusic was never set, so the true in the text comes from the default.
    EXPECT_EQ(bytes, fileForm(settingsDocument(kBooleans + R"(,"musicVolume":0.25,"sfxVolume":0.75)")));

    // Read and written again, the file is the same to the byte.
    SettingsManager again(storage);
    // A second manager starts from the defaults, so what it holds after this can only come from
    // the file.
    ASSERT_TRUE(again.load());
    EXPECT_TRUE(again.settingsData()->equals(runtime::Value(manager.settingsData())));
    again.save();
    EXPECT_EQ(storage.read(SettingsManager::FILE_NAME), bytes);
}

TEST_F(SettingsManagerTest, AFileWithoutVolumesKeepsTheirDefaults) {
    // The volumes may be absent, and then keep 0.5 and 1 without a trace line. A missing switch,
    // by contrast, counts as damage, as the cases further down show.
    writeFile(fileForm(settingsDocument(kBooleans)));
    SettingsManager manager(storage);
    ASSERT_TRUE(manager.load());
    const auto& d = *manager.settingsData();
    EXPECT_FALSE(d.isFullScreen());
    EXPECT_FALSE(d.isSfx());
    EXPECT_TRUE(d.wasTutorial());
    EXPECT_EQ(d.musicVolume(), 0.5);
    EXPECT_EQ(d.sfxVolume(), 1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(SettingsManagerTest, NoFileLeavesTheRecordAsItWas) {
    SettingsManager manager(storage);
    // Set away from its default, so that a load which reset the record would be noticed. A missing
    // file is an ordinary first run, hence no trace line.
    manager.settingsData()->setWasTutorial(true);
    EXPECT_FALSE(manager.load());
    EXPECT_TRUE(manager.settingsData()->wasTutorial());
    EXPECT_TRUE(trace.empty());
}

TEST_F(SettingsManagerTest, ADamagedFileIsSetAsideAndTheDefaultsStay) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* fault;
    };
    const std::string text = settingsDocument(kBooleans);
    // The first two fail on the length: 20 bytes leave 16 of a longer text, and "{" is shorter
    // than the header itself. The others have a sound length and fail later, in the parser, at the
    // lookup of the record, or at one of its members. Each fault is a piece of the expected trace
    // line.
    const std::vector<Case> cases{
        {"cut short", fileForm(text).substr(0, 20), "EOFError"},
        {"no header", "{", "EOFError"},
        {"not JSON", fileForm("settings, please"), "SyntaxError"},
        {"no record", fileForm(R"({"serializedObjects":[],"globalKeys":{}})"), "object for key 'settings' does not exist"},
        {"another class", fileForm(R"({"serializedObjects":[],"globalKeys":{"settings":"loud"}})"),
         "no settings record under \"settings\""},
        {"a switch missing",
         fileForm(settingsDocument(R"("isFullScreen":false,"isMusic":true,"isSfx":false,"wasTutorial":true)")),
         "object for key 'socialMediaDialogDisplayed' does not exist"},
        {"a switch of another kind",
         fileForm(settingsDocument(
             R"("isFullScreen":0,"isMusic":true,"isSfx":false,"socialMediaDialogDisplayed":true,"wasTutorial":true)")),
         "value for key 'isFullScreen' is not a Boolean"},
        {"a volume of another kind", fileForm(settingsDocument(kBooleans + R"(,"musicVolume":"loud")")),
         "value for key 'musicVolume' is not a Number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vector is shared by all cases, and each must add exactly one line.
        trace.clear();
        writeFile(c.bytes);
        SettingsManager manager(storage);
        EXPECT_FALSE(manager.load());
        // In the last case every switch is sound and differs from its default, so this also
        // catches a record taken over half read.
        EXPECT_TRUE(manager.settingsData()->equals(runtime::Value(std::make_shared<SettingsData>())));
        EXPECT_FALSE(storage.contains(SettingsManager::FILE_NAME));
        // The bytes are kept unchanged, and each case replaces the set-aside file of the one
        // before.
        EXPECT_EQ(storage.read("settings.json.bad"), c.bytes);
        ASSERT_EQ(trace.size(), 1U);
        EXPECT_NE(trace[0].find("settings.json cannot be read"), std::string::npos) << trace[0];
        EXPECT_NE(trace[0].find(c.fault), std::string::npos) << trace[0];
        EXPECT_NE(trace[0].find("kept as settings.json.bad"), std::string::npos) << trace[0];
        // The next save writes a sound file again.
        manager.save();
        EXPECT_TRUE(SettingsManager(storage).load());
    }
}

TEST_F(SettingsManagerTest, AFailedSaveReachesTheCallerAndKeepsTheRecord) {
    // A folder where the storage folder should be cannot be written to.
    std::ofstream(scratch.path() / "tavimore") << "a file";
    // The storage path now names a plain file, so nothing can be written beneath it.
    SettingsManager manager(storage);
    manager.settingsData()->setIsMusic(false);
    // The type of the error is left open; what counts is that save() does not swallow it and that
    // the unsaved change stays in memory.
    EXPECT_ANY_THROW(manager.save());
    EXPECT_FALSE(manager.settingsData()->isMusic());
}

TEST_F(SettingsManagerTest, EqualityComparesEveryFieldExactly) {
    SettingsData a;
    SettingsData b;
    EXPECT_TRUE(a.equals(runtime::Value(std::make_shared<SettingsData>(b))));
    auto changed = std::make_shared<SettingsData>();
    // The nearest double below 1, so a comparison with a tolerance would wrongly call the records
    // equal.
    changed->setSfxVolume(0.9999999999999999);
    EXPECT_FALSE(a.equals(runtime::Value(changed)));
    changed = std::make_shared<SettingsData>();
    changed->setWasTutorial(true);
    EXPECT_FALSE(a.equals(runtime::Value(changed)));
    // A value of another kind is unequal, not an error.
    EXPECT_FALSE(a.equals(runtime::Value("settings")));
}

TEST_F(SettingsManagerTest, TheFullScreenSwitchRunsOnlyAnInstalledAction) {
    SettingsManager manager(storage);
    // With no action installed the call must do nothing; calling an empty std::function would
    // throw. The count of 1 at the end shows that this early call is not made up for later.
    manager.toggleFullScreen();
    int toggles = 0;
    manager.setToggleFullScreenFunction([&] { ++toggles; });
    manager.toggleFullScreen();
    EXPECT_EQ(toggles, 1);
}

}  // namespace
