#pragma once

#include <cmath>
#include <memory>

#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/display/support/MidGameBars.h"
#include "tavimore/display/support/MidGamePanels.h"

namespace displaytest {

// The "game_ui" and "action_bar_ui" texts of en_US: every text the whole HUD shows.
inline std::shared_ptr<tavimore::locale::LocaleService> wholeHudTexts() {
    auto texts = hudTexts();
    texts->loadBundle("en_US", "action_bar_ui");
    return texts;
}

// The shared pulse at `phase` seconds into its cycle, whatever ran before
// (it never steps back), so that screenshots with glows and dots repeat.
inline void setPulsePhase(double phase) {
    auto& pulse = tavimore::display::game::tween::PulseTween::instance();
    const double period = 2 * tavimore::display::game::tween::PulseTween::DURATION;
    pulse.advanceTime(std::fmod(phase - std::fmod(pulse.time(), period) + 2 * period, period));
}

// Every panel of the HUD as a six-seat game in round 5 leaves it for the
// third seat while it chooses its action.
inline void fillHud(tavimore::display::game::ui::UILayerDisplay& hud) {
    fillResources(*hud.resourcesDisplay());
    fillRoundOrder(*hud.roundOrderDisplay());
    fillDiplomacy(*hud.diplomacyTrackDisplay());
    fillResearch(*hud.researchTrackDisplay());
    fillTechnologies(*hud.technologyTrackDisplay());
    fillShips(*hud.shipsPanelDisplay());
    auto& bar = *hud.actionBarDisplay();
    bar.addActionDisplay(bar.createExploreActionDisplay(1));
    bar.addActionDisplay(bar.createInfluenceActionDisplay(2));
    bar.addActionDisplay(bar.createResearchActionDisplay(1));
    bar.addActionDisplay(bar.createUpgradeActionDisplay(2));
    bar.addActionDisplay(bar.createBuildActionDisplay(2));
    bar.addActionDisplay(bar.createMoveActionDisplay(3));
    bar.setSliderDisplay(bar.createPassSliderDisplay());
}

}  // namespace displaytest
