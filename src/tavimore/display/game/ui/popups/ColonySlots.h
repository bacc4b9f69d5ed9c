#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "tavimore/display/game/ui/popups/PlanetCallout.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class DisplayObjectContainer;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The two colony slots that hang under a planet popup's horizontal rule, one
// above the other: a population picture and, right of it, a 160 × 30 text in
// "hero_glow_11pt", glow blue. Both slots start hidden.
class ColonySlots {
public:
    ColonySlots() = delete;

    static constexpr int32_t COUNT = 2;
    static constexpr double TEXT_WIDTH = 160;
    static constexpr double TEXT_HEIGHT = 30;
    static constexpr double ROW_HEIGHT = 34;
    static constexpr const char* POPULATION_PICTURES = "ui/popup/planet_info/population/";

    using Images = std::array<engine::displaylist::ImagePtr, COUNT>;
    using Texts = std::array<engine::text::TextFieldPtr, COUNT>;

    // Fills both lists with hidden slots placed under the body's rule (not
    // yet added to a parent); the picture shows "normal_empty" until set.
    static void create(const engine::assets::AssetStore& assets, PlanetCallout::Body body, Images& images,
                       Texts& texts);
    // Every slot of the lists added to the parent, picture then text.
    static void addTo(engine::displaylist::DisplayObjectContainer& parent, const Images& images, const Texts& texts);

    // Fills and shows slot `index` with the planet wording: the picture
    // "normal" or "advanced" + "_" + "colonized" or "empty", the text
    // "PLANET_INFO_POPUP_TEMPLATE" with the standard or advanced word and the
    // populated or unpopulated word. An index outside 0 and 1 is the
    // argument error "only two populations available" and changes nothing.
    static void setPopulationAt(const engine::assets::AssetStore& assets, const locale::LocaleService& locale,
                                Images& images, Texts& texts, int32_t index, bool normal, bool colonized);
    // Slot `index` shown with that picture name (under the population
    // folder) and text.
    static void show(const engine::assets::AssetStore& assets, Images& images, Texts& texts, int32_t index,
                     const std::string& picture, const std::string& text);
};

}  // namespace tavimore::display::game::ui::popups
