#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/text/BitmapFont.h"
#include "runtime/Value.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/game/ui/actions/ActionDisplay.h"
#include "tavimore/display/game/ui/actions/buttons/ButtonActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/sliders/SliderActionDisplay.h"
#include "tavimore/display/game/ui/actions/sliders/SliderBackgroundDisplay.h"
#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"
#include "tavimore/model/Species.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::display::game::ui::actions::sliders {
class SliderDragNotice;
}

namespace tavimore::display::game::ui::actions {

// The strip at the bottom right of the game screen through which the player
// acts: a fixed 500 × 32 box holding items laid out from its right end
// leftwards (the last one added rightmost), 16 apart and 8 from the end, and
// left of them the end-turn or pass slider. It is a passive view: the
// action-bar controller fills it through the factories, slides it by
// `stretch` (1 in place, 0 every item parked at x 550) and hears
// ACTION_TRIGGERED_EVENT (ActionTriggeredNotice) with the name, an action id,
// of each item triggered.
//
// Everything it shows is one batch in two groups, the normal-blended quads
// of all items, then their additive ones; items bring their own prepared
// batches. Layout and batching wait for the next frame (or a drawing).
//
// The slider: while its knob is dragged the items vanish and the slider's
// track (made at the first layout after the slider is set, as wide as the
// whole content, its arrows scrolling endlessly on the bar's clock) shows
// under the knob, which follows the touch between its rest place and the
// right stop, the track's x + width − 100. A release less than 15 short of
// the stop triggers the slider; any release puts it back in place.
//
// The asset store, locale service and clock must outlive the bar.
class ActionBarDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(ActionBarDisplay)
public:
    static constexpr const char* ACTION_TRIGGERED_EVENT = "actionTriggeredEventActionBarDisplay";
    static constexpr double WIDTH = 500;
    static constexpr double HEIGHT = 32;
    static constexpr double OFFSET_X = 16;
    static constexpr double RIGHT_END_MARGIN = 8;
    static constexpr double HIDDEN_X = WIDTH + 50;
    // A slider released nearer its right stop than this triggers.
    static constexpr double TRIGGER_DISTANCE = 15;

    ActionBarDisplay(engine::assets::AssetStore& assets, locale::LocaleService& locale,
                     engine::animation::AnimationClock& clock = engine::animation::AnimationClock::main());
    ~ActionBarDisplay() override;

    // Item factories: new items, named with their action id, not added yet.
    // Argument errors name a texture or font the store lacks; counts outside
    // an item kind's range are that kind's argument errors.
    std::shared_ptr<standard::StandardActionDisplay> createExploreActionDisplay(int32_t hexCount) const;
    std::shared_ptr<standard::StandardActionDisplay> createInfluenceActionDisplay(int32_t hexCount) const;
    std::shared_ptr<standard::StandardActionDisplay> createResearchActionDisplay(int32_t researchCount) const;
    std::shared_ptr<standard::StandardActionDisplay> createUpgradeActionDisplay(int32_t upgradeCount) const;
    std::shared_ptr<standard::StandardActionDisplay> createBuildActionDisplay(int32_t buildCount) const;
    std::shared_ptr<standard::StandardActionDisplay> createMoveActionDisplay(int32_t moveCount) const;
    std::shared_ptr<buttons::ButtonActionDisplay> createAcceptActionDisplay() const;
    std::shared_ptr<buttons::ButtonActionDisplay> createCancelActionDisplay() const;
    std::shared_ptr<buttons::ButtonActionDisplay> createBackActionDisplay() const;
    std::shared_ptr<sliders::SliderActionDisplay> createEndTurnSliderDisplay() const;
    std::shared_ptr<sliders::SliderActionDisplay> createPassSliderDisplay() const;
    // A given species adds its symbol on the species colour left of the
    // text (the basic row: otherSpecies right of it).
    std::shared_ptr<info::InfoActionDisplay> createBasicInfoDisplay(
        const std::string& text, const model::SpeciesPtr& species = nullptr,
        const model::SpeciesPtr& otherSpecies = nullptr) const;
    std::shared_ptr<info::InfoActionDisplay> createExploreInfoDisplay(const std::string& text, int32_t hexCount,
                                                                      const model::SpeciesPtr& species = nullptr) const;
    // Named infId: "influenceInfo", "influenceInfoRemove" or "influenceInfoAdd".
    std::shared_ptr<info::InfoActionDisplay> createInfluenceInfoDisplay(
        const std::string& infId, const std::string& text, int32_t hexCount,
        const model::SpeciesPtr& species = nullptr) const;
    std::shared_ptr<info::InfoActionDisplay> createResearchInfoDisplay(
        const std::string& text, int32_t researchCount, const model::SpeciesPtr& species = nullptr) const;
    std::shared_ptr<info::InfoActionDisplay> createUpgradeInfoDisplay(const std::string& text, int32_t upgradeCount,
                                                                      const model::SpeciesPtr& species = nullptr) const;
    std::shared_ptr<info::InfoActionDisplay> createBuildInfoDisplay(const std::string& text, int32_t buildCount,
                                                                    const model::SpeciesPtr& species = nullptr) const;
    std::shared_ptr<info::InfoActionDisplay> createMoveInfoDisplay(const std::string& text, int32_t moveCount,
                                                                   const model::SpeciesPtr& species = nullptr) const;

