/*
 * Checks how LocaleService takes in KEY=text bundles and hands the texts out again. Bundles enter
 * either as strings through addBundleText or as files through loadBundle and loadBundles, and
 * getString then looks a key up along the locale chain and fills in placeholders. Bad input does
 * not throw: it shows in the return value and in the trace, so a TraceCapture has to exist before
 * the call it is to observe. TempFolder supplies real files where a test needs them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "tavimore/locale/LocaleService.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Trace.h"

using tavimore::locale::LocaleService;
using runtime::Value;

namespace {

using Lines = std::vector<std::string>;

// Collects the trace lines of the calling thread while it lives.
class TraceCapture {
public:
    // The sink keeps a pointer to this object, so a capture must stay where it was built. The
    // lines member is declared before _previous and is therefore constructed before the sink that
    // writes to it is installed.
    TraceCapture() : _previous(runtime::Trace::setSink([this](std::string_view l) { lines.emplace_back(l); })) {}
    // Puts back the sink found at construction, so nested captures work as long as they end in
    // reverse order. This happens before lines is destroyed.
    ~TraceCapture() { runtime::Trace::setSink(_previous); }
    Lines lines;

private:
    runtime::Trace::Sink _previous;
};

// A folder of this test's own, removed afterwards.
class TempFolder {
public:
    TempFolder() : path(tavimore::test::ScratchFolder::fresh("tavimore-locale")) {}
    ~TempFolder() {
        // With an error code remove_all reports a failed removal here instead of throwing, and an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void write(const std::string& relative, const std::string& content) const {
        std::filesystem::path file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file
        // is closed at the end of this statement and can be read right after.
        std::ofstream(file, std::ios::binary) << content;
    }
    std::filesystem::path path;
};

}  // namespace

TEST(LocaleService, IsTheRegisteredSceneObjectClass) {
    const runtime::ClassInfo* info = runtime::ClassRegistry::instance().find("com.veltrane.locale::LocaleService");
    // Compares addresses: the registry has to return the very object staticClass() gives. A null
    // result stops the test here, before info is used.
    ASSERT_EQ(info, &LocaleService::staticClass());
    auto made = std::dynamic_pointer_cast<LocaleService>(info->create());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->localeChain(), (std::vector<std::string>{"en_US"}));
}

TEST(LocaleService, ReadsKeysCommentsBlankLinesAndLineBreaks) {
    LocaleService texts;
    TraceCapture trace;
    // A doubled backslash puts the two characters \n into the bundle, while a single one ends the
    // line. BREAKS thus holds two written breaks and then its real line end.
    std::string bundle =
        "# a comment\n"
        "\n"
        "   # an indented comment\n"
        "PLAIN=Plain text\n"
        "  SPACED\t= text after the equals sign, as it stands\n"
        "WITH_EQUALS=a=b=c\n"
        "EMPTY=\n"
        "BREAKS=one\\ntwo\\n\n"
        "HASH=#not a comment\n"
        "CRLF=windows line\r\n"
        "LAST=no final line break";
    // The result counts skipped lines. Comments and blank lines are not among them, so it is 0
    // here.
    EXPECT_EQ(texts.addBundleText("en_US", "menu", bundle), 0);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(texts.getString("menu", "PLAIN"), "Plain text");
    // Blanks and tabs around the key are dropped, but the text keeps its leading blank.
    EXPECT_EQ(texts.getString("menu", "SPACED"), " text after the equals sign, as it stands");
    // Only the first equals sign divides key from text.
    EXPECT_EQ(texts.getString("menu", "WITH_EQUALS"), "a=b=c");
    // getString gives an empty text for a missing key as well, so only hasString can tell that
    // EMPTY exists.
    EXPECT_TRUE(texts.hasString("menu", "EMPTY"));
    EXPECT_EQ(texts.getString("menu", "EMPTY"), "");
    EXPECT_EQ(texts.getString("menu", "BREAKS"), "one\ntwo\n");
    EXPECT_EQ(texts.getString("menu", "HASH"), "#not a comment");
    EXPECT_EQ(texts.getString("menu", "CRLF"), "windows line");
    EXPECT_EQ(texts.getString("menu", "LAST"), "no final line break");
}

TEST(LocaleService, KeepsBackslashNWithoutLineBreakConversion) {
    LocaleService texts;
    // The last argument turns the conversion off, and the backslash and the n remain two
    // characters.
    texts.addBundleText("en_US", "help", "BREAKS=one\\ntwo", false);
    EXPECT_EQ(texts.getString("help", "BREAKS"), "one\\ntwo");
}

TEST(LocaleService, SkipsAndTracesMalformedLines) {
    LocaleService texts;
    TraceCapture trace;
    std::string bundle =
        "\xEF\xBB\xBF"
        "FIRST=first\n"
        "no equals sign here\n"
        "=text without a key\n"
        "   \t=blank key\n"
        "SECOND=second\n";
    // Lines are counted from 1 and good ones count too, so the three bad lines after FIRST are
    // traced as 2, 3 and 4. The last argument is the name put in front of each trace line.
    EXPECT_EQ(texts.addBundleText("en_US", "game_ui", bundle, true, "game_ui.txt"), 3);
    EXPECT_EQ(trace.lines, (Lines{
                               "game_ui.txt:2: locale line skipped, not KEY=text: no equals sign here",
                               "game_ui.txt:3: locale line skipped, not KEY=text: =text without a key",
                               "game_ui.txt:4: locale line skipped, not KEY=text:    \t=blank key",
                           }));
    // The lines around the bad ones are kept, the byte-order mark is no part of the key.
    EXPECT_EQ(texts.getString("game_ui", "FIRST"), "first");
    EXPECT_EQ(texts.getString("game_ui", "SECOND"), "second");
    EXPECT_EQ(texts.getString("game_ui", "no equals sign here"), "");
}

TEST(LocaleService, MissingKeysBundlesAndLocalesGiveTheEmptyText) {
    LocaleService texts;
    texts.addBundleText("en_US", "menu", "KEY=text {0}");
    texts.addBundleText("de_DE", "menu", "OTHER=Anderer");
    EXPECT_EQ(texts.getString("menu", "MISSING"), "");
    EXPECT_EQ(texts.getString("menu", "MISSING", {1, 2}), "");
    EXPECT_EQ(texts.getString("ship_ui", "KEY"), "");
    // de_DE is not in the chain.
    EXPECT_EQ(texts.getString("menu", "OTHER"), "");
    EXPECT_FALSE(texts.hasString("menu", "OTHER"));
}

TEST(LocaleService, SearchesTheLocaleChainInOrder) {
    LocaleService texts("", {"de_DE", "en_US"});
    texts.addBundleText("en_US", "menu", "BACK=BACK\nCHAT=CHAT");
    texts.addBundleText("de_DE", "menu", "BACK=ZURÜCK");
    EXPECT_EQ(texts.getString("menu", "BACK"), "ZURÜCK");
    // The fallback works key by key: de_DE has a menu bundle but no CHAT, so the search goes on to
    // en_US.
    EXPECT_EQ(texts.getString("menu", "CHAT"), "CHAT");
}

TEST(LocaleService, ALaterTextOfAKeyReplacesTheEarlierOne) {
    LocaleService texts;
    texts.addBundleText("en_US", "menu", "KEY=first\nKEY=second");
    // A second call for the same bundle adds to it. KEY from the first call is still found below.
    texts.addBundleText("en_US", "menu", "OTHER=other");
    EXPECT_EQ(texts.getString("menu", "KEY"), "second");
    EXPECT_EQ(texts.getString("menu", "OTHER"), "other");
}

TEST(LocaleService, FillsPlaceholdersWithTheValuesTextForms) {
    LocaleService texts;
    texts.addBundleText("en_US", "menu",
                        "COST=Cost: {0}\n"
                        "TWO={1} before {0}, {0} again\n"
                        "FORMS={0}|{1}|{2}|{3}");
    EXPECT_EQ(texts.getString("menu", "COST", {5}), "Cost: 5");
    EXPECT_EQ(texts.getString("menu", "TWO", {"a", "b"}), "b before a, a again");
    EXPECT_EQ(texts.getString("menu", "FORMS", {1.5, true, nullptr, "text"}), "1.5|true|null|text");
    // Without values the placeholders stand.
    EXPECT_EQ(texts.getString("menu", "COST"), "Cost: {0}");
}

TEST(LocaleService, SubstituteLeavesEverythingElseAsItStands) {
    const std::vector<Value> three{"x", "y", "z"};
    struct Case {
        const char* text;
        const char* expected;
    };
    // With three values only {0} to {2} can be filled. An index with a leading zero, a sign or a
    // blank is left alone, a number too large for an integer must not wrap round to a valid index,
    // and in {{0}} just the inner braces are replaced.
    for (const Case& c : std::vector<Case>{
             {"{0}{1}{2}", "xyz"},
             {"{3} has no value", "{3} has no value"},
             {"{01} {-1} {a} {} { 0} {0", "{01} {-1} {a} {} { 0} {0"},
             {"{{0}}", "{x}"},
             {"}{", "}{"},
             {"{99999999999999999999999}", "{99999999999999999999999}"},
             {"", ""},
         }) {
        EXPECT_EQ(LocaleService::substitute(c.text, three), c.expected) << c.text;
    }
    std::vector<Value> eleven;
    // The values are 0, 10, 20 up to 100, so {10} gives 100. Reading only its first digit would
    // give the value of {1}, which is 10.
    for (int i = 0; i < 11; ++i) eleven.emplace_back(i * 10);
    EXPECT_EQ(LocaleService::substitute("{10} {1}", eleven), "100 10");
    // A value is not searched again, whatever it holds.
    EXPECT_EQ(LocaleService::substitute("{0}-{1}", {"{1}", "b"}), "{1}-b");
}

TEST(LocaleService, LoadsBundleFilesFromTheAssetFolder) {
    TempFolder folder;
    folder.write("locale/en_US/menu.txt", "BACK=BACK\nTWO_LINES=one\\ntwo\n");
    LocaleService texts(folder.path.string());
    EXPECT_EQ(texts.bundlePath("en_US", "menu"), folder.path.string() + "/locale/en_US/menu.txt");
    EXPECT_TRUE(texts.loadBundle("en_US", "menu"));
    EXPECT_EQ(texts.getString("menu", "BACK"), "BACK");
    EXPECT_EQ(texts.getString("menu", "TWO_LINES"), "one\ntwo");
}

TEST(LocaleService, AMissingBundleFileIsTracedAndLeavesItsTextsEmpty) {
    TempFolder folder;
    folder.write("locale/en_US/menu.txt", "BACK=BACK\n");
    folder.write("locale/en_US/help.txt", "HELP=Help\n");
    std::filesystem::create_directories(folder.path / "locale/en_US/game_ui.txt");  // a folder, not a file
    // The slash at the end of the folder must not be doubled, as the traced paths below contain a
    // single one.
    LocaleService texts(folder.path.string() + "/");
    TraceCapture trace;
    // One failure makes the result false, yet the loop does not stop there: help comes after both
    // failures and is still loaded.
    EXPECT_FALSE(texts.loadBundles("en_US", {"menu", "missing", "game_ui", "help"}));
    const std::string base = folder.path.string() + "/locale/en_US/";
    EXPECT_EQ(trace.lines, (Lines{
                               "locale bundle \"missing\" of en_US could not be read: " + base + "missing.txt",
                               "locale bundle \"game_ui\" of en_US could not be read: " + base + "game_ui.txt",
                           }));
    // The bundles around the failed ones are loaded.
    EXPECT_EQ(texts.getString("menu", "BACK"), "BACK");
    EXPECT_EQ(texts.getString("help", "HELP"), "Help");
    EXPECT_EQ(texts.getString("missing", "BACK"), "");
}

TEST(LocaleService, AFailedReloadKeepsTheTextsLoadedBefore) {
    TempFolder folder;
    folder.write("locale/en_US/menu.txt", "BACK=BACK\n");
    LocaleService texts(folder.path.string());
    ASSERT_TRUE(texts.loadBundle("en_US", "menu"));
    // Takes the file away between two loads, so the second load fails while texts of the first are
    // in memory.
    std::filesystem::remove(folder.path / "locale/en_US/menu.txt");
    TraceCapture trace;
    EXPECT_FALSE(texts.loadBundle("en_US", "menu"));
    EXPECT_EQ(trace.lines.size(), 1u);
    EXPECT_EQ(texts.getString("menu", "BACK"), "BACK");
}

TEST(LocaleService, OurEnglishBundlesLoadWithoutSkippedLines) {
    LocaleService texts(TAVIMORE_ASSETS_DIR);
    TraceCapture trace;
    EXPECT_TRUE(texts.loadBundles("en_US", {"tech_ui", "ship_ui"}));
    // An empty trace shows that no line was skipped, and the two lookups below show that texts
    // really arrived.
    EXPECT_EQ(trace.lines, Lines{});
    EXPECT_EQ(texts.getString("tech_ui", "STARBASE"), "Starbase");
    EXPECT_EQ(texts.getString("ship_ui", "HULL"), "Hull");
}
