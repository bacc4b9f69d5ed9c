#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ProductionTrackRow.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::ui::popups {

// Production lowered for population cubes that came back from planets or
// orbitals: a planet and an orbital picture with one dot per returned cube
// (lit while still to place), and a track row per resource type whose
// minus puts one cube back on the track and plus takes it back. Passive:
// the host keeps the amounts and levels; each press is an event (not
// bubbling) with the row's ResourceType.
class RemovePopulationPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(RemovePopulationPopupDisplay)
public:
    static constexpr double WIDTH = 550;
    static constexpr double HEIGHT = 515;
    static constexpr double ROW_PITCH = 48;
    static constexpr double ROWS_BOTTOM_INSET = 30;
    static constexpr double PICTURES_TOP = 176;
    static constexpr double PICTURE_INSET = 70;
    static constexpr double EMPTY_ALPHA = 0.4;
    static constexpr const char* PLUS_TRIGGERED_EVENT = "plusTriggeredRemovePopulationPopupDisplayEvent";
    static constexpr const char* MINUS_TRIGGERED_EVENT = "minusTriggeredRemovePopulationPopupDisplayEvent";

    // One dot per lost planet and orbital cube, all lit. Argument errors for
    // a null store or locale service.
    RemovePopulationPopupDisplay(int32_t planetPopulation, int32_t orbitalPopulation,
                                 std::shared_ptr<engine::assets::AssetStore> assets,
                                 std::shared_ptr<const locale::LocaleService> texts);

    void setupProductionLevel(const model::ResourceType& type, int32_t level, int32_t value);
    void setResourceProductionLevel(const model::ResourceType& type, int32_t level, bool minusEnabled,
                                    bool plusEnabled);
    // The first `count` dots lit; a count above the dots is the argument
    // error "count too big, maximum is: <dots>" and changes nothing.
    void setActivePlanetPopulation(int32_t count);
    void setActiveOrbitalPopulation(int32_t count);

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const engine::text::TextFieldPtr& subtitleText() const noexcept { return _subtitle; }
    ProductionTrackRow& row(const model::ResourceType& type) const;
    const engine::displaylist::ImagePtr& planetImage() const noexcept { return _planet; }
    const engine::displaylist::ImagePtr& orbitalImage() const noexcept { return _orbital; }
    const std::vector<engine::displaylist::ImagePtr>& planetDots() const noexcept { return _planetDots; }
    const std::vector<engine::displaylist::ImagePtr>& orbitalDots() const noexcept { return _orbitalDots; }

private:
    void setActive(const engine::displaylist::ImagePtr& picture, std::vector<engine::displaylist::ImagePtr>& dots,
                   int32_t count);

    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _subtitle;
    std::array<std::shared_ptr<ProductionTrackRow>, 3> _rows;
    engine::displaylist::ImagePtr _planet;
    engine::displaylist::ImagePtr _orbital;
    std::vector<engine::displaylist::ImagePtr> _planetDots;
    std::vector<engine::displaylist::ImagePtr> _orbitalDots;
    engine::texture::TexturePtr _dotActive;
    engine::texture::TexturePtr _dotInactive;
};

}  // namespace tavimore::display::game::ui::popups
