#pragma once

#include <memory>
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
namespace tavimore::model {
class Catalogue;
class Species;
}  // namespace tavimore::model
namespace tavimore::display::components {
class GlowPanel;
class PanelButton;
}  // namespace tavimore::display::components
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

class SpeciesExchangeSprite;
class SpeciesResourceSprite;

// The read-only sheet of one playable species as it starts a game, from a
// private catalogue of rule factories (no game needs to exist): portrait,
// name and description, the diplomacy track with the reputation tiles it
// starts with, the start resources and trade ratio, its start technologies,
// and the action bar with the species' action strengths; BACK and SWITCH at
// the top.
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

    // Argument errors name a missing texture or font, or a species that is
    // no playable profile of the catalogue.
    SpeciesViewerScreenSprite(std::shared_ptr<model::Species> species, double maxScale,
                              std::shared_ptr<engine::assets::AssetStore> assetManager,
                              std::shared_ptr<locale::LocaleService> localeService);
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

    // Nothing runs on a clock here yet: kept so that a switch and the
    // deactivation stop the sheet the same way whatever it shows.
    void stopAnimations() {}
    void dispose() override;

protected:
    void layoutChildren(double w, double h) override;

private:
    std::shared_ptr<model::Species> _species;
    std::shared_ptr<const model::Catalogue> _catalogue;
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