    // Texts of the "action_bar_ui" bundle for the info rows.
    std::string createExploreInfoText() const;
    std::string createBuildInfoText() const;
    std::string createInfluenceInfoText(int32_t sectorCount, int32_t colonyShipCount) const;
    std::string createInfluenceRemoveInfoText(int32_t sectorCount) const;
    std::string createInfluenceAddInfoText(int32_t sectorCount, int32_t colonyShipCount) const;
    std::string createMoveInfoText() const;
    std::string createResearchInfoText(int32_t researchCount) const;
    std::string createUpgradeInfoText(int32_t upgradeCount) const;
    std::string createTradeInfoText() const;
    std::string createUpkeepTradeInfoText() const;
    std::string createUpkeepTradeOrLoseInfoText() const;

    // The item becomes the rightmost (index 0) and the bar's first child; an
    // item held already moves there. An argument error for null.
    void addActionDisplay(ActionDisplayPtr display);
    // Out of the list and the bar (the slider or its track too), disposed when asked.
    void removeDisplay(ActionDisplay& display, bool dispose = false);
    // Every item and child, the slider and its track included, which the bar
    // then forgets.
    void removeAllDisplays(bool dispose = false);
    int32_t actionDisplayCount() const noexcept { return static_cast<int32_t>(_items.size()); }
    // 0 is the rightmost; a range error outside the list.
    const ActionDisplayPtr& getActionDisplayAt(int32_t index) const;

    const std::shared_ptr<sliders::SliderActionDisplay>& sliderDisplay() const noexcept { return _slider; }
    // Replacing a slider disposes the old one and its track (its scrolling stops).
    void setSliderDisplay(std::shared_ptr<sliders::SliderActionDisplay> slider);
    // The slider's track, or null before the first layout with a slider.
    const std::shared_ptr<sliders::SliderBackgroundDisplay>& sliderBackground() const noexcept { return _track; }
    bool sliderDragged() const noexcept { return _dragged; }
    // Where a dragged knob stops on the right (NaN without a track).
    double sliderRightStop() const noexcept;

    double stretch() const noexcept { return _stretch; }
    void setStretch(double value);

    // Lays out now when the layout waits.
    void validateLayout();

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // The track first while the knob is dragged, then the bar's batch.
    void render(engine::render::RenderState& state, double parentAlpha) override;
    // Stops the track's scrolling, then disposes everything the base does.
    void dispose() override;

protected:
    void batchContents(components::MultiQuadBatch& batch) override;
    void onAddedToParent(engine::notice::Notice& notice) override;
    void onRemovedFromParent(engine::notice::Notice& notice) override;
    void onChildContentsInvalidated(engine::notice::Notice& notice) override;

private:
    engine::texture::TexturePtr texture(const std::string& name) const;
    const engine::text::BitmapFontPtr& font(const char* name) const;
    std::string text(std::string_view key, const std::vector<runtime::Value>& parameters = {}) const;
    std::shared_ptr<buttons::ButtonActionDisplay> button(std::string_view id, const char* icon) const;
    std::shared_ptr<sliders::SliderActionDisplay> slider(std::string_view id, std::string_view label) const;
    // The species symbol pair's textures and colour (none without a species).
    struct SpeciesLook {
        engine::texture::TexturePtr background;
        engine::texture::TexturePtr symbol;
        uint32_t color = 0;
    };
    SpeciesLook speciesLook(const model::SpeciesPtr& species) const;

    void layout();
    void invalidateLayout();
    void createTrack(double width);
    void dropTrack();
    void releaseSlider(bool dispose);
    bool fromTrack(const engine::notice::Notice& notice) const;
    void onSliderDragged(sliders::SliderDragNotice& notice);
    void onSliderDragFinished();
    void listenTo(ActionDisplay& item);
    void stopListeningTo(const ActionDisplay& item);

    engine::assets::AssetStore* _assets;
    locale::LocaleService* _locale;
    engine::animation::AnimationClock* _clock;
    std::vector<ActionDisplayPtr> _items;
    std::shared_ptr<sliders::SliderActionDisplay> _slider;
    std::shared_ptr<sliders::SliderBackgroundDisplay> _track;
    ListenerId _draggedListener = 0;
    ListenerId _dragFinishedListener = 0;
    // The items whose "triggered" the bar hears, in the order they came.
    std::vector<std::pair<ActionDisplay*, ListenerId>> _triggerListeners;
    double _stretch = 1;
    bool _layoutValid = false;
    bool _dragged = false;
};

using ActionBarDisplayPtr = std::shared_ptr<ActionBarDisplay>;

}  // namespace tavimore::display::game::ui::actions
