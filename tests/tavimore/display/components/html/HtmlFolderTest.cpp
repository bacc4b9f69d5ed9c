/*
 * Checks how an HtmlFolder turns references and addresses into files beneath its root, and how it
 * reads those files, on a real tree on disk. References are taken relative to a page, addresses
 * are complete file URLs; both give an empty result when refused, while read returns a fault. The
 * tree is made anew before each case and removed after it, so a case may add links, pipes or
 * folders of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/ScratchFolder.h"
#include "tavimore/display/components/html/HtmlFolder.h"

using tavimore::display::components::html::HtmlFolder;
namespace fs = std::filesystem;

namespace {

// A fresh folder "html" with a page, a sub-folder and a secret beside the folder.
class HtmlFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = tavimore::test::ScratchFolder::fresh("tavimore-html-folder");
        root = base / "html";
        // Makes root as well as the sub-folder; both must exist before the writes, as an output
        // stream creates no folders.
        fs::create_directories(root / "manual");
        write(root / "intro.html", "<p>intro</p>");
        write(root / "manual" / "ships.html", "<p>ships</p>");
        // A real file outside root: when it is refused, the reason is its place and not that it is
        // missing.
        write(base / "secret.html", "<p>secret</p>");
    }
    // Symbolic links are removed as links and not followed, so the link back to base made in one
    // case does no harm here.
    void TearDown() override { fs::remove_all(base); }
    // The temporary stream is closed at the end of the statement, so the text is on disk when the
    // call returns.
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    fs::path base;
    fs::path root;
};

}  // namespace

TEST_F(HtmlFolderTest, ReferencesResolveInsideTheFolderOnly) {
    HtmlFolder folder(root);
    // The page lies one folder down: one ".." still ends inside the folder, two lead out to base.
    const fs::path page = root / "manual" / "ships.html";
    struct Case {
        std::string reference;
        std::optional<std::string> file;  // relative to the folder; none: refused
        std::string fragment;
    };
    // What counts is where a reference ends: "../../html/intro.html" leaves the folder, comes back
    // and is accepted. Escapes are decoded before that is judged, so "%2e%2e/%2e%2e/secret.html"
    // is refused like its plain form. An empty reference or a bare fragment means the page itself,
    // a query is dropped, and "new%20page.html" resolves although no such file exists. The folder
    // itself, reached by "..", is no valid target.
    const std::vector<Case> cases = {
        {"ships.html", "manual/ships.html", ""},
        {"../intro.html", "intro.html", ""},
        {"  ../intro.html#top ", "intro.html", "top"},
        {"../manual/./../intro.html?x=1", "intro.html", ""},
        {"", "manual/ships.html", ""},
        {"#dice", "manual/ships.html", "dice"},
        {"new%20page.html", "manual/new page.html", ""},
        {"../../secret.html", std::nullopt, ""},
        {"../../html/intro.html", "intro.html", ""},
        {"%2e%2e/%2e%2e/secret.html", std::nullopt, ""},
        {"/etc/passwd", std::nullopt, ""},
        {"file:///etc/passwd", std::nullopt, ""},
        {"file://" + (root / "intro.html").string(), "intro.html", ""},
        {"FILE:" + (root / "intro.html").string() + "#a", "intro.html", "a"},
        {"file://host" + (root / "intro.html").string(), std::nullopt, ""},
        {"file://" + (base / "secret.html").string(), std::nullopt, ""},
        {"https://example.com/intro.html", std::nullopt, ""},
        {"javascript:alert(1)", std::nullopt, ""},
        {"data:text/html,<p>x</p>", std::nullopt, ""},
        {"mailto:crew@example.com", std::nullopt, ""},
        {"bad%zzescape.html", std::nullopt, ""},
        {"nul%00byte.html", std::nullopt, ""},
        {"cut%2", std::nullopt, ""},
        {"..", std::nullopt, ""},
        {"../..", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        auto target = folder.resolveReference(c.reference, page);
        // Asserted, since the checks below read both optionals and need them to be filled
        // together.
        ASSERT_EQ(target.has_value(), c.file.has_value());
        if (target) {
            // The expected path is resolved too, as the scratch folder may itself lie behind a
            // link; the weak form also accepts a file that does not exist.
            EXPECT_EQ(target->file, fs::weakly_canonical(root / *c.file));
            EXPECT_EQ(target->fragment, c.fragment);
            EXPECT_EQ(folder.displayName(target->file), *c.file);
        }
    }
}

TEST_F(HtmlFolderTest, AddressesAndSymbolicLinksOutOfTheFolderAreRefused) {
    // One link to a file and one to a folder: both names lie inside root, what they point to does
    // not.
    fs::create_symlink(base / "secret.html", root / "linked.html");
    fs::create_symlink(base, root / "up");
    // The root is given with a trailing slash here, which must not change what counts as inside.
    HtmlFolder folder(root.string() + "/");
    EXPECT_TRUE(folder.resolveAddress("file://" + (root / "intro.html").string()));
    // The viewer writes paths unescaped: "%41" is a name, not an "A".
    EXPECT_EQ(folder.resolveAddress("file://" + (root / "%41.html").string())->file, root / "%41.html");
    // A ".." in an address is allowed as long as the path ends inside the folder.
    EXPECT_TRUE(folder.resolveAddress("file://" + (root / "manual" / ".." / "intro.html").string()));
    EXPECT_FALSE(folder.resolveAddress("file://" + (root / ".." / "secret.html").string()));
    EXPECT_FALSE(folder.resolveAddress("file://" + (root / "linked.html").string()));
    EXPECT_FALSE(folder.resolveAddress("file://" + (root / "up" / "secret.html").string()));
    EXPECT_FALSE(folder.resolveAddress("file://" + root.string()));
    // Without a third slash, "relative" stands in the place of a host and not of a folder.
    EXPECT_FALSE(folder.resolveAddress("file://relative/intro.html"));
    EXPECT_FALSE(folder.resolveAddress((root / "intro.html").string()));
    EXPECT_FALSE(folder.resolveAddress("http://" + (root / "intro.html").string()));
    // The links have to be refused on the way through references as well, not just through
    // addresses.
    EXPECT_FALSE(folder.resolveReference("linked.html", root / "intro.html"));
    EXPECT_FALSE(folder.resolveReference("up/secret.html", root / "intro.html"));
    // A sibling folder whose name merely begins like the folder's is outside it.
    fs::create_directories(base / "html2");
    write(base / "html2" / "x.html", "x");
    // As bare text the path of "html2" starts with that of "html", so the comparison has to end at
    // a whole path component.
    EXPECT_FALSE(folder.resolveReference("../html2/x.html", root / "intro.html"));
}

TEST_F(HtmlFolderTest, ReadingTakesRegularFilesWithinTheLimit) {
    HtmlFolder folder(root);
    std::string text;
    EXPECT_EQ(folder.read(root / "intro.html", 100, text), HtmlFolder::Fault::None);
    EXPECT_EQ(text, "<p>intro</p>");
    // The page has 12 characters, over the limit of 5. The text from the read before must be
    // cleared, not left for the caller to show.
    EXPECT_EQ(folder.read(root / "intro.html", 5, text), HtmlFolder::Fault::TooLarge);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(folder.read(root / "missing.html", 100, text), HtmlFolder::Fault::Missing);
    EXPECT_EQ(folder.read(root / "manual", 100, text), HtmlFolder::Fault::NotAFile);
    // Opening a pipe that has no writer normally blocks, so the kind of file has to be known
    // before a plain open, or this case would hang.
    ASSERT_EQ(::mkfifo((root / "pipe.html").c_str(), 0600), 0);
    EXPECT_EQ(folder.read(root / "pipe.html", 100, text), HtmlFolder::Fault::NotAFile);
    // Root may read a file whatever its permission bits say, so the check makes sense for other
    // users only.
    if (::geteuid() != 0) {
        fs::permissions(root / "intro.html", fs::perms::none);
        EXPECT_EQ(folder.read(root / "intro.html", 100, text), HtmlFolder::Fault::Unreadable);
    }
}
