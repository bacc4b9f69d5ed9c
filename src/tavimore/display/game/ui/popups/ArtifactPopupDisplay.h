#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/displaylist/Sprite.h"
#include "engine/text/TextField.h"
#include "tavimore/display/components/HighlightedImage.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::ui::popups {

// "Receive resources": the artifacts' resources spread over Money, Science
// and Materials, one column per type with a plus button, the plate with
// the type's resources and a minus button. Passive: the host keeps the
// tally, enables the buttons and writes the counts; every press is an
// event (not bubbling) with the column's ResourceType.
class ArtifactPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(ArtifactPopupDisplay)
public:
    static constexpr double WIDTH = 420;
    static constexpr double HEIGHT = 240;
    static constexpr double COLUMNS_TOP = 90;
    static constexpr double COLUMN_SPACING = 60;
    static constexpr double COLUMNS_SHIFT = 6;
    static constexpr double BUTTON_GAP = 4;
    static constexpr double PLATE_SCALE = 1.3;
    static constexpr const char* PLUS_TRIGGERED_EVENT = "plusTriggeredArtifactPopupDisplayEvent";
    static constexpr const char* MINUS_TRIGGERED_EVENT = "minusTriggeredArtifactPopupDisplayEvent";

    // Argument errors for a null store or locale service.
    ArtifactPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                         std::shared_ptr<const locale::LocaleService> texts);

    void setResourceCount(const model::ResourceType& type, int32_t count);
    void setPlusButtonEnabled(const model::ResourceType& type, bool enabled);
    void setMinusButtonEnabled(const model::ResourceType& type, bool enabled);
    // "(used/maximum used)" in the description.
    void setArtifactCount(int32_t used, int32_t maximum);

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const engine::text::TextFieldPtr& descriptionText() const noexcept { return _description; }
    // By ResourceType index.
    const std::array<std::shared_ptr<components::PanelButton>, 3>& plusButtons() const noexcept { return _plus; }
    const std::array<std::shared_ptr<components::PanelButton>, 3>& minusButtons() const noexcept { return _minus; }
    const std::array<engine::text::TextFieldPtr, 3>& countTexts() const noexcept { return _counts; }
    const std::array<std::shared_ptr<components::HighlightedImage>, 3>& plates() const noexcept { return _plates; }
    const std::array<std::shared_ptr<engine::displaylist::Sprite>, 3>& columns() const noexcept { return _columns; }

private:
    std::shared_ptr<const locale::LocaleService> _texts;
    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _description;
    std::array<std::shared_ptr<components::PanelButton>, 3> _plus;
    std::array<std::shared_ptr<components::PanelButton>, 3> _minus;
    std::array<engine::text::TextFieldPtr, 3> _counts;
    std::array<std::shared_ptr<components::HighlightedImage>, 3> _plates;
    std::array<std::shared_ptr<engine::displaylist::Sprite>, 3> _columns;
};

}  // namespace tavimore::display::game::ui::popups
