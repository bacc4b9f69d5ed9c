#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}
namespace orvik::geom {
class Polygon2D;
}
namespace orvik::random {
class Random;
}
namespace tavimore::model {
class Catalogue;
class Species;
}  // namespace tavimore::model
namespace tavimore::model::board::sector {
class SectorFactory;
}
namespace tavimore::model::species {
class PlayerSpeciesProfile;
}
namespace tavimore::display::components {
class FixedSizeSprite;
class GlowPanel;
class PanelButton;
}  // namespace tavimore::display::components
namespace tavimore::display::game::battle {
class BattleAssets;
}
namespace tavimore::display::game::board::normal {
class NormalHexDisplay;
}
namespace tavimore::display::game::ui::actions {
class ActionBarDisplay;
}
namespace tavimore::display::game::ui::diplomacy {
class DiplomacyTrackDisplay;
}
namespace tavimore::display::game::ui::technology::components {
class ResearchedTechnologyDisplay;
}

namespace tavimore::display::navigation::screens::menu {

class MenuFleetDisplay;
class SpeciesExchangeSprite;
class SpeciesResourceSprite;

// The read-only sheet of one playable species as it starts a game, from a
// private catalogue of rule factories (no game needs to exist): portrait,
// name and description, the diplomacy track with the reputation tiles it
// starts with, its start sector tile with the fleet it starts with, the
// start resources and trade ratio, its start technologies, the action bar
// with the species' action strengths, and one card per ship blueprint
// (stats, parts, cost) with the species' ship idling on it; BACK and SWITCH
// at the top.
//
// The cards draw the battle's ship skeletons from `skeletonFolder` (empty:
// the locale service's asset folder + "/skeletons", where the application
// ships them). Their ships idle on the display engine's frame clock from
// construction until stopAnimations; `seed` fixes their idle motion (empty:
// seeded from the clock, as nothing depends on it).
class SpeciesViewerScreenSprite : public BaseMenuScreenSprite {
    ORVIK_CLASS(SpeciesViewerScreenSprite)
public:
    static constexpr double BUTTON_TOP_MARGIN = 30;
    static constexpr double BUTTON_EDGE_MARGIN = 40;
    static constexpr double BUTTON_WIDTH = 180;
    static constexpr double NAME_EDGE_OFFSET = 40;
    static constexpr double NAME_TOP_OFFSET = 260;
    static constexpr double NAME_WIDTH = 360;
    static constexpr double NAME_HEIGHT = 40;
    static constexpr double DESC_WIDTH = 360;
    static constexpr double DESC_HEIGHT = 210;
    static constexpr double FEATURES_EDGE_OFFSET = 40;
    static constexpr double FEATURES_TOP_OFFSET = 380;
    static constexpr double FEATURES_WIDTH = 520;
    static constexpr double FEATURES_HEIGHT = 150;
    static constexpr double HEX_TOP_OFFSET = 100;
    static constexpr double HEX_EDGE_OFFSET = 140;
    static constexpr double FLEET_HEIGHT = 210;
    // The bottom row keeps this far from the sides.
    static constexpr double FLEET_EDGE_MARGIN = 16;
    // The diplomacy track's frame keeps the bottom row's margin from the
    // left side (its glow begins one unit right of the track's origin) and
    // stands a little clear above the ships of the row.
    static constexpr double DIPLOMACY_EDGE_OFFSET = FLEET_EDGE_MARGIN - 1;
    static constexpr double DIPLOMACY_TOP_OFFSET = 518;
    // Interceptor, Cruiser, Dreadnought, Starbase.
    static constexpr double FLEET_WIDTHS[] = {160, 240, 260, 220};

    // Argument errors name a missing texture or font, or a species that is
    // no playable profile of the catalogue; a missing skeleton file is the
    // skeleton reader's IO error.
    SpeciesViewerScreenSprite(std::shared_ptr<model::Species> species, double maxScale,
                              std::shared_ptr<engine::assets::AssetStore> assetManager,
                              std::shared_ptr<locale::LocaleService> localeService, std::string skeletonFolder = {},
                              std::optional<double> seed = std::nullopt);
    ~SpeciesViewerScreenSprite() override;

