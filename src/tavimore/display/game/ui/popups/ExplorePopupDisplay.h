#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExploreHex.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The one sector an explore drew for the chosen hex, with keep and reject.
// Keep sends TRIGGERED_EVENT with 0 (the sector's place in the host's list
// of drawn sectors), reject with −1; once per tap, never blocked.
class ExplorePopupDisplay : public PopupDisplay {
    ORVIK_CLASS(ExplorePopupDisplay)
public:
    static constexpr double WIDTH = 385;
    static constexpr double HEIGHT = 400;
    static constexpr const char* TRIGGERED_EVENT = "triggeredExplorePopupDisplayEvent";
    // The hex's top and the buttons' row, from the content's top.
    static constexpr double HEX_TOP = 30;
    static constexpr double BUTTON_TOP = 320;
    // How far each button moves from the middle of its half toward the centre.
    static constexpr double BUTTON_INSET = 15;

    // The tile's errors for a planet count outside 0 to 5; argument errors
    // for a null asset store or locale service and for missing art.
    ExplorePopupDisplay(int32_t uniqueNumber, int32_t planetCount, std::shared_ptr<engine::assets::AssetStore> assets,
                        std::shared_ptr<const locale::LocaleService> texts);

    // The sector's next planet; the tile's error past the planet count.
    std::shared_ptr<board::base::planet::PlanetDisplay> addPlanet(
        const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
        const std::shared_ptr<model::population::PopulationType>& secondSpot = nullptr);
    // Once per side; the tile's argument error for a second one.
    std::shared_ptr<components::WormholeImage> addWormholeImage(const model::board::HexDirection& direction);
    void setDiscoveryVisible(bool visible) { _hex.setDiscoveryVisible(visible); }
    void setArtifactVisible(bool visible) { _hex.setArtifactVisible(visible); }
    // The hex shows 1 until set.
    void setVictoryPoints(int32_t value) { _hex.setVictoryPoints(value); }
    void setAncientCount(int32_t count) { _hex.setAncientCount(count); }

    const ExploreHex& hex() const noexcept { return _hex; }
    const std::shared_ptr<components::GlowFrameTextButton>& keepButton() const noexcept { return _keepButton; }
    const std::shared_ptr<components::GlowFrameTextButton>& rejectButton() const noexcept { return _rejectButton; }

private:
    ExploreHex _hex;
    std::shared_ptr<components::GlowFrameTextButton> _keepButton;
    std::shared_ptr<components::GlowFrameTextButton> _rejectButton;
};

}  // namespace tavimore::display::game::ui::popups
