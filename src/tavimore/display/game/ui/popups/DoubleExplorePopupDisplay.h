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

// Two drawn sectors side by side (a species that sees two per explore),
// with keep left, keep right and reject. TRIGGERED_EVENT carries the kept
// sector's place in the host's list (left 0, right 1) or −1 for none, as
// the single explore popup does, so hosts treat both alike.
class DoubleExplorePopupDisplay : public PopupDisplay {
    ORVIK_CLASS(DoubleExplorePopupDisplay)
public:
    static constexpr double WIDTH = 700;
    static constexpr double HEIGHT = 420;
    static constexpr const char* TRIGGERED_EVENT = "triggeredDoubleExplorePopupDisplayEvent";
    static constexpr double HEX_TOP = 40;
    static constexpr double BUTTON_TOP = 340;
    // Each half is this wide; the hexes and their buttons move 15 toward the centre.
    static constexpr double HALF_WIDTH = 350;
    static constexpr double INSET = 15;
    // The rims' fixed centres: those of the normal hexes placed so.
    static constexpr double LEFT_RIM_CENTRE = 190;
    static constexpr double RIGHT_RIM_CENTRE = 510;

    DoubleExplorePopupDisplay(int32_t leftUniqueNumber, int32_t leftPlanetCount, int32_t rightUniqueNumber,
                              int32_t rightPlanetCount, std::shared_ptr<engine::assets::AssetStore> assets,
                              std::shared_ptr<const locale::LocaleService> texts);

    std::shared_ptr<board::base::planet::PlanetDisplay> addLeftHexPlanet(
        const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
        const std::shared_ptr<model::population::PopulationType>& secondSpot = nullptr);
    std::shared_ptr<components::WormholeImage> addLeftHexWormholeImage(const model::board::HexDirection& direction);
    void setLeftHexDiscoveryVisible(bool visible) { _left.setDiscoveryVisible(visible); }
    void setLeftHexArtifactVisible(bool visible) { _left.setArtifactVisible(visible); }
    void setLeftHexVictoryPoints(int32_t value) { _left.setVictoryPoints(value); }
    void setLeftHexAncientCount(int32_t count) { _left.setAncientCount(count); }

    std::shared_ptr<board::base::planet::PlanetDisplay> addRightHexPlanet(
        const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
        const std::shared_ptr<model::population::PopulationType>& secondSpot = nullptr);
    std::shared_ptr<components::WormholeImage> addRightHexWormholeImage(const model::board::HexDirection& direction);
    void setRightHexDiscoveryVisible(bool visible) { _right.setDiscoveryVisible(visible); }
    void setRightHexArtifactVisible(bool visible) { _right.setArtifactVisible(visible); }
    void setRightHexVictoryPoints(int32_t value) { _right.setVictoryPoints(value); }
    void setRightHexAncientCount(int32_t count) { _right.setAncientCount(count); }

    const ExploreHex& leftHex() const noexcept { return _left; }
    const ExploreHex& rightHex() const noexcept { return _right; }
    const std::shared_ptr<components::GlowFrameTextButton>& keepLeftButton() const noexcept { return _keepLeft; }
    const std::shared_ptr<components::GlowFrameTextButton>& keepRightButton() const noexcept { return _keepRight; }
    const std::shared_ptr<components::GlowFrameTextButton>& rejectButton() const noexcept { return _reject; }

    // The left edge of something `width` wide placed like the left or right hex.
    static double leftPlace(double width);
    static double rightPlace(double width);

private:
    ExploreHex _left;
    ExploreHex _right;
    std::shared_ptr<components::GlowFrameTextButton> _keepLeft;
    std::shared_ptr<components::GlowFrameTextButton> _keepRight;
    std::shared_ptr<components::GlowFrameTextButton> _reject;
};

}  // namespace tavimore::display::game::ui::popups
