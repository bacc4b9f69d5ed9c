#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/components/GlowFrameAmbassadorButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ResourceButtonsDisplay.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::game::ui::popups {

// The proposal of an ambassador exchange, in two steps: pick the partner
// among one ambassador button per possible partner, then the resource whose
// production rises on the group of resource buttons that the host puts in
// that partner's place. Passive: the host changes the step; taps are events
// (not bubbling): AMBASSADOR_TRIGGERED_EVENT with the button's position in
// the order added, RESOURCE_TYPE_TRIGGERED_EVENT with a record of the
// `resourceType` and the group's `ambassadorIndex`. Buttons added are laid
// out once, at the next drawing.
//
// Up to ONE_ROW_MAX ambassadors stand in one row. More stand in two rows,
// the first the longer, each row centred: one row of five would be wider
// than the design width and be drawn at half size beside the diplomacy
// track, while two rows keep the cards near the size of the other popups'.
class StartDiplomacyPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(StartDiplomacyPopupDisplay)
public:
    // The height of one row; getHeight adds the second.
    static constexpr double HEIGHT = 320;
    static constexpr double HORIZONTAL_MARGIN = 30;
    static constexpr double AMBASSADOR_WIDTH = 180;
    static constexpr double HORIZONTAL_SPACING = 20;
    static constexpr double MIN_WIDTH = 420;
    static constexpr double BUTTONS_TOP = 84;
    static constexpr double AMBASSADOR_HEIGHT = 200;
    static constexpr double VERTICAL_SPACING = 20;
    static constexpr int32_t ONE_ROW_MAX = 3;
    static constexpr const char* AMBASSADOR_TRIGGERED_EVENT = "ambassadorTriggeredStartDiplomacyPopupDisplayEvent";
    static constexpr const char* RESOURCE_TYPE_TRIGGERED_EVENT =
        "resourceTypeTriggeredStartDiplomacyPopupDisplayEvent";

    // Content of getWidth(ambassadorCount) × getHeight(ambassadorCount).
    // Argument errors for a null store or locale service.
    StartDiplomacyPopupDisplay(int32_t ambassadorCount, std::shared_ptr<engine::assets::AssetStore> assets,
                               std::shared_ptr<const locale::LocaleService> texts);

    // The ambassadors in the first row: all up to ONE_ROW_MAX, else the
    // larger half.
    static int32_t firstRowCount(int32_t ambassadorCount) noexcept;
    // 2 × 30 + 180c + 20(c − 1) for c ambassadors in the first row, at
    // least 420.
    static double getWidth(int32_t ambassadorCount) noexcept;
    // HEIGHT, and 200 + 20 more for a second row.
    static double getHeight(int32_t ambassadorCount) noexcept;

    void addAmbassador(const std::string& name, const model::Species& species);
    // Visible: that ambassador's button hidden and its group shown, else the
    // reverse; the group's buttons enabled as told either way. An index
    // outside the buttons is the range error "no ambassador at index <i>".
    void setResourceButtonsVisible(int32_t index, bool visible, bool moneyEnabled, bool scienceEnabled,
                                   bool materialsEnabled);
    void showStep1Description();
    void showStep2Description();

    void render(engine::render::RenderState& state, double parentAlpha) override;

    double contentWidth() const noexcept { return _width; }
    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const engine::text::TextFieldPtr& subtitleText() const noexcept { return _subtitle; }
    const std::vector<std::shared_ptr<components::GlowFrameAmbassadorButton>>& ambassadorButtons() const noexcept {
        return _ambassadors;
    }
    const std::vector<std::shared_ptr<ResourceButtonsDisplay>>& resourceButtons() const noexcept { return _groups; }
    bool layoutValid() const noexcept { return _layoutValid; }

private:
    void layout();

    double _width;
    std::shared_ptr<const locale::LocaleService> _texts;
    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _subtitle;
    std::vector<std::shared_ptr<components::GlowFrameAmbassadorButton>> _ambassadors;
    std::vector<std::shared_ptr<ResourceButtonsDisplay>> _groups;
    bool _layoutValid = true;
};

}  // namespace tavimore::display::game::ui::popups
