#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ResourceSprite.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::ui::popups {

// The current player's trade window: its three stocks on input tiles at the
// left, the amount to give on the centre tile between a plus and a minus
// button, and two output tiles at the right for the two other resources.
// Lines with arrows lead from the chosen input through the centre to the
// chosen output. Passive: the host keeps the types and the amount, steps
// it, enables the buttons and writes every number back; each tap is an
// event (not bubbling) whose data is the tapped tile's ResourceType, or
// undefined for plus and minus.
class ExchangeResourcesPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(ExchangeResourcesPopupDisplay)
public:
    static constexpr double WIDTH = 540;
    static constexpr double HEIGHT = 300;
    static constexpr double LEFT_MARGIN = 50;
    static constexpr double RIGHT_MARGIN = 50;
    static constexpr double CENTRE_Y = 150;
    static constexpr double SPACING = 20;
    static constexpr double STUB_LENGTH = 34;
    static constexpr double DIM_ALPHA = 0.35;
    static constexpr const char* INPUT_RESOURCE_TRIGGERED_EVENT =
        "inputResourceTriggeredExchangeResourcesPopupDisplayEvent";
    static constexpr const char* OUTPUT_RESOURCE_TRIGGERED_EVENT =
        "outputResourceTriggeredExchangeResourcesPopupDisplayEvent";
    static constexpr const char* PLUS_TRIGGERED_EVENT = "plusTriggeredExchangeResourcesPopupDisplayEvent";
    static constexpr const char* MINUS_TRIGGERED_EVENT = "minusTriggeredExchangeResourcesPopupDisplayEvent";

    // Argument errors for a null store or locale service.
    ExchangeResourcesPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                  std::shared_ptr<const locale::LocaleService> texts);

    // The subtitle: `from` units of one resource for 1 of another (`to` is not shown).
    void setExchangeRatio(int32_t from, int32_t to);
    void setPlusEnabled(bool enabled);
    void setMinusEnabled(bool enabled);
    void setInputCount(const model::ResourceType& type, int32_t count);
    void setCurrentCount(int32_t count);
    // The same number on both output tiles.
    void setOutputCount(int32_t count);
    // Highlights the input and output and assigns the two other types to the
    // output slots in declared order; an output equal to the input
    // highlights no slot.
    void setExchangeResourceTypes(const model::ResourceType& inputType, const model::ResourceType& outputType);

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const engine::text::TextFieldPtr& subtitleText() const noexcept { return _subtitle; }
    // By ResourceType index.
    const std::array<std::shared_ptr<components::PanelButton>, 3>& inputButtons() const noexcept { return _inputs; }
    const std::array<ResourceSpritePtr, 3>& inputTiles() const noexcept { return _inputTiles; }
    const std::array<std::shared_ptr<engine::displaylist::Sprite>, 3>& inputConnections() const noexcept {
        return _inputPaths;
    }
    const std::array<engine::displaylist::ImagePtr, 3>& inputArrows() const noexcept { return _inputArrows; }
    // Slot 0 upper, 1 lower.
    const std::array<std::shared_ptr<components::PanelButton>, 2>& outputButtons() const noexcept { return _outputs; }
    const std::array<ResourceSpritePtr, 2>& outputTiles() const noexcept { return _outputTiles; }
    const std::array<std::shared_ptr<engine::displaylist::Sprite>, 2>& outputConnections() const noexcept {
        return _outputPaths;
    }
    const std::array<engine::displaylist::ImagePtr, 2>& outputArrows() const noexcept { return _outputArrows; }
    const ResourceSpritePtr& centreTile() const noexcept { return _centre; }
    const std::shared_ptr<components::PanelButton>& plusButton() const noexcept { return _plus; }
    const std::shared_ptr<components::PanelButton>& minusButton() const noexcept { return _minus; }

private:
    void createComponents();

    std::shared_ptr<const locale::LocaleService> _texts;
    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _subtitle;
    std::array<std::shared_ptr<components::PanelButton>, 3> _inputs;
    std::array<ResourceSpritePtr, 3> _inputTiles;
    std::array<std::shared_ptr<engine::displaylist::Sprite>, 3> _inputPaths;
    std::array<engine::displaylist::ImagePtr, 3> _inputArrows;
    std::array<std::shared_ptr<components::PanelButton>, 2> _outputs;
    std::array<ResourceSpritePtr, 2> _outputTiles;
    std::array<std::shared_ptr<engine::displaylist::Sprite>, 2> _outputPaths;
    std::array<engine::displaylist::ImagePtr, 2> _outputArrows;
    std::array<engine::notice::NoticeDispatcher::ListenerId, 2> _outputListeners{};
    ResourceSpritePtr _centre;
    std::shared_ptr<components::PanelButton> _plus;
    std::shared_ptr<components::PanelButton> _minus;
};

}  // namespace tavimore::display::game::ui::popups
