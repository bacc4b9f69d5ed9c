/*
 * Times two menu popups: drawing a scrolled species choice, and a tap's work on a friend list.
 * Both benchmarks build and fill their popup before the timed loop and share one asset store, so
 * loading and construction stay out of the figures. The first steps a scene frame by frame; the
 * second calls the popup directly and draws nothing.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/game/ui/popups/SelectOnlineFriendsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"
#include "tavimore/display/support/MenuPopupTexts.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::ui::popups::OnlineFriend;
using tavimore::display::game::ui::popups::SelectOnlineFriendsPopupDisplay;
using tavimore::display::game::ui::popups::SpeciesSelectionPopupDisplay;

namespace {

// The static store is made on the first call and kept for later ones, whichever benchmark runs
// first.
const std::shared_ptr<engine::assets::AssetStore>& menuAssets() {
    static const std::shared_ptr<engine::assets::AssetStore> store = displaytest::popupAssets();
    return store;
}

// A steady frame with the species choice shown: twelve cards with their
// portraits, names and info buttons, half scrolled out of the clip.
void BM_SpeciesPopupFrame(benchmark::State& state) {
    displaytest::PopupTouchScene scene;
    auto popup = std::make_shared<SpeciesSelectionPopupDisplay>(true, tavimore::model::Species::all(), menuAssets(),
                                                                displaytest::menuPopupTexts());
    popup->setVerticalScrollPosition(300);
    scene.root->addChild(popup);
    scene.frame(1.0 / 60);
    for (auto _ : state) {
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
}
BENCHMARK(BM_SpeciesPopupFrame)->Unit(benchmark::kMicrosecond);

// Picking and unpicking one of forty friends: the rows' re-sort and the
// lists' refresh that a tap costs.
void BM_FriendPickAndUnpick(benchmark::State& state) {
    auto popup = std::make_shared<SelectOnlineFriendsPopupDisplay>(menuAssets(), displaytest::menuPopupTexts(),
                                                                   nullptr);
    std::vector<OnlineFriend> friends;
    // 97 and 40 share no factor, so the forty names are all different and out of order: i = 1, 2,
    // 3 give Friend 17, 34, 11.
    for (int i = 0; i < 40; ++i) friends.push_back({std::to_string(i), "Friend " + std::to_string(97 * i % 40)});
    popup->setFriendData(friends);
    popup->setRequiredCount(5);
    // Rows 0, 7, 14 and 21 are picked beforehand, so the timed pick of row 33 is the fifth, which
    // meets the required count.
    for (int i = 0; i < 4; ++i) popup->pickAt(i * 7);
    for (auto _ : state) {
        popup->pickAt(33);
        const auto& picked = popup->pickedRows();
        // unpickAt takes a position among the picked rows, not a friend's row number, so the row
        // is looked up by its pointer.
        const auto at = std::find(picked.begin(), picked.end(), popup->friendRows()[33]) - picked.begin();
        popup->unpickAt(static_cast<int32_t>(at));
    }
}
BENCHMARK(BM_FriendPickAndUnpick)->Unit(benchmark::kMicrosecond);

}  // namespace
