#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/components/NewRoundAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ProductionTrackRow.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
class Species;
}

namespace tavimore::display::game::ui::popups {

// Production lowered for lost ambassadors: a centred row of the lost
// ambassadors' cards (dimmed once used) over a track row per resource
// type. Cards are laid out once, at the next drawing after an add. Passive
// as its population sibling; each press is an event (not bubbling) with the
// row's ResourceType.
class RemoveAmbassadorsPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(RemoveAmbassadorsPopupDisplay)
public:
    static constexpr double WIDTH = 550;
    static constexpr double HEIGHT = 420;
    static constexpr double ROW_PITCH = 48;
    static constexpr double ROWS_BOTTOM_INSET = 30;
    static constexpr double AVATARS_TOP = 78;
    static constexpr double AVATAR_SPACING = 10;
    static constexpr double USED_ALPHA = 0.4;
    static constexpr const char* PLUS_TRIGGERED_EVENT = "plusRemoveAmbassadorsPopupDisplayEvent";
    static constexpr const char* MINUS_TRIGGERED_EVENT = "minusRemoveAmbassadorsPopupDisplayEvent";

    // Argument errors for a null store or locale service.
    RemoveAmbassadorsPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                  std::shared_ptr<const locale::LocaleService> texts);

    void setupProductionLevel(const model::ResourceType& type, int32_t level, int32_t value);
    void setResourceProductionLevel(const model::ResourceType& type, int32_t level, bool minusEnabled,
                                    bool plusEnabled);
    void addAmbassador(const std::string& playerName, const model::Species& species);
    // Alpha 1 enabled, else 0.4; an index outside the cards is the range
    // error of the list.
    void setAmbassadorEnabled(int32_t index, bool enabled);

    void render(engine::render::RenderState& state, double parentAlpha) override;

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const engine::text::TextFieldPtr& subtitleText() const noexcept { return _subtitle; }
    ProductionTrackRow& row(const model::ResourceType& type) const;
    const std::vector<std::shared_ptr<components::NewRoundAvatarDisplay>>& avatars() const noexcept {
        return _avatars;
    }
    bool avatarLayoutValid() const noexcept { return _avatarsValid; }

private:
    void layoutAvatars();

    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _subtitle;
    std::array<std::shared_ptr<ProductionTrackRow>, 3> _rows;
    std::vector<std::shared_ptr<components::NewRoundAvatarDisplay>> _avatars;
    bool _avatarsValid = true;
};

}  // namespace tavimore::display::game::ui::popups
