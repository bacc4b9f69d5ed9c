#pragma once

#include <memory>
#include <string_view>

#include "engine/displaylist/Image.h"
#include "engine/ui/SliceImage.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::ui::popups {

// The picture and callout of the planet and orbital popups (information and
// colonization): the body's picture with its bottom-left corner 25 from the
// left and bottom of a 315-high layout, a marker on the body, a thin rule
// rising from it at 60° to the upper right up to RULE_Y, and a horizontal
// rule from there to RULE_RIGHT, on whose left end the label stands and
// under which the colony slots hang. The orbital's marker sits higher and
// further right (on its ring), so its rising rule is shorter, and its
// callout is drawn additively.
class PlanetCallout {
public:
    PlanetCallout() = delete;

    enum class Body { Planet, Orbital };

    static constexpr double LAYOUT_HEIGHT = 315;
    static constexpr double PICTURE_INSET = 25;
    static constexpr double RULE_Y = 102;
    static constexpr double RULE_RIGHT = 455;
    static constexpr double RISE_ANGLE = 1.0471975511965976;  // 60°
    static constexpr const char* PICTURES = "ui/popup/planet_info/planets/";
    static constexpr const char* MARKER_TEXTURE = "ui/popup/planet_info/indicator";
    static constexpr const char* RULE_TEXTURE = "ui/thin_edge";

    // "ui/popup/planet_info/planets/" + name, placed.
    static engine::displaylist::ImagePtr picture(const engine::assets::AssetStore& assets, std::string_view name);
    static engine::displaylist::ImagePtr marker(const engine::assets::AssetStore& assets, Body body);
    static std::shared_ptr<engine::ui::ThreeSliceImage> diagonalLine(const engine::texture::TexturePtr& texture,
                                                                     Body body);
    static std::shared_ptr<engine::ui::ThreeSliceImage> horizontalLine(const engine::texture::TexturePtr& texture,
                                                                       Body body);
    // Where the rising rule meets the horizontal one.
    static runtime::geom::Point ruleStart(Body body);
    // The marker's centre in the popup.
    static runtime::geom::Point markerCentre(Body body);
};

}  // namespace tavimore::display::game::ui::popups
