#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PulseDotImage.h"
#include "tavimore/display/game/ui/diplomacy/components/DiplomacyDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::game::ui::diplomacy {

// The diplomacy panel on the left edge: up to five relation slots of the
// viewed player's reputation track, the propose button with the free
// ambassadors, the reveal button and the collapse and expand buttons. It
// shows only what it is told; its one event asks to propose relations.
// The title and the slots draw from one batch (additive, then normal),
// rebuilt only when a slot changes; plate, buttons and dots draw live.
// Collapsed, only the plate and the show button are drawn.
class DiplomacyTrackDisplay : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(DiplomacyTrackDisplay)
public:
    static constexpr std::string_view POLYGON_DATA =
        "400.767,110.902 344.093,110.902 338.008,123.070 291.990,123.070 282.549,104.188 240.724,104.188 "
        "232.768,120.100 192.624,120.100 187.624,110.101 124.624,110.101 120.667,102.188 9.125,102.188 "
        "9.125,17.962 129.483,17.962 133.499,9.930 399.393,10.039 404.875,19.422 404.875,33.027 399.159,36.885 "
        "399.159,83.646 404.875,87.504 404.875,103.690";
    static constexpr const char* PROPOSE_TRIGGERED_EVENT = "proposeTriggeredDiplomacyTrackDisplayEvent";
    static constexpr int32_t MAX_DISPLAYS = 5;
    static constexpr int32_t AMBASSADOR_ICONS = 3;

    DiplomacyTrackDisplay(const engine::assets::AssetStore& assets, const tavimore::locale::LocaleService& texts);
    ~DiplomacyTrackDisplay() override;

    bool hidden() const noexcept { return _hidden; }
    void setHidden(bool value) noexcept { _hidden = value; }
    // True while a holder draws the window, the glows and the contents
    // merged with other panels'; the panel then draws only its buttons.
    bool mergedByHolder() const noexcept { return _mergedByHolder; }
    void setMergedByHolder(bool value) noexcept { _mergedByHolder = value; }
    const std::shared_ptr<tavimore::display::components::PanelButton>& hideButton() const noexcept {
        return _hideButton;
    }
    const std::shared_ptr<tavimore::display::components::PanelButton>& showButton() const noexcept {
        return _showButton;
    }
    const std::shared_ptr<tavimore::display::components::PanelButton>& revealButton() const noexcept {
        return _revealButton;
    }
    const std::shared_ptr<tavimore::display::components::PanelButton>& proposeButton() const noexcept {
        return _proposeButton;
    }
    const tavimore::display::components::GlowPanelPtr& backgroundDisplay() const noexcept { return _background; }

    void setFreeAmbassadorCount(int32_t n);
    bool revealButtonEnabled() const noexcept;
    void setRevealButtonEnabled(bool value);
    bool proposeButtonEnabled() const noexcept;
    void setProposeButtonEnabled(bool value);

    // Appends a slot; "maximum of 5 displays are supported" for a sixth.
    void addDiplomacyDisplay(bool vpOutline, bool ambassadorOutline, bool reputationVisible = false,
                             const std::shared_ptr<tavimore::model::Species>& ambassador = nullptr);
    // A range error outside the slots; an argument error on a slot without a reputation tile.
    void setDiplomacyDisplayVPAt(int32_t index, int32_t vp = -1);
    void removeAllDiplomacyDisplays();
    int32_t diplomacyDisplayCount() const noexcept { return static_cast<int32_t>(_displays.size()); }
    const std::shared_ptr<components::DiplomacyDisplay>& diplomacyDisplayAt(int32_t index) const;

    const std::shared_ptr<engine::displaylist::Image>& ambassadorIcon(int32_t i) const;
    const std::shared_ptr<tavimore::display::components::PulseDotImage>& dotImage(int32_t i) const;
    const std::shared_ptr<engine::text::TextField>& titleTextField() const noexcept { return _title; }

    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;
    void onChildContentsInvalidated(engine::notice::Notice& notice) override;

private:
    const engine::assets::AssetStore* _assets;
    tavimore::display::components::GlowPanelPtr _background;
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<tavimore::display::components::PanelButton> _revealButton;
    std::shared_ptr<tavimore::display::components::PanelButton> _proposeButton;
    std::array<std::shared_ptr<engine::displaylist::Image>, AMBASSADOR_ICONS> _ambassadors;
    std::shared_ptr<tavimore::display::components::PanelButton> _hideButton;
    std::shared_ptr<tavimore::display::components::PanelButton> _showButton;
    std::array<std::shared_ptr<tavimore::display::components::PulseDotImage>, 2> _dots;
    std::vector<std::shared_ptr<components::DiplomacyDisplay>> _displays;
    bool _hidden = false;
    bool _mergedByHolder = false;
};

}  // namespace tavimore::display::game::ui::diplomacy
