/*
 * Checks the glowing frame, the text and icon buttons built on it, and the panel button. The frame
 * places a stretched rim and an optional dot, and the buttons use such a frame in their skin.
 * Changing a button's state dims the whole skin, and disabling a framed button also hides the dot.
 * One test sends real touches through a scene; the others call the components directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/notice/Notice.h"
#include "engine/support/TouchTestSupport.h"
#include "engine/ui/SliceImage.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/GlowFrameDisplay.h"
#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PulseDotImage.h"
#include "tavimore/display/support/WidgetAssets.h"

using engine::displaylist::Quad;
using engine::ui::Button;
using tavimore::display::components::GlowFrameDisplay;
using tavimore::display::components::GlowFrameIconButton;
using tavimore::display::components::GlowFrameTextButton;
using tavimore::display::components::PanelButton;

TEST(GlowFrameDisplay, StandardFramesPutTheDotAtTheMiddleOfTheLowerEdge) {
    auto assets = displaytest::widgetAssets();
    // The dot's x is half the width cut to a whole number, and its y is the height minus 4. For
    // the 145 × 55 frame this gives 72 and 51.
    struct Case {
        std::shared_ptr<GlowFrameDisplay> frame;
        double w, h, dotX, dotY;
    };
    const Case cases[] = {
        {GlowFrameDisplay::createRectangular(*assets, true), 145, 55, 72, 51},
        {GlowFrameDisplay::createSquare(*assets, true), 85, 85, 42, 81},
        {GlowFrameDisplay::createForAmbassadorButton(*assets, true), 180, 200, 90, 196},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        EXPECT_EQ(c.frame->w(), c.w);
        EXPECT_EQ(c.frame->h(), c.h);
        // Frames do not clip their contents, so children may reach beyond the declared size.
        EXPECT_FALSE(c.frame->clipContents());
        const auto& rim = c.frame->glowFrameImage();
        EXPECT_EQ(rim->layoutWidth(), c.w);
        EXPECT_EQ(rim->layoutHeight(), c.h);
        EXPECT_EQ(rim->color(), 0x87D9F8u);
        EXPECT_EQ(rim->blendMode(), engine::render::BlendMode::Add);
        // Corners of 11 points stay; the 4-point centre stretches.
        EXPECT_EQ(rim->slices()[0]->width(), 11);
        // Slice 4 is the middle of the nine. It takes the width left between two corners of 11,
        // for example 145 - 22 = 123.
        EXPECT_EQ(rim->slices()[4]->width(), c.w - 22);
        ASSERT_TRUE(c.frame->dotImage());
        const auto& dot = *c.frame->dotImage();
        EXPECT_EQ(dot.x(), c.dotX);
        EXPECT_EQ(dot.y(), c.dotY);
        // With the pivot in its centre, the dot's x and y name its middle. It reaches 4 points
        // down from there and touches the frame's lower edge.
        EXPECT_EQ(dot.pivotX(), 4);  // its centre
        EXPECT_EQ(dot.pivotY(), 4);
        EXPECT_EQ(dot.blendMode(), engine::render::BlendMode::Add);
        EXPECT_TRUE(c.frame->dotImageVisible());
        runtime::geom::Rectangle own = c.frame->getBounds(c.frame.get());
        EXPECT_EQ(own.width, c.w);
        EXPECT_EQ(own.height, c.h);
    }
}

TEST(GlowFrameDisplay, AFrameWithoutDotStaysWithoutOne) {
    auto assets = displaytest::widgetAssets();
    // The dot has to be asked for, so leaving out the second argument gives a rim alone.
    auto frame = GlowFrameDisplay::createRectangular(*assets);
    EXPECT_FALSE(frame->dotImageVisible());
    // Turning on a dot that was never created is accepted and changes nothing, so callers need not
    // check first.
    frame->setDotImageVisible(true);
    EXPECT_FALSE(frame->dotImageVisible());
    EXPECT_EQ(frame->numChildren(), 1);
    // Frames built directly: 200 × 55 with a dot.
    GlowFrameDisplay wide(200, 55, assets->texture("ui/glow_frame"), assets->texture("ui/dot"));
    EXPECT_EQ(wide.dotImage()->x(), 100);

    // Filling the store step by step shows which texture is missed first. With nothing in it the
    // rim's texture fails, and once that is added the dot's name appears in the error.
    engine::assets::AssetStore empty;
    EXPECT_ERROR(GlowFrameDisplay::createSquare(empty), runtime::error::ArgumentError,
                 "no texture named ui/glow_frame");
    empty.addTexture("ui/glow_frame", assets->texture("ui/glow_frame"));
    EXPECT_ERROR(GlowFrameDisplay::createSquare(empty, true), runtime::error::ArgumentError, "no texture named ui/dot");
}

TEST(GlowFrameButtons, TheirStatesDimTheWholeButtonAndTakeTheDotAway) {
    auto assets = displaytest::widgetAssets();
    auto text = std::make_shared<GlowFrameTextButton>("PLAY", *assets);
    auto icon = std::make_shared<GlowFrameIconButton>(std::make_shared<Quad>(20, 10), *assets);
    // Plain pointers into the two buttons; the shared pointers above keep the buttons and their
    // frames alive during the loop.
    struct Row {
        Button* button;
        GlowFrameDisplay* frame;
        double downAlpha, disabledAlpha;
    };
    // The two kinds differ when disabled, 0.35 for text and 0.5 for an icon, but share the same
    // pressed value.
    for (const Row& r : {Row{text.get(), text->glowFrame().get(), 0.5, 0.35},
                         Row{icon.get(), icon->glowFrame().get(), 0.5, 0.5}}) {
        const auto skin = r.button->skin();
        EXPECT_EQ(skin->alpha(), 1);
        EXPECT_TRUE(r.frame->dotImageVisible());
        r.button->setEnabled(false);
        // The skin object stays the same, so the dimming must be undone on it when the button is
        // enabled again. Otherwise the button would stay faint.
        EXPECT_EQ(r.button->skin(), skin);  // one skin for every state
        EXPECT_DOUBLE_EQ(skin->alpha(), r.disabledAlpha);
        EXPECT_FALSE(r.frame->dotImageVisible());
        r.button->setEnabled(true);
        EXPECT_EQ(skin->alpha(), 1);
        EXPECT_TRUE(r.frame->dotImageVisible());
        EXPECT_EQ(r.button->downAlpha(), r.downAlpha);
    }
}

TEST(GlowFrameButtons, PressingDimsAndReleasingRestoresAndTriggers) {
    auto assets = displaytest::widgetAssets();
    enginetest::TouchScene scene;
    auto button = std::make_shared<GlowFrameTextButton>("GO", *assets);
    button->setPosition(20, 20);
    // The button has to be in the scene before the touch, since touches find their target through
    // the root.
    scene.root->addChild(button);
    int triggered = 0;
    button->addNoticeListener(Button::TRIGGERED, [&](engine::notice::Notice&) { ++triggered; });
    // The touch at (60, 40) is (40, 20) inside the button, well within its 145 × 55 frame.
    scene.down(0, 60, 40);
    EXPECT_EQ(button->state(), Button::State::Down);
    EXPECT_EQ(button->skin()->alpha(), 0.5);
    // Pressing dims the skin but keeps the dot, unlike disabling, which takes it away.
    EXPECT_TRUE(button->glowFrame()->dotImageVisible());
    scene.up(0, 60, 40);
    EXPECT_EQ(button->skin()->alpha(), 1);
    EXPECT_TRUE(button->glowFrame()->dotImageVisible());
    // One press and release on the same spot counts as a single trigger.
    EXPECT_EQ(triggered, 1);
}

TEST(GlowFrameButtons, TextsAreShownInTheGlowFontWithoutAccents) {
    auto assets = displaytest::widgetAssets();
    GlowFrameTextButton button("Équipe Dæmon", *assets);
    const auto& field = *button.textField();
    // Accented letters lose their accent, and the ligature becomes two letters, so the shown text
    // can be longer than the one passed in.
    EXPECT_EQ(field.text(), "Equipe Daemon");
    EXPECT_EQ(field.font()->name(), "hero_glow_18pt");
    EXPECT_EQ(field.fontSize(), 0);  // the font's own size
    EXPECT_EQ(field.color(), 0xFFFFFFu);
    EXPECT_EQ(field.blendMode(), engine::render::BlendMode::Add);
    // The box is as wide as the frame and 44 high. Its top is (55 - 44) / 2 = 5.5, cut to 5.
    EXPECT_EQ(field.boxWidth(), 145);
    EXPECT_EQ(field.boxHeight(), 44);
    EXPECT_EQ(field.x(), 0);
    EXPECT_EQ(field.y(), 5);  // the box in the frame's middle
    // Centred in its box.
    runtime::geom::Rectangle glyphs = field.textBounds();
    // Glyph bounds depend on the letters, so the centre is compared with some room: 1 point across
    // and 3 points down.
    EXPECT_NEAR(glyphs.x + glyphs.width / 2, 72.5, 1);
    EXPECT_NEAR(glyphs.y + glyphs.height / 2, 22, 3);
    // And so in the middle of the 55 high frame.
    EXPECT_NEAR(field.y() + glyphs.y + glyphs.height / 2, 27.5, 3);
}

TEST(GlowFrameButtons, IconsAreCentredOnWholePoints) {
    auto assets = displaytest::widgetAssets();
    auto icon = std::make_shared<Quad>(20, 11);
    GlowFrameIconButton button(icon, *assets);
    // Halves are cut off, not rounded up, which keeps the icon on whole points.
    EXPECT_EQ(icon->x(), 32);  // (85 - 20) / 2 = 32.5
    EXPECT_EQ(icon->y(), 37);  // (85 - 11) / 2 = 37
    // A null icon is refused at construction, before its size is needed for centring.
    EXPECT_ERROR(GlowFrameIconButton(nullptr, *assets), runtime::error::ArgumentError, "icon must not be null");
}

TEST(PanelButton, DimsItsSkinAndIsOneTouchTargetOfTheSkinsSize) {
    // The flag decides just the disabled look; size, touch target and pressed value are checked
    // for both settings.
    for (bool useDisabledSkin : {true, false}) {
        auto skin = std::make_shared<engine::displaylist::Sprite>();
        auto part = std::make_shared<Quad>(60, 30);
        skin->addChild(part);
        // The skin needs its contents before this line, because the button takes its size from
        // them here.
        PanelButton button(skin, useDisabledSkin);
        EXPECT_EQ(button.panelButtonSkin(), skin);
        EXPECT_EQ(button.buttonWidth(), 60);
        EXPECT_EQ(button.buttonHeight(), 30);
        // The button answers for its whole area, so the sprite and quad inside do not become touch
        // targets themselves.
        EXPECT_EQ(button.hitTest(runtime::geom::Point(10, 10), true), &button);  // never the part
        EXPECT_EQ(button.hitTest(runtime::geom::Point(61, 10), true), nullptr);
        part->setWidth(200);  // the size was taken at construction
        // The part is now 200 wide, but the button keeps the 60 it measured. A skin that grows
        // later does not enlarge the touch area.
        EXPECT_EQ(button.getBounds(&button).width, 60);
        button.setEnabled(false);
        // Without the disabled look the skin stays at full strength, even though the button is
        // disabled.
        EXPECT_DOUBLE_EQ(skin->alpha(), useDisabledSkin ? 0.35 : 1);
        button.setEnabled(true);
        EXPECT_EQ(skin->alpha(), 1);
        EXPECT_EQ(button.downAlpha(), 0.5);
    }
}
