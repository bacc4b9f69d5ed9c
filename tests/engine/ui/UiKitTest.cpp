/*
 * Drives the UI controls through a simulated touch scene and checks their state, their geometry
 * and the notices they send. Touches, typed text and keys enter through the scene and its
 * platform, while listeners count or collect what comes out. Layout is settled by an explicit
 * validate or by a frame of the scene, so tests of containers run one of these before they read
 * positions. Expected sizes are mostly sums of the numbers given at construction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/notice/Notice.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/support/TouchTestSupport.h"
#include "engine/text/BitmapFont.h"
#include "engine/texture/SubTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/SliceImage.h"
#include "engine/ui/TextInput.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"

using engine::displaylist::Quad;
using engine::notice::Notice;
using engine::ui::Button;
using enginetest::TouchScene;
using runtime::geom::Rectangle;

namespace {

// Builds a font for the printable ASCII characters, codes 32 to 126, which share one 5 × 8 region
// of the page. Each character advances by 6, and a space does so without a texture, so the width
// of a line is simply 6 times its length. Lines are 12 high.
std::shared_ptr<engine::text::BitmapFont> font() {
    auto page = enginetest::page(16, 16, "font");
    auto f = std::make_shared<engine::text::BitmapFont>("t", 10, 12, 9);
    for (int c = 32; c < 127; ++c) {
        f->addGlyph(c, c == ' ' ? nullptr : std::make_shared<engine::texture::SubTexture>(page, Rectangle(0, 0, 5, 8)),
                    0, 2, 6);
    }
    return f;
}

}  // namespace

TEST(UiKit, AButtonTriggersOnReleaseInsideAndShowsItsStates) {
    TouchScene s;
    auto skin = std::make_shared<Quad>(40, 20);
    auto button = std::make_shared<Button>(skin);
    button->setPosition(10, 10);
    button->setDownAlpha(0.5);
    button->setDisabledAlpha(0.35);
    s.root->addChild(button);
    int triggered = 0;
    s.root->addNoticeListener(Button::TRIGGERED, [&](Notice&) { ++triggered; });  // it bubbles

    // The button covers x from 10 to 50 and y from 10 to 30. The touch therefore starts inside, is
    // 15 past the right edge at 65 and 40 past it at 90.
    s.down(0, 20, 15);
    EXPECT_EQ(button->state(), Button::State::Down);
    EXPECT_EQ(skin->alpha(), 0.5);
    s.move(0, 65, 15);  // within 20 of its edge: still down
    EXPECT_EQ(button->state(), Button::State::Down);
    s.move(0, 90, 15);  // further: up, and no trigger on release
    EXPECT_EQ(button->state(), Button::State::Up);
    EXPECT_EQ(skin->alpha(), 1);
    s.up(0, 90, 15);
    EXPECT_EQ(triggered, 0);
    // The earlier touch left and triggered nothing, yet it must not block the next one: a complete
    // tap inside counts once.
    s.tap(45, 25);
    EXPECT_EQ(triggered, 1);

    button->setEnabled(false);
    EXPECT_EQ(button->state(), Button::State::Disabled);
    EXPECT_STREQ(Button::stateName(button->state()), "disabled");
    EXPECT_EQ(skin->alpha(), 0.35);
    // A disabled button ignores the tap, so the count stays at 1.
    s.tap(20, 15);
    EXPECT_EQ(triggered, 1);

    // A look per state.
    auto up = std::make_shared<Quad>(40, 20, 0x0000FF);
    auto down = std::make_shared<Quad>(40, 20, 0xFF0000);
    // This button asks a function for its look in each state instead of fading a single skin.
    auto two = std::make_shared<Button>([&](Button::State st) -> engine::displaylist::DisplayObjectPtr {
        return st == Button::State::Down ? down : up;
    });
    EXPECT_EQ(two->skin(), up);
    two->setPosition(100, 50);
    s.root->addChild(two);
    s.down(0, 110, 55);
    EXPECT_EQ(two->skin(), down);
    // The look for the old state must leave the display list when the new one enters, otherwise
    // both would be drawn.
    EXPECT_EQ(two->numChildren(), 1);
    s.up(0, 110, 55);
    EXPECT_EQ(two->skin(), up);
    // The typed empty pointer selects the constructor that takes a skin rather than the one that
    // takes a function.
    EXPECT_ERROR(Button(engine::displaylist::DisplayObjectPtr()), runtime::error::ArgumentError,
                 "skin must not be null");
}

TEST(UiKit, SlicedImagesStretchOnlyTheirMiddle) {
    auto texture = std::make_shared<engine::texture::SubTexture>(enginetest::page(80, 40, "ui"), Rectangle(0, 0, 66, 24));
    // The two numbers are the sizes of the first and the middle slice; the last one gets the rest
    // of the texture, 66 - 61 - 4 = 1.
    engine::ui::ThreeSliceImage bar(texture, 61, 4);
    bar.setWidth(180);
    const auto& s = bar.slices();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0]->width(), 61);
    EXPECT_EQ(s[1]->x(), 61);
    EXPECT_EQ(s[1]->width(), 180 - 61 - 1);
    EXPECT_EQ(s[2]->x(), 179);
    EXPECT_EQ(bar.width(), 180);
    // A new width lays the slices out again and leaves the scale at 1; scaling the whole bar would
    // stretch its ends too.
    EXPECT_EQ(bar.scaleX(), 1);
    // The ends need 61 + 1 = 62. The list of slices is held by reference, so it shows the new
    // layout, and just the sum of the two ends is fixed here, not how they share the 31.
    bar.setWidth(31);  // below the fixed ends: they shrink, the middle goes
    EXPECT_FALSE(s[1]->visible());
    EXPECT_DOUBLE_EQ(s[0]->width() + s[2]->width(), 31);

    // The rectangle is the stretching middle of the texture. It leaves a border of 6 on each side:
    // 66 - 6 - 54 across and 24 - 6 - 12 down.
    engine::ui::NineSliceImage panel(texture, Rectangle(6, 6, 54, 12));
    panel.setSize(100, 50);
    const auto& n = panel.slices();
    ASSERT_EQ(n.size(), 9u);
    // Slices are numbered row by row, so 4 is the middle and 8 the bottom right corner, which sits
    // at 100 - 6 = 94 and 50 - 6 = 44.
    EXPECT_EQ(n[4]->x(), 6);
    EXPECT_EQ(n[4]->width(), 100 - 12);
    EXPECT_EQ(n[4]->height(), 50 - 12);
    EXPECT_EQ(n[8]->x(), 94);
    EXPECT_EQ(n[8]->y(), 44);
    // Sliced images join their parent's batch.
    enginetest::RecordedFrame frame;
    auto root = std::make_shared<engine::displaylist::Sprite>();
    root->addChild(std::make_shared<engine::ui::NineSliceImage>(texture, Rectangle(6, 6, 54, 12)));
    root->addChild(std::make_shared<engine::ui::ThreeSliceImage>(texture, 6, 2, engine::ui::ThreeSliceImage::Direction::Vertical));
    frame.draw(*root);
    // Nine and three slices with two triangles each make 24, all in one draw because they share
    // the texture and the blend mode.
    EXPECT_EQ(frame.renderer.drawLog(), std::vector<std::string>{"draw engine.image.untinted texture=ui blend=normal triangles=24"});
    // The first two slices would take 60 + 10 = 70 of a texture 66 wide, leaving less than nothing
    // for the last.
    EXPECT_ERROR(engine::ui::ThreeSliceImage(texture, 60, 10), runtime::error::ArgumentError,
                 "the slices do not fit the texture");
}

TEST(UiKit, LayoutGroupsPlaceTheirChildrenInARowOrAColumn) {
    engine::ui::LayoutGroup column;
    column.setGap(5);
    column.setPadding(2);
    column.setAlign(engine::ui::LayoutGroup::Align::Center);
    auto a = std::make_shared<Quad>(40, 10);
    auto b = std::make_shared<Quad>(20, 30);
    b->setPivotX(10);  // placed by its bounds, not its origin
    column.addChild(a);
    column.addChild(b);
    // The widest child sets the line at 40, so the box is 2 + 40 + 2 = 44 wide and 2 + 10 + 5 + 30
    // + 2 = 49 high. The second child's left edge is centred at 2 + (40 - 20) / 2 = 12, and its
    // pivot of 10 moves x to 22.
    column.validate();
    EXPECT_EQ(a->x(), 2);
    EXPECT_EQ(a->y(), 2);
    EXPECT_EQ(b->x(), 22);  // centred in the 40-wide line, pivot 10
    EXPECT_EQ(b->y(), 17);
    EXPECT_EQ(column.boxWidth(), 44);
    EXPECT_EQ(column.boxHeight(), 49);
    column.setDirection(engine::ui::LayoutGroup::Direction::Horizontal);
    column.setAlign(engine::ui::LayoutGroup::Align::End);
    // With a fixed height the line ends at 50 - 2 = 48, so the children start at 48 - 10 = 38 and
    // 48 - 30 = 18. Across, the second one begins at 2 + 40 + 5 = 47, plus its pivot.
    column.setHeight(50);
    column.validate();
    EXPECT_EQ(a->x(), 2);
    EXPECT_EQ(a->y(), 38);
    EXPECT_EQ(b->x(), 57);
    EXPECT_EQ(b->y(), 18);
    // The bounds follow the set height; the children alone reach down to 48.
    EXPECT_EQ(column.getBounds(&column).height, 50);
}

namespace {

// Rows of texts; an item's height is the number it holds.
class Row : public engine::ui::ListRowRenderer {
public:
    // The counter belongs to the test and must outlive the factory call, since it is raised by
    // reference for each row built. That is how reuse is told apart from new rows.
    explicit Row(int& made) : _quad(std::make_shared<Quad>(100, 10)) { ++made; }
    engine::displaylist::DisplayObjectPtr display() override { return _quad; }
    void setData(const runtime::Value& data) override { _height = data.number(); }
    void setIndex(int32_t index) override { _index = index; }
    void setSelected(bool selected) override { _quad->setColor(selected ? 0xFF0000 : 0xFFFFFF); }
    // The height comes from the data alone and ignores the width offered, which keeps the expected
    // row positions easy to add up.
    double rowHeight(double) override { return _height; }
    int32_t index() const { return _index; }

private:
    std::shared_ptr<Quad> _quad;
    double _height = 0;
    int32_t _index = -1;
};

}  // namespace

TEST(UiKit, AListMakesRowsOnlyForWhatShows) {
    TouchScene s;
    auto list = std::make_shared<engine::ui::ListView>(100, 50);
    int made = 0;
    list->setRowFactory([&made] { return std::make_shared<Row>(made); });
    std::vector<runtime::Value> items;
    for (int i = 0; i < 100; ++i) {
        items.emplace_back(i % 2 ? 20.0 : 10.0);  // 10, 20, 10, 20 …
    }
    list->setItems(items);
    s.root->addChild(list);
    s.frame();
    // The rows above take 10 + 20 + 10 = 40. All hundred take 50 × 30 = 1500, and the view of 50
    // is subtracted from that for the furthest scroll position.
    EXPECT_EQ(list->rowTop(3), 40);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 1500 - 50);
    // Rows 0 … 3 show (row 3 runs from 40 to 60).
    EXPECT_EQ(list->activeRows().size(), 4u);
    EXPECT_EQ(list->numChildren(), 4);
    int madeBefore = made;
    // Row 47 starts at 700, as 23 pairs make 690 and row 46 adds 10. Rows 47 to 49 then fill the
    // view up to 750, fewer than the four rows already built.
    list->setVerticalScrollPosition(700);
    s.frame();
    EXPECT_EQ(list->activeRows().begin()->first, list->rowAt(700));
    EXPECT_EQ(made, madeBefore);  // rows come from the pool
    EXPECT_EQ(list->numChildren(), static_cast<int32_t>(list->activeRows().size()));

    // A drag scrolls; a tap selects the row under it.
    int changes = 0;
    list->addNoticeListener(engine::ui::ListView::CHANGE, [&](Notice&) { ++changes; });
    // The finger moves up by 30, which scrolls from 700 to 730 and must not count as a tap.
    s.down(0, 50, 40);
    s.move(0, 50, 10);
    s.up(0, 50, 10);
    EXPECT_EQ(list->verticalScrollPosition(), 730);
    EXPECT_EQ(list->selectedIndex(), -1);
    // A tap at 5 in the view is 730 + 5 = 735 in the content, inside row 49, which runs from 730
    // to 750.
    s.tap(50, 5);
    EXPECT_EQ(list->selectedIndex(), list->rowAt(735));
    EXPECT_EQ(changes, 1);
    // The selection is passed on to the row renderers by the frame, so the colour is read after
    // it.
    s.frame();
    auto selected = std::static_pointer_cast<Row>(list->activeRows().at(list->selectedIndex()));
    EXPECT_EQ(std::static_pointer_cast<Quad>(selected->display())->color(), 0xFF0000u);
    EXPECT_ERROR(list->setSelectedIndex(100), runtime::error::RangeError, "invalid item index: 100");
}

TEST(UiKit, ATextInputTakesTheFocusAndTypedText) {
    TouchScene s;
    auto input = std::make_shared<engine::ui::TextInput>(100, 20, font());
    input->setPrompt("NAME");
    input->setMaxChars(5);
    input->setPosition(10, 10);
    s.root->addChild(input);
    std::vector<std::string> changes;
    int enters = 0;
    input->addNoticeListener(engine::ui::TextInput::CHANGE, [&](Notice&) { changes.push_back(input->text()); });
    input->addNoticeListener(engine::ui::TextInput::ENTER, [&](Notice&) { ++enters; });
    // While the input is empty, its text field shows the prompt, but text() does not report it.
    EXPECT_EQ(input->textField()->text(), "NAME");
    s.platform->typeText("lost");  // no focus yet
    EXPECT_TRUE(input->text().empty());
    s.tap(20, 15);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_TRUE(s.platform->textInputActive());
    s.platform->typeText("Al\u00e9");
    // Three characters are already there, so x and y fill the limit and z is dropped, as is the
    // line break. The limit counts characters, not bytes: the result takes six bytes in UTF-8.
    s.platform->typeText("x\nyz");  // one line only, five characters at most
    EXPECT_EQ(input->text(), "Al\u00e9xy");
    s.platform->pressKey(engine::input::Key::Backspace);
    EXPECT_EQ(input->text(), "Al\u00e9x");
    s.platform->pressKey(engine::input::Key::Backspace);
    EXPECT_EQ(input->text(), "Al\u00e9");
    s.platform->pressKey(engine::input::Key::Backspace);  // a character of two bytes
    EXPECT_EQ(input->text(), "Al");
    s.platform->pressKey(engine::input::Key::Enter);
    EXPECT_EQ(enters, 1);
    s.platform->pressKey(engine::input::Key::Escape);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_FALSE(s.platform->textInputActive());
    // There is one notice for each call that changed the text, not one for each character. Typing
    // without focus, Enter and Escape add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Al\u00e9", "Al\u00e9xy", "Al\u00e9x", "Al\u00e9", "Al"}));
    EXPECT_EQ(input->textField()->text(), "Al");

    engine::ui::Label label(font(), "HELLO");
    EXPECT_EQ(label.width(), 30);
    // Three letters take 18 of the 20 points, so the five letters wrap onto two lines of 12.
    label.setWidth(20);
    EXPECT_EQ(label.textField()->boxHeight(), 24);
}

// Slice sizes are texture points: on a page of scale 2 a 12 × 12 texel
// texture is 6 points wide, and its 1-point regions are 2 texels.
TEST(UiKit, SliceRegionsAreTexturePointsAndTheCrossAxisStretchesWhole) {
    auto texture = std::make_shared<engine::texture::SubTexture>(enginetest::page(24, 24, "ui", 0xFFFFFFFF, 2),
                                                                 Rectangle(0, 0, 6, 6));
    // The last slice gets 6 - 3 - 1 = 2 points. At a width of 40 it therefore starts at 38, and
    // the middle takes 35.
    engine::ui::ThreeSliceImage edge(texture, 3, 1);
    EXPECT_EQ(edge.layoutWidth(), 6);
    edge.setWidth(40);
    const auto& s = edge.slices();
    EXPECT_EQ(s[1]->x(), 3);
    EXPECT_EQ(s[1]->width(), 40 - 3 - 2);
    EXPECT_EQ(s[2]->x(), 38);
    edge.setHeight(12);  // across the axis: the whole texture stretches
    EXPECT_EQ(s[0]->height(), 12);
    EXPECT_EQ(s[1]->height(), 12);

    // A border of 2 points remains on every side, so the middle measures 20 - 4 by 10 - 4 and the
    // last corner starts at 18.
    engine::ui::NineSliceImage frame(texture, Rectangle(2, 2, 2, 2));
    frame.setSize(20, 10);
    EXPECT_EQ(frame.slices()[4]->width(), 16);
    EXPECT_EQ(frame.slices()[4]->height(), 6);
    EXPECT_EQ(frame.slices()[8]->x(), 18);
}