    // The standard window outline stretched to width × height (bands 140
    // and 238 across, 42 and 406 down).
    static std::shared_ptr<orvik::geom::Polygon2D> getScaledPolygon(double width, double height);

    const std::shared_ptr<model::Species>& species() const noexcept { return _species; }
    const std::shared_ptr<components::PanelButton>& backButton() const noexcept { return _backButton; }
    const std::shared_ptr<components::PanelButton>& switchButton() const noexcept { return _switchButton; }
    const std::shared_ptr<engine::displaylist::Image>& portrait() const noexcept { return _portrait; }
    const std::shared_ptr<engine::text::TextField>& nameText() const noexcept { return _name; }
    const std::shared_ptr<engine::text::TextField>& descriptionText() const noexcept { return _description; }
    // Money, Science, Materials.
    const std::vector<std::shared_ptr<SpeciesResourceSprite>>& resourceChips() const noexcept { return _resources; }
    const std::shared_ptr<SpeciesExchangeSprite>& exchangeChip() const noexcept { return _exchange; }
    const std::vector<std::shared_ptr<game::ui::technology::components::ResearchedTechnologyDisplay>>&
    technologyTiles() const noexcept {
        return _technologies;
    }
    const std::shared_ptr<game::ui::actions::ActionBarDisplay>& actionBar() const noexcept { return _actionBar; }
    const std::shared_ptr<game::ui::diplomacy::DiplomacyTrackDisplay>& diplomacyTrack() const noexcept {
        return _diplomacy;
    }

    // Interceptor, Cruiser, Dreadnought, Starbase.
    const std::vector<std::shared_ptr<MenuFleetDisplay>>& fleetCards() const noexcept { return _fleets; }
    const std::shared_ptr<game::board::normal::NormalHexDisplay>& startSectorHex() const noexcept { return _hex; }
    const std::shared_ptr<components::FixedSizeSprite>& hexFrame() const noexcept { return _hexFrame; }

    // Takes every card's clock off the display engine's frame clock; again is harmless.
    void stopAnimations();
    void dispose() override;

protected:
    void layoutChildren(double w, double h) override;

private:
    void buildFleetCards(const model::species::PlayerSpeciesProfile& profile, std::optional<double> seed);
    void buildStartSector(const model::species::PlayerSpeciesProfile& profile);

    std::shared_ptr<model::Species> _species;
    std::shared_ptr<const model::Catalogue> _catalogue;
    std::shared_ptr<model::board::sector::SectorFactory> _sectors;
    // What the cards draw with.
    std::unique_ptr<game::battle::BattleAssets> _battleAssets;
    std::vector<std::shared_ptr<MenuFleetDisplay>> _fleets;
    bool _animating = false;
    std::shared_ptr<game::board::normal::NormalHexDisplay> _hex;
    std::shared_ptr<components::FixedSizeSprite> _hexFrame;
    std::shared_ptr<components::PanelButton> _backButton;
    std::shared_ptr<components::PanelButton> _switchButton;
    std::shared_ptr<engine::displaylist::Image> _portrait;
    std::shared_ptr<components::GlowPanel> _descriptionPanel;
    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<engine::text::TextField> _description;
    std::shared_ptr<components::GlowPanel> _featuresPanel;
    std::vector<std::shared_ptr<SpeciesResourceSprite>> _resources;
    std::shared_ptr<SpeciesExchangeSprite> _exchange;
    std::vector<std::shared_ptr<game::ui::technology::components::ResearchedTechnologyDisplay>> _technologies;
    std::shared_ptr<game::ui::actions::ActionBarDisplay> _actionBar;
    std::shared_ptr<game::ui::diplomacy::DiplomacyTrackDisplay> _diplomacy;
};

}  // namespace tavimore::display::navigation::screens::menu
