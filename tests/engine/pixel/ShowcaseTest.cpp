/*
 * Builds one screen from the built assets, compares it with a reference image, then plays mouse
 * input through the same scene. Events go into SDL's queue and take effect only when runOnce
 * handles them, so each check follows a pass. The tap reaches a button whose listener starts a
 * sound, and the drag reaches a pan recogniser on the root. The sound and gesture part needs an
 * audio device and is skipped without one, after the picture has been checked.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/displaylist/Image.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SliceImage.h"
#include "runtime/error/Error.h"

using engine::displaylist::Image;
using enginetest::PixelScene;
using engine::render::BlendMode;
using runtime::geom::Rectangle;

namespace {

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    // SDL_Event is a union, so only the member that belongs to the type is filled. A motion also
    // carries the held left button, which marks it as part of a drag.
    if (type == SDL_MOUSEMOTION) {
        ev.motion.x = x;
        ev.motion.y = y;
        ev.motion.state = SDL_BUTTON_LMASK;
    } else {
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.x = x;
        ev.button.y = y;
    }
    SDL_PushEvent(&ev);
}

}  // namespace

// Our own atlas art and text in every named font, drawn from the assets the
// build made; then a tap on a button plays a sound through SDL's dummy audio
// driver, and a drag is recognised as a pan.
TEST(Showcase, AtlasArtTextInEveryFontTouchesGesturesAndSound) {
    PixelScene scene(400, 420, 0x0A1422);
    if (!scene.available()) {
        GTEST_SKIP() << "no headless GL here: " << scene.why();
    }
    engine::assets::AssetStore assets;
    assets.loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x");

    auto& root = *scene.root;
    auto column = std::make_shared<engine::ui::LayoutGroup>();
    column->setGap(2);
    column->setPosition(6, 4);
    // Goes through whatever fonts the asset store lists, so adding, removing or renaming a font
    // changes the column and with it the reference image.
    for (const std::string& name : assets.fontNames()) {
        const auto& font = assets.font(name);
        auto field = std::make_shared<engine::text::TextField>(0, 0, name + " 42", font);
        // The field starts at 0 × 0 and takes its size from the text, which the layout needs to
        // stack the rows.
        field->setAutoSize(engine::text::TextField::AutoSize::Both);
        if (name.find("glow") != std::string::npos) {
            field->setColor(0x87D9F8);
            field->setBlendMode(BlendMode::Add);
        }
        column->addChild(field);
    }
    root.addChild(column);

    auto hex = std::make_shared<Image>(assets.texture("board/fleet/fleet_marker"));
    hex->setPosition(350, 10);
    root.addChild(hex);
    auto hull = std::make_shared<Image>(assets.texture("ui/battle/hull"));
    hull->setPosition(358, 50);
    root.addChild(hull);
    auto dot = std::make_shared<Image>(assets.texture("ui/dot"));
    dot->setPosition(362, 80);
    root.addChild(dot);
    // The rectangle is the middle cell of the nine: the borders around it keep their size while
    // the 4 × 4 centre stretches to fill 40 × 60.
    auto gradient = std::make_shared<engine::ui::NineSliceImage>(assets.texture("ui/glow_frame"), Rectangle(11, 11, 4, 4));
    gradient->setSize(40, 60);
    gradient->setPosition(346, 100);
    root.addChild(gradient);
    auto skin = std::make_shared<engine::ui::ThreeSliceImage>(assets.texture("ui/menu/button_normal_background"), 61, 4);
    skin->setWidth(120);
    auto button = std::make_shared<engine::ui::Button>(skin);
    button->setDownAlpha(0.5);
    button->setPosition(270, 296);
    auto caption = std::make_shared<engine::text::TextField>(120, 40, "PLAY", assets.font("hero_glow_18pt"));
    caption->setBlendMode(BlendMode::Add);
    // The caption lies over the button, so it is kept from taking the touch itself.
    caption->setTouchable(false);
    button->addChild(caption);
    root.addChild(button);

    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "showcase"));
    // Fonts and art share the atlas pages: texts and images take a few calls.
    EXPECT_LE(scene.engine->lastDrawCalls(), 40);

    std::shared_ptr<engine::audio::MixerAudioDevice> device;
    try {
        device = std::make_shared<engine::audio::MixerAudioDevice>("dummy");
    } catch (const runtime::error::Error& e) {
        GTEST_SKIP() << "no audio output here: " << e.message();
    }
    assets.setAudioDevice(device);
    assets.loadSoundFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/sound/default", engine::audio::SoundKind::Effect);
    engine::audio::SoundManager sounds(device);
    // Registers the loaded sounds under their asset names. The listener below plays "click", so
    // the sound folder has to hold one of that name.
    for (const auto& name : assets.soundNames()) {
        sounds.addSound(name, assets.sound(name));
    }
    engine::audio::SoundInstancePtr played;
    button->addNoticeListener(engine::ui::Button::TRIGGERED,
                              [&](engine::notice::Notice&) { played = sounds.playEffect("click"); });
    engine::input::PanRecognizer pan(scene.root, 10);
    std::vector<std::string> gestures;
    for (const char* type : {engine::input::GestureNotice::BEGAN, engine::input::GestureNotice::ENDED}) {
        // The type is captured by value because the loop variable is gone by the time a gesture
        // arrives, while the list is captured by reference and outlives the loop.
        pan.addNoticeListener(type, [&, type](engine::notice::Notice&) { gestures.push_back(type); });
    }

    // The point is 10, 10 inside the button placed at 270, 296. Press and release get a pass each,
    // so the Down state can be seen in between.
    pushMouse(SDL_MOUSEBUTTONDOWN, 280, 306);
    scene.platform->runOnce();
    EXPECT_EQ(button->state(), engine::ui::Button::State::Down);
    pushMouse(SDL_MOUSEBUTTONUP, 280, 306);
    scene.platform->runOnce();
    // Ends the test when the listener did not run or got no sound, since the next line uses the
    // pointer.
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->isPlaying());

    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // Moves 40 pixels sideways, well beyond the 10 given to the recogniser.
    pushMouse(SDL_MOUSEMOTION, 140, 100);
    scene.platform->runOnce();
    pushMouse(SDL_MOUSEBUTTONUP, 140, 120);
    scene.platform->runOnce();
    // The recogniser was already listening during the tap, so an exact match also shows that a
    // press without movement is not taken for a pan.
    EXPECT_EQ(gestures, (std::vector<std::string>{"gestureBegan", "gestureEnded"}));
}
