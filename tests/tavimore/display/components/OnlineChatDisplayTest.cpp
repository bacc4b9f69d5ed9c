/*
 * Checks the chat panel of the lobby and of a running game, together with its row renderers and
 * the text input that strips accents. Messages and players go in through the panel's setters and
 * are read back from its lists, labels and child positions. Layout happens lazily: a size change
 * only marks the panel, and validate() builds the frame and places the parts, so tests that read
 * the layout call it first. Entered text takes the other way, out of the panel as a notice, and is
 * not added to the messages by the panel. One test compares the drawn panel with a stored picture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/TouchTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/ChatListItemRenderer.h"
#include "tavimore/display/components/ChatTextEnteredNotice.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/NoDiacriticsTextInput.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PlayerListItemRenderer.h"
#include "tavimore/display/support/CardAssets.h"
#include "tavimore/locale/LocaleService.h"

using namespace tavimore::display::components;

namespace {

// Loads the en_US "menu" bundle from the assets directory set by the build, so the expected player
// count texts are English.
std::shared_ptr<tavimore::locale::LocaleService> menuTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "menu");
    return texts;
}

// The third number is how far the panel is lowered when its visibility is 0. Pass the size and
// offset explicitly where a test computes positions from them.
std::shared_ptr<OnlineChatDisplay> panel(double w = 1024, double h = 300, double hidden = 240) {
    return std::make_shared<OnlineChatDisplay>(w, h, hidden, displaytest::chatTestAssets(), menuTexts());
}

// Counts seconds from the Unix epoch, so expected times can be worked out by hand in UTC.
std::chrono::system_clock::time_point at(int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// The value must hold an OnlineChatMessage, since the result is dereferenced without a check.
OnlineChatMessage& message(const runtime::Value& v) {
    return *v.as<OnlineChatMessage>();
}

}  // namespace

TEST(OnlineChatDisplay, KeepsTheNewestHundredLinesNewestFirst) {
    auto chat = panel();
    // One line more than the limit of 100, so that exactly one, the oldest, has to be dropped.
    for (int i = 1; i <= 101; ++i) chat->addChatMessage("line " + std::to_string(i), at(i), "Ann");
    ASSERT_EQ(chat->messages().size(), 100u);
    EXPECT_EQ(*chat->messages().front()->text, "line 101");
    EXPECT_EQ(*chat->messages().back()->text, "line 2");  // the first one added is gone
    ASSERT_EQ(chat->chatList()->numItems(), 100);
    EXPECT_EQ(*message(chat->chatList()->items()[0]).text, "line 101");
    // Rows are made only for the lines in view.
    chat->validate();
    // The panel is validated first because that sets the size of the list; the list can then work
    // out which rows are in view.
    chat->chatList()->validate();
    EXPECT_GT(chat->chatList()->activeRows().size(), 0u);
    EXPECT_LT(chat->chatList()->activeRows().size(), 20u);
}

TEST(OnlineChatDisplay, PlayerCountTexts) {
    auto chat = panel();
    struct Case {
        bool inGame;
        int count;
        const char* text;
    };
    // Only a count of 1 takes the singular; 0 is worded like the larger numbers.
    const Case cases[] = {
        {false, 0, "0 PLAYERS IN THE LOBBY"}, {false, 1, "1 PLAYER IN THE LOBBY"}, {false, 7, "7 PLAYERS IN THE LOBBY"},
        {true, 1, "1 PLAYER IN GAME"},        {true, 3, "3 PLAYERS IN GAME"},
    };
    for (const Case& c : cases) {
        chat->setInGameChat(c.inGame);
        chat->setPlayerCount(c.count);
        EXPECT_EQ(chat->playerCountField()->text(), c.text);
    }
    // Changing the mode alone shows nothing new until the count is set again.
    chat->setInGameChat(false);
    // The text is composed when the count is set, with the mode of that moment. The last case was
    // in game with 3 players, so its text is still there.
    EXPECT_EQ(chat->playerCountField()->text(), "3 PLAYERS IN GAME");
}

TEST(OnlineChatDisplay, VisibilitySlidesTheEntryAndTurnsTheArrow) {
    auto chat = panel();
    struct Case {
        double visibility;
        bool entryShown;
        double alpha;
        double turns;  // of the arrow, in half turns
    };
    // These alphas follow (visibility - 0.3) / 0.4, held between 0 and 1: 0.42 gives 0.12 / 0.4 =
    // 0.3. The arrow turns by the same share. At 0.3 the entry is fully transparent but still
    // counts as shown; at 0 it is hidden.
    const Case cases[] = {{0.3, true, 0, 0}, {0.5, true, 0.5, 0.5}, {0.7, true, 1, 1},
                          {1, true, 1, 1},   {0, false, 0, 0},      {0.42, true, 0.3, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visibility);
        chat->setVisibility(c.visibility);
        EXPECT_EQ(chat->textInput()->visible(), c.entryShown);
        EXPECT_NEAR(chat->textInput()->alpha(), c.alpha, 1e-9);
        EXPECT_NEAR(chat->textInputFrame()->alpha(), c.alpha, 1e-9);
        EXPECT_NEAR(chat->arrowImage()->rotation(), c.turns * std::numbers::pi, 1e-9);
    }
    // The value it has: nothing changes, not even an alpha set meanwhile.
    chat->setVisibility(0.5);
    chat->textInput()->setAlpha(0.2);
    chat->setVisibility(0.5);
    EXPECT_DOUBLE_EQ(chat->textInput()->alpha(), 0.2);
}

TEST(OnlineChatDisplay, ShutItIsLoweredByTheHiddenOffsetAndTakesNoEntryTouches) {
    auto chat = panel(1024, 300, 240);
    auto parent = std::make_shared<engine::displaylist::Sprite>();
    parent->addChild(chat);
    chat->setPivotY(300);  // its bottom left corner at the bottom of its area
    // With the pivot at 300, the top edge lies at 400 - 300 = 100.
    chat->setPosition(0, 400);
    EXPECT_EQ(displaytest::xywh(chat->getBounds(parent.get())), (std::array<double, 4>{0, 100, 1024, 300}));
    chat->setVisibility(0);
    EXPECT_EQ(displaytest::xywh(chat->getBounds(parent.get())), (std::array<double, 4>{0, 340, 1024, 300}));
    // In its own coordinates the panel does not move. The lowering shows only in the bounds seen
    // from the parent.
    EXPECT_EQ(displaytest::xywh(chat->getBounds(chat.get())), (std::array<double, 4>{0, 0, 1024, 300}));
    chat->setVisibility(0.5);
    // The lowering is (1 - visibility) x 240, so half open adds 120 to the open position: 100 +
    // 120 = 220.
    EXPECT_EQ(chat->getBounds(parent.get()).y, 220);

    // Touches go where it is drawn: the tab at (168, 0) of the panel.
    enginetest::TouchScene scene;
    auto shut = panel(1024, 300, 240);
    // At a tenth of its size the panel is 102.4 x 30, so scene coordinates are panel coordinates
    // divided by ten.
    shut->setScale(0.1);
    shut->setVisibility(0);
    scene.root->addChild(shut);
    int pressed = 0;
    shut->chatButton()->addNoticeListener(engine::ui::Button::TRIGGERED, [&](engine::notice::Notice&) { ++pressed; });
    scene.tap(17.5, 25);  // (175, 250) of the panel: the tab lowered by 240
    EXPECT_EQ(pressed, 1);
    scene.tap(17.5, 1);  // where the tab stands when open
    // The count is still 1: the second tap, at (175, 10) of the panel, hits the place the tab has
    // left.
    EXPECT_EQ(pressed, 1);
    // The hidden entry takes no touches.
    runtime::geom::Point inEntry(100, 60 + 240);
    EXPECT_NE(shut->hitTest(inEntry, true), shut->textInput().get());
}

TEST(OnlineChatDisplay, ReturnSendsTheEnteredTextAndClearsTheEntry) {
    auto chat = panel();
    std::vector<std::string> sent;
    // The cast to ChatTextEnteredNotice relies on the event name: a notice of this name must be of
    // that class.
    chat->addNoticeListener(OnlineChatDisplay::TEXT_ENTERED_EVENT, [&](engine::notice::Notice& n) {
        EXPECT_FALSE(n.bubbles());
        sent.push_back(static_cast<ChatTextEnteredNotice&>(n).text());
    });
    // Dispatches the notice of the return key on the input directly, so no keyboard or focus is
    // needed.
    auto enter = [&] {
        engine::notice::Notice n(engine::ui::TextInput::ENTER);
        chat->textInput()->dispatchNotice(n);
    };
    // An empty entry is sent too, as an empty string; the panel does not filter it out.
    enter();
    chat->textInput()->setText("hello");
    enter();
    EXPECT_EQ(sent, (std::vector<std::string>{"", "hello"}));
    EXPECT_EQ(chat->textInput()->text(), "");
    EXPECT_TRUE(chat->messages().empty());  // the users add it when the back-end echoes it
}

TEST(OnlineChatDisplay, PlayersSortedByNameAndDimmedOutsideTheLobby) {
    auto chat = panel();
    // Given out of order on purpose. The expected order puts the missing name first and files the
    // accented name under E; comparing raw UTF-8 bytes would put it after "zed".
    chat->setPlayerData({std::make_shared<OnlineChatPlayer>("zed"), std::make_shared<OnlineChatPlayer>("Émile", false),
                         std::make_shared<OnlineChatPlayer>("anna", true),
                         std::make_shared<OnlineChatPlayer>(std::nullopt)});
    const auto& items = chat->playerList()->items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].as<OnlineChatPlayer>()->displayName);
    EXPECT_EQ(*items[1].as<OnlineChatPlayer>()->displayName, "anna");
    EXPECT_EQ(*items[2].as<OnlineChatPlayer>()->displayName, "Émile");
    EXPECT_EQ(*items[3].as<OnlineChatPlayer>()->displayName, "zed");

    // A row built by hand, outside a list, shows what setData alone does. The same row is reused
    // for several players, as a list may do.
    PlayerListItemRenderer row(displaytest::builtCardFonts().font(PlayerListItemRenderer::FONT));
    row.setData(items[2]);
    EXPECT_EQ(row.text(), "Emile");
    EXPECT_EQ(row.alpha(), 0.4);
    EXPECT_EQ(row.textField()->color(), 0x87D9F8u);
    row.setData(items[3]);  // no isInLobby: full alpha
    // The row was dimmed to 0.4 by the player before, so each setData has to set the alpha anew.
    EXPECT_EQ(row.alpha(), 1);
    row.setData(items[0]);
    EXPECT_EQ(row.text(), "");
    row.setData(runtime::Value());
    // A player without a name and an empty value both give an empty label instead of an error.
    EXPECT_EQ(row.text(), "");
    EXPECT_EQ(row.alpha(), 1);
}

TEST(OnlineChatDisplay, ChatRowShowsDateNameAndText) {
    // Row times are formatted in local time, so the zone is fixed and tzset() makes the C library
    // read it. The setting stays in force for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    ChatListItemRenderer row(displaytest::builtCardFonts().font(ChatListItemRenderer::FONT));
    // 1767052800 is a whole number of days (20452 x 86400), so it is midnight UTC; 3600 + 120
    // seconds later it is 01:02.
    row.setData(runtime::Value(std::make_shared<OnlineChatMessage>("Zoé", at(1767052800 + 3600 + 120), "Bon débat")));
    EXPECT_EQ(row.dateLabel()->text(), "(" + ChatListItemRenderer::formatShortDateTime(at(1767052800 + 3720)) + ")");
    EXPECT_NE(row.dateLabel()->text().find("01:02"), std::string::npos);
    EXPECT_EQ(row.nameLabel()->text(), "Zoe: ");
    EXPECT_EQ(row.textLabel()->text(), "Bon debat");
    EXPECT_DOUBLE_EQ(row.dateLabel()->alpha(), 0.7);
    // The message wraps over what is left of the row: a long one makes a taller row.
    const double one = row.rowHeight(600);
    row.setData(runtime::Value(std::make_shared<OnlineChatMessage>(
        std::nullopt, at(0), std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w'))));
    // Without a name the separator stays, so the label is not empty as it is for an empty value.
    EXPECT_EQ(row.nameLabel()->text(), ": ");
    EXPECT_GT(row.rowHeight(600), one * 1.5);
    row.setData(runtime::Value());
    EXPECT_EQ(row.dateLabel()->text(), "");
    EXPECT_EQ(row.textLabel()->text(), "");
}

TEST(OnlineChatDisplay, TheFrameIsRebuiltOnlyWhenTheSizeChanges) {
    auto chat = panel(1024, 300);
    // The constructor makes no frame; the first validate() does.
    EXPECT_FALSE(chat->background());
    chat->validate();
    // Holding this pointer keeps the old frame alive, so a new frame cannot get the same address
    // and the comparison below can be trusted to tell them apart.
    const auto first = chat->background();
    ASSERT_TRUE(first);
    EXPECT_EQ(chat->slide()->getChildIndex(first.get()), 0);  // beneath everything
    EXPECT_EQ(first->x(), -10);
    // Sliced to 1044 wide and placed from -10 to 1034.
    const auto outline = first->polygon()->getBounds();
    EXPECT_DOUBLE_EQ(outline->width, 1044);
    EXPECT_DOUBLE_EQ(outline->height, 300);
    chat->setW(1024);
    chat->setH(300);
    // Setting the size it already has must not mark the layout as invalid, or the frame would be
    // rebuilt for nothing.
    EXPECT_TRUE(chat->layoutValid());
    chat->setW(1100);
    EXPECT_FALSE(chat->layoutValid());
    chat->validate();
    EXPECT_NE(chat->background(), first);
    // The new frame takes the place of the old one. An old frame left in the slide would make nine
    // children.
    EXPECT_EQ(chat->slide()->numChildren(), 8);
    // The parts follow the size.
    EXPECT_EQ(chat->textInputFrame()->layoutWidth(), 800);
    EXPECT_EQ(chat->chatList()->boxWidth(), 800);
    EXPECT_EQ(chat->chatList()->boxHeight(), 190);
    EXPECT_EQ(chat->separator()->x(), 850);
    const auto line = chat->separator()->getBounds(chat->slide().get());
    EXPECT_DOUBLE_EQ(line.y, 30);
    // The separator runs from 30 down to 290, ten units above the bottom of the 300 high panel.
    EXPECT_DOUBLE_EQ(line.y + line.height, 290);
    EXPECT_DOUBLE_EQ(line.x + line.width, 850);
    EXPECT_EQ(chat->playerList()->getBounds(chat->slide().get()).x + 250, 1100);
    EXPECT_EQ(chat->playerList()->boxHeight(), 218);

    auto narrow = panel(780, 300);
    // A panel that is too small can be built; the error comes only when validate() lays it out.
    // Width and height are refused with different messages.
    EXPECT_ERROR(narrow->validate(), runtime::error::ArgumentError, "invalid newWidth or horizontal region sizes");
    auto low = panel(1024, 260);
    EXPECT_ERROR(low->validate(), runtime::error::ArgumentError, "invalid newHeight or vertical region sizes");
}

TEST(NoDiacriticsTextInput, StoresTextsWithoutAccents) {
    NoDiacriticsTextInput input(200, 40, displaytest::builtCardFonts().font("hero_18pt"));
    input.setText("café crème");
    EXPECT_EQ(input.text(), "cafe creme");
    input.setPrompt("Écrire…");
    // The accent goes but the ellipsis stays: only diacritics are removed, not every character
    // outside ASCII.
    EXPECT_EQ(input.prompt(), "Ecrire…");
    // A missing text is stored as an empty one, so text() can be read without a check.
    input.setText(std::nullopt);
    EXPECT_EQ(input.text(), "");
}

// The lobby's chat on the game's art: look at tests/tavimore/display/reference/online_chat.png.
TEST(OnlineChatDisplay, Screenshot) {
    enginetest::PixelScene scene(1024, 340, 0x0B1021);
    // Where pixels cannot be rendered the test is skipped with the reason, not failed.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    setenv("TZ", "UTC", 1);
    tzset();
    auto chat = std::make_shared<OnlineChatDisplay>(1024, 320, 260, displaytest::cardArtAssets(), menuTexts());
    // The pivot at the panel's bottom edge is put on the bottom of the 340 high scene, which
    // leaves 20 units free above the panel.
    chat->setPivotY(320);
    chat->setY(340);
    chat->setPlayerCount(4);
    chat->setPlayerData({std::make_shared<OnlineChatPlayer>("Ingrid"), std::make_shared<OnlineChatPlayer>("Bo", false),
                         std::make_shared<OnlineChatPlayer>("Zoé"), std::make_shared<OnlineChatPlayer>("Aiko")});
    // This is 43200 seconds after midnight UTC, so the rows show 12:00, 12:01 and 12:02.
    const int64_t noon = 1767096000;
    chat->addChatMessage("Anyone up for a six-player game?", at(noon), "Ingrid");
    chat->addChatMessage("Yes, give me a minute to finish this turn.", at(noon + 60), "Zoé");
    // Long enough to need wrapping, so the picture covers a row of more than one line.
    chat->addChatMessage(
        "I take the Duduz, as always. The last one of you to join picks the map size, and "
        "whoever loses buys the next round of drinks.",
        at(noon + 125), "Bo");
    chat->textInput()->setPrompt("Say something");
    scene.root->addChild(chat);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "online_chat", 8, 40, "tavimore/display/reference"));
}
