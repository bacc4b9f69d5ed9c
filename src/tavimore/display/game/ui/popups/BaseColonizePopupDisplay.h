#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonySlots.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::ui::popups {

// The question which resource a new population on a place of no fixed type
// produces (an orbital's place or a white planet's): the look of the
// information popups with a row of one glow-frame button per resource type
// below. A button is enabled as isResourceTypeAvailable says when the popup
// is built, fixed from then on; triggering one sends RESOURCE_SELECTED_EVENT
// with its ResourceType, as often as it is tapped.
//
// What differs between orbital and white planet comes from hooks (each the
// error "abstract method" here). C++ reaches no override from a base's
// constructor, so a concrete popup stores what its hooks need and then runs
// the building step `build` from its own constructor.
class BaseColonizePopupDisplay : public PopupDisplay {
    ORVIK_CLASS(BaseColonizePopupDisplay)
public:
    static constexpr double WIDTH = 475;
    static constexpr double HEIGHT = 415;
    // The one event type of both concrete popups.
    static constexpr const char* RESOURCE_SELECTED_EVENT = "resourceSelectedColonizeWhitePlanetPopupDisplayEvent";
    static constexpr double BUTTON_TOP = 305;
    static constexpr double BUTTON_SPACING = 40;
    static constexpr const char* BUTTON_BACKGROUND = "ui/popup/colonize_white/resource_button_bg";
    static constexpr const char* BUTTON_HIGHLIGHT = "ui/popup/colonize_white/resource_button_highlight";

    // Fills and shows one colony slot as the planet information popup does;
    // an index outside 0 and 1 is the argument error "only two populations available".
    void setPopulationAt(int32_t index, bool normal, bool colonized);

    // By ResourceType index.
    const std::array<std::shared_ptr<components::GlowFrameIconButton>, 3>& resourceButtons() const noexcept {
        return _buttons;
    }
    const engine::text::TextFieldPtr& nameText() const noexcept { return _name; }
    const engine::text::TextFieldPtr& descriptionText() const noexcept { return _description; }
    const engine::text::TextFieldPtr& coloniesLabel() const noexcept { return _coloniesLabel; }
    const ColonySlots::Images& slotImages() const noexcept { return _slotImages; }
    const ColonySlots::Texts& slotTexts() const noexcept { return _slotTexts; }

protected:
    // The frame only; argument errors for a null store or locale service.
    BaseColonizePopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                             std::shared_ptr<const locale::LocaleService> texts);

    // The building step, once: picture, marker, the two rules, name and
    // description, the colonies label on the horizontal rule, the slots,
    // then the three buttons in ResourceType order.
    void build(int32_t sectorNumber);

    virtual engine::displaylist::DisplayObjectPtr createPlanetImage();
    virtual engine::displaylist::DisplayObjectPtr createMarkerImage();
    virtual engine::displaylist::DisplayObjectPtr createDiagonalLine(const engine::texture::TexturePtr& texture);
    // The label and the slots are placed from it: null is the error
    // "createHorizontalLine gave no rule".
    virtual engine::displaylist::DisplayObjectPtr createHorizontalLine(const engine::texture::TexturePtr& texture);
    virtual std::string createName(int32_t sectorNumber);
    virtual std::string createDescription();
    // Fills both lists with hidden slots under the horizontal rule; returns
    // how many it made.
    virtual int32_t createColonies(ColonySlots::Images& images, ColonySlots::Texts& texts);
    virtual bool isResourceTypeAvailable(const model::ResourceType& type);

    const locale::LocaleService& locale() const noexcept { return *_texts; }
    const engine::assets::AssetStore& assets() const noexcept { return *_assetManager; }

private:
    std::shared_ptr<const locale::LocaleService> _texts;
    engine::displaylist::DisplayObjectPtr _planetImage;
    engine::displaylist::DisplayObjectPtr _markerImage;
    engine::displaylist::DisplayObjectPtr _diagonalLine;
    engine::displaylist::DisplayObjectPtr _horizontalLine;
    engine::text::TextFieldPtr _name;
    engine::text::TextFieldPtr _description;
    engine::text::TextFieldPtr _coloniesLabel;
    ColonySlots::Images _slotImages;
    ColonySlots::Texts _slotTexts;
    std::array<std::shared_ptr<components::GlowFrameIconButton>, 3> _buttons;
};

}  // namespace tavimore::display::game::ui::popups
