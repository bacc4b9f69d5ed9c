#pragma once

#include <memory>

#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonySlots.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// What a tapped orbital is: its picture, "ORBITAL", the two resources it
// produces ("Money/Science", each word in its resource's colour) and its one
// population place, shown from the start. Information only: no controls, no
// events, no setters.
class OrbitalInfoPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(OrbitalInfoPopupDisplay)
public:
    static constexpr double WIDTH = 475;
    static constexpr double HEIGHT = 315;
    static constexpr const char* PICTURE = "orbital";

    // Argument errors for a null store or locale service and for missing art.
    OrbitalInfoPopupDisplay(bool populated, std::shared_ptr<engine::assets::AssetStore> assets,
                            std::shared_ptr<const locale::LocaleService> texts);

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    // Money, "/", Science, left to right.
    const std::array<engine::text::TextFieldPtr, 3>& typeTexts() const noexcept { return _typeTexts; }
    const engine::displaylist::ImagePtr& slotImage() const noexcept { return _slotImages[0]; }
    const engine::text::TextFieldPtr& slotText() const noexcept { return _slotTexts[0]; }

private:
    engine::text::TextFieldPtr _title;
    std::array<engine::text::TextFieldPtr, 3> _typeTexts;
    ColonySlots::Images _slotImages;
    ColonySlots::Texts _slotTexts;
};

}  // namespace tavimore::display::game::ui::popups
