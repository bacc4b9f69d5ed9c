/*
 * Renders two sheets of action bars and compares each with a stored reference picture. The Bars
 * helper stacks one ActionBarDisplay per row on a PixelScene, and the tests fill those rows
 * through the bar's own factories, so the pictures cover item looks, symbol arrangements and
 * layout together. Each test captures its scene once, at the end: layout, touches and clock steps
 * all have to happen before that. A test skips itself when no scene can be drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/input/TouchProcessor.h"
#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/ui/actions/ActionBarConstants.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/sliders/SliderActionDisplay.h"
#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"
#include "tavimore/display/support/ActionBarAssets.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::ui::actions::ActionBarConstants;
using tavimore::display::game::ui::actions::ActionBarDisplay;
using tavimore::model::Species;

namespace {

constexpr uint32_t kClear = 0x060A18;
constexpr const char* kReferences = "tavimore/display/reference";
// An item's box is 32 high and its background reaches 8 above and 8 below it, 48 in all, so a
// pitch of 56 leaves 8 between the backgrounds of neighbouring rows.
constexpr double kRowHeight = 56;

// Bars in rows on the scene; the clock and the services outlive the scene.
struct Bars {
    Bars(engine::animation::AnimationClock& clock, double left) : clock(clock), left(left) {}

    std::shared_ptr<engine::assets::AssetStore> assets = displaytest::uiArtAssets();
    std::shared_ptr<tavimore::locale::LocaleService> texts = displaytest::actionBarTexts();
    engine::animation::AnimationClock& clock;
    double left;
    // Being the last member, this list is destroyed first, before the assets and texts its bars
    // were built from. Holding pointers keeps the references returned by row() valid when the
    // vector grows.
    std::vector<std::shared_ptr<ActionBarDisplay>> bars;

    ActionBarDisplay& row(enginetest::PixelScene& scene) {
        auto bar = std::make_shared<ActionBarDisplay>(*assets, *texts, clock);
        // The size is read before the new bar is pushed, so the rows land at y 16, 72, 128 and so
        // on.
        bar->setPosition(left, 16 + kRowHeight * static_cast<double>(bars.size()));
        scene.root->addChild(bar);
        bars.push_back(bar);
        return *bar;
    }

    // The six main actions with the given counts, Explore leftmost.
    void actions(ActionBarDisplay& bar, const std::vector<int>& counts, const std::string& disabled = {}) {
        // The indexing is unchecked, so counts must hold at least six entries, in the order
        // explore, influence, research, upgrade, build, move.
        std::vector<std::shared_ptr<tavimore::display::game::ui::actions::standard::StandardActionDisplay>> items{
            bar.createExploreActionDisplay(counts[0]),  bar.createInfluenceActionDisplay(counts[1]),
            bar.createResearchActionDisplay(counts[2]), bar.createUpgradeActionDisplay(counts[3]),
            bar.createBuildActionDisplay(counts[4]),    bar.createMoveActionDisplay(counts[5])};
        for (auto& item : items) {
            item->setEnabled(item->name() != disabled);
            bar.addActionDisplay(item);
        }
    }
};

}  // namespace

// The bar as a player meets it on a turn: the six actions with the factors
// of several species, the end-turn and the pass slider, a disabled action,
// the bar half slid in, and the knob dragged halfway along its track.
TEST(ActionBarScreenshot, TheActionsAndTheSlider) {
    // Locals are destroyed in reverse, so the order clock, bars, scene carries the lifetimes and
    // has to stay.
    engine::animation::AnimationClock clock;
    Bars b(clock, 130);
    // Six rows need 6 * 56 + 8 = 344: the first background starts at 16 - 8 = 8 and the last ends
    // at 296 + 40 = 336, leaving a margin of 8 at both ends. The 56 has to match kRowHeight.
    enginetest::PixelScene scene(660, 6 * 56 + 8, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    auto& plain = b.row(scene);
    b.actions(plain, {1, 1, 1, 1, 1, 1});
    plain.setSliderDisplay(plain.createEndTurnSliderDisplay());

    auto& doubled = b.row(scene);
    b.actions(doubled, {2, 2, 2, 2, 2, 2}, "research");
    doubled.setSliderDisplay(doubled.createPassSliderDisplay());

    auto& most = b.row(scene);
    b.actions(most, {2, 3, 2, 3, 3, 3});
    most.setSliderDisplay(most.createPassSliderDisplay());

    // Build at 4 and move at 5 are the highest counts their factories accept. This row goes
    // without a slider.
    auto& full = b.row(scene);
    b.actions(full, {2, 2, 2, 4, 4, 5}, "upgrade");

    auto& half = b.row(scene);
    b.actions(half, {1, 1, 1, 1, 1, 1});
    half.setSliderDisplay(half.createEndTurnSliderDisplay());
    half.setStretch(0.5);

    auto& dragged = b.row(scene);
    b.actions(dragged, {1, 1, 1, 1, 1, 1});
    dragged.setSliderDisplay(dragged.createEndTurnSliderDisplay());
    // The slider's x is read below to aim the touch, so the layout has to be settled first.
    dragged.validateLayout();
    // Press the knob and drag it 250 to the right; the arrows scroll a third of a step.
    engine::input::TouchProcessor touches(*scene.engine->stage());
    const auto viewPort = scene.engine->stage()->viewPort();
    // The point lies 30 into the 76 wide knob and halfway down its 32 high box; for this sixth row
    // y is 296 + 16 = 312.
    const double x = b.left + dragged.sliderDisplay()->x() + 30;
    const double y = dragged.y() + 16;
    touches.process({{engine::input::PointerEvent::Kind::Down, 0, x, y}}, viewPort, 0);
    touches.process({{engine::input::PointerEvent::Kind::Move, 0, x + 250, y}}, viewPort, 0.1);
    // The bar was built on this clock, so stepping it by hand gives the arrows the same phase in
    // every run.
    b.clock.advanceTime(0.35);
    // Without a drag in progress the picture would show something else, so the test stops here
    // rather than compare it.
    ASSERT_TRUE(dragged.sliderDragged());

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "action_bar_actions", 8, 40, kReferences));
}

// The bar while the player answers a request: each kind of info row with
// the species symbols of the players it names, and the accept, cancel and
// back buttons right of it.
TEST(ActionBarScreenshot, ThePromptsAndTheirButtons) {
    engine::animation::AnimationClock clock;
    Bars b(clock, 262);
    enginetest::PixelScene scene(790, 7 * 56 + 8, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    using K = ActionBarConstants;

    // The two names only fill in the template. The symbols come from the Species arguments, the
    // first left of the text and the second right of it.
    auto& basic = b.row(scene);
    basic.addActionDisplay(basic.createBasicInfoDisplay(
        b.texts->getString(K::ACTION_BAR_UI_BUNDLE, K::PLAYER_IS_PROPOSING_DIPLOMACY_TEMPLATE,
                           {"Hydran Progress", "Terran Republic"}),
        Species::Duduz(), Species::TerranRepublic()));

    auto& explore = b.row(scene);
    explore.addActionDisplay(explore.createExploreInfoDisplay(explore.createExploreInfoText(), 2, Species::Vedeviz()));
    explore.addActionDisplay(explore.createCancelActionDisplay());

    // The influence factory takes the item's name as its first argument, unlike the other info
    // factories used here.
    auto& influence = b.row(scene);
    influence.addActionDisplay(influence.createInfluenceInfoDisplay(
        std::string(K::INFLUENCE_INFO_ID), influence.createInfluenceInfoText(2, 2), 2, Species::Zadur()));
    influence.addActionDisplay(influence.createAcceptActionDisplay());

    auto& research = b.row(scene);
    research.addActionDisplay(
        research.createResearchInfoDisplay(research.createResearchInfoText(2), 2, Species::Rerudo()));
    research.addActionDisplay(research.createAcceptActionDisplay());
    research.addActionDisplay(research.createBackActionDisplay());

    auto& upgrade = b.row(scene);
    upgrade.addActionDisplay(
        upgrade.createUpgradeInfoDisplay(upgrade.createUpgradeInfoText(3), 3, Species::TerranDirectorate()));
    upgrade.addActionDisplay(upgrade.createAcceptActionDisplay());
    upgrade.addActionDisplay(upgrade.createCancelActionDisplay());
    upgrade.addActionDisplay(upgrade.createBackActionDisplay());

    auto& build = b.row(scene);
    build.addActionDisplay(build.createBuildInfoDisplay(build.createBuildInfoText(), 3, Species::Dazero()));
    build.addActionDisplay(build.createAcceptActionDisplay());
    build.addActionDisplay(build.createCancelActionDisplay());
    // Disabling one display after the row is complete puts the dimmed look next to enabled
    // neighbours in the same picture.
    build.getActionDisplayAt(0)->setEnabled(false);

    auto& move = b.row(scene);
    move.addActionDisplay(move.createMoveInfoDisplay(move.createMoveInfoText(), 3, Species::Zidevarad()));
    move.addActionDisplay(move.createAcceptActionDisplay());
    move.addActionDisplay(move.createBackActionDisplay());

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "action_bar_prompts", 8, 40, kReferences));
}
