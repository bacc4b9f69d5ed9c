/*
 * Builds, arranges and draws the items of an action bar, with an optional slider that is dragged
 * along a track. The factories only create and name displays; addActionDisplay() and
 * setSliderDisplay() put them into the bar. Changes to items, slider or stretch just mark layout
 * and contents as invalid, and the positions are worked out on the next draw or drag. A trigger of
 * an item or of the slider is sent on as one notice that carries the display's name, so the names
 * given by the factories are what listeners tell actions apart by. The track exists only together
 * with a slider: layout() creates it, releaseSlider() drops it, and render() draws it outside the
 * batch during a drag.
 */
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/actions/ActionBarConstants.h"
#include "tavimore/display/game/ui/actions/ActionTriggeredNotice.h"
#include "tavimore/display/game/ui/actions/buttons/ButtonActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/BuildInfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/ExploreInfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/ExtraUpgradeInfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/InfluenceInfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/MoveInfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/ResearchInfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/info/UpgradeInfoActionDisplay.h"
#include "tavimore/display/game/ui/actions/sliders/SliderActionDisplay.h"
#include "tavimore/display/game/ui/actions/sliders/SliderBackgroundDisplay.h"
#include "tavimore/display/game/ui/actions/sliders/SliderDragNotice.h"
#include "tavimore/display/game/ui/actions/standard/BuildActionDisplay.h"
#include "tavimore/display/game/ui/actions/standard/ExploreActionDisplay.h"
#include "tavimore/display/game/ui/actions/standard/ExtraUpgradeActionDisplay.h"
#include "tavimore/display/game/ui/actions/standard/InfluenceActionDisplay.h"
#include "tavimore/display/game/ui/actions/standard/MoveActionDisplay.h"
#include "tavimore/display/game/ui/actions/standard/ResearchActionDisplay.h"
#include "tavimore/display/game/ui/actions/standard/UpgradeActionDisplay.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::actions {

ORVIK_DEFINE_CLASS(ActionBarDisplay, "com.veltrane.display.game.ui.actions::ActionBarDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using components::MultiQuadBatchIndex;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using K = ActionBarConstants;
using sliders::SliderActionDisplay;
using sliders::SliderBackgroundDisplay;

namespace {

constexpr const char* kItemBackground = "ui/actions/action";
constexpr const char* kSliderBackground = "ui/actions/end_turn_empty";
constexpr const char* kSliderPressedBackground = "ui/actions/end_turn_full";
constexpr const char* kTrackBackground = "ui/actions/end_turn_background";
constexpr const char* kTrackArrows = "ui/actions/end_turn_arrows";
constexpr const char* kSymbols = "ui/actions/symbols/";
constexpr const char* kSpeciesBackground = "ui/species/symbol_background";
constexpr const char* kSpeciesSymbols = "ui/species/symbols/";
constexpr const char* kTagFont = "hero_glow_9pt";
constexpr const char* kTextFont = "hero_11pt";
// The knob's background ends this far before the track's when at the stop.
constexpr double kStopInset = SliderBackgroundDisplay::RIGHT_BACKGROUND_MARGIN + SliderActionDisplay::WIDTH -
                              (SliderActionDisplay::SLIDER_RIGHT_MARGIN - ActionDisplay::RIGHT_MARGIN);

// Blends from a at s = 0 to b at s = 1; s is not clamped, so values outside that range
// extrapolate. For s = 0.25, a = 100 and b = 500 the result is 75 + 125 = 200. Equal ends return a
// itself, free of rounding.
double lerp(double s, double a, double b) {
    return a == b ? a : (1 - s) * a + s * b;
}

// Sets the name and hands the same pointer back with its concrete type, so a factory can create,
// name and return in one expression. listenTo() later reads this name for the notice it sends.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> item, std::string_view name) {
    item->setName(std::string(name));
    return item;
}

}  // namespace

// The three services are kept as plain pointers and not owned. They must outlive the bar: the
// factories look things up through two of them, and the destructor may still use the clock.
ActionBarDisplay::ActionBarDisplay(engine::assets::AssetStore& assets, locale::LocaleService& locale,
                                   engine::animation::AnimationClock& clock)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true),
                                            MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)}),
      _assets(&assets),
      _locale(&locale),
      _clock(&clock) {}

// The clock and the items can live longer than the bar. The track's tween is taken off the clock
// here, and the trigger listeners are removed because their callbacks capture this bar. The
// children are still held at this point, as members and base class are destroyed only after this
// body.
ActionBarDisplay::~ActionBarDisplay() {
    if (_track) {
        _clock->removeTweens(_track.get());
    }
    for (const auto& [item, id] : _triggerListeners) {
        item->removeNoticeListener(id);
    }
}

// Factories.

engine::texture::TexturePtr ActionBarDisplay::texture(const std::string& name) const {
    engine::texture::TexturePtr t = _assets->texture(name);
    if (!t) {
        throw runtime::error::ArgumentError("no texture named " + name);
    }
    return t;
}

const engine::text::BitmapFontPtr& ActionBarDisplay::font(const char* name) const {
    return _assets->font(name);
}

// Looks the key up in the action bar's own bundle, so callers pass only the key and the values for
// the message.
std::string ActionBarDisplay::text(std::string_view key, const std::vector<runtime::Value>& parameters) const {
    return _locale->getString(K::ACTION_BAR_UI_BUNDLE, key, parameters);
}

// The second symbol is passed only for more than one hex: a count of 1 gives exploreA alone, 2 or
// more give exploreA and exploreB. The influence and research factories follow the same pattern.
std::shared_ptr<standard::StandardActionDisplay> ActionBarDisplay::createExploreActionDisplay(int32_t hexCount) const {
    return named(std::make_shared<standard::ExploreActionDisplay>(
                     text(K::EXPLORE_ACTION_TAG), font(kTagFont), texture(kItemBackground),
                     texture(std::string(kSymbols) + "exploreA"),
                     hexCount > 1 ? texture(std::string(kSymbols) + "exploreB") : nullptr),
                 K::EXPLORE_ID);
}

std::shared_ptr<standard::StandardActionDisplay> ActionBarDisplay::createInfluenceActionDisplay(
    int32_t hexCount) const {
    return named(std::make_shared<standard::InfluenceActionDisplay>(
                     text(K::INFLUENCE_ACTION_TAG), font(kTagFont), texture(kItemBackground),
                     texture(std::string(kSymbols) + "influenceA"),
                     hexCount > 1 ? texture(std::string(kSymbols) + "influenceB") : nullptr),
                 K::INFLUENCE_ID);
}

std::shared_ptr<standard::StandardActionDisplay> ActionBarDisplay::createResearchActionDisplay(
    int32_t researchCount) const {
    return named(std::make_shared<standard::ResearchActionDisplay>(
                     text(K::RESEARCH_ACTION_TAG), font(kTagFont), texture(kItemBackground),
                     texture(std::string(kSymbols) + "researchA"),
                     researchCount > 1 ? texture(std::string(kSymbols) + "researchB") : nullptr),
                 K::RESEARCH_ID);
}

// Two classes cover the counts, each with a flag for its higher one: 1 is UpgradeActionDisplay
// with false, 2 the same with true, 3 is ExtraUpgradeActionDisplay with false, 4 or more the same
// with true. Both get UPGRADE_ID, so listeners need not know which class was chosen.
std::shared_ptr<standard::StandardActionDisplay> ActionBarDisplay::createUpgradeActionDisplay(
    int32_t upgradeCount) const {
    const std::string tag = text(K::UPGRADE_ACTION_TAG);
    engine::texture::TexturePtr symbol = texture(std::string(kSymbols) + "upgrade");
    if (upgradeCount <= 2) {
        return named(std::make_shared<standard::UpgradeActionDisplay>(tag, font(kTagFont), texture(kItemBackground),
                                                                      symbol, upgradeCount > 1),
                     K::UPGRADE_ID);
    }
    return named(std::make_shared<standard::ExtraUpgradeActionDisplay>(tag, font(kTagFont), texture(kItemBackground),
                                                                       symbol, upgradeCount > 3),
                 K::UPGRADE_ID);
}

std::shared_ptr<standard::StandardActionDisplay> ActionBarDisplay::createBuildActionDisplay(int32_t buildCount) const {
    return named(std::make_shared<standard::BuildActionDisplay>(text(K::BUILD_ACTION_TAG), font(kTagFont),
                                                                texture(kItemBackground),
                                                                texture(std::string(kSymbols) + "build"), buildCount),
                 K::BUILD_ID);
}

// Both symbols are passed whatever the count is; unlike in the explore factory, the display itself
// gets moveCount.
std::shared_ptr<standard::StandardActionDisplay> ActionBarDisplay::createMoveActionDisplay(int32_t moveCount) const {
    return named(std::make_shared<standard::MoveActionDisplay>(
                     text(K::MOVE_ACTION_TAG), font(kTagFont), texture(kItemBackground),
                     texture(std::string(kSymbols) + "moveA"), texture(std::string(kSymbols) + "moveB"), moveCount),
                 K::MOVE_ID);
}

// The icon is the last part of the texture name: "cancel" becomes "ui/actions/symbols/cancel". An
// icon without a texture throws in texture().
std::shared_ptr<buttons::ButtonActionDisplay> ActionBarDisplay::button(std::string_view id, const char* icon) const {
    return named(
        std::make_shared<buttons::ButtonActionDisplay>(texture(kItemBackground), texture(std::string(kSymbols) + icon)),
        id);
}

std::shared_ptr<buttons::ButtonActionDisplay> ActionBarDisplay::createAcceptActionDisplay() const {
    return button(K::ACCEPT_ID, "confirm");
}

std::shared_ptr<buttons::ButtonActionDisplay> ActionBarDisplay::createCancelActionDisplay() const {
    return button(K::CANCEL_ID, "cancel");
}

std::shared_ptr<buttons::ButtonActionDisplay> ActionBarDisplay::createBackActionDisplay() const {
    return button(K::BACK_ID, "back");
}

// The label is a bundle key, not finished text; it is translated here. The slider still has to be
// handed to setSliderDisplay(), as adding it like a normal item would give it neither a track nor
// drag handling.
std::shared_ptr<SliderActionDisplay> ActionBarDisplay::slider(std::string_view id, std::string_view label) const {
    return named(std::make_shared<SliderActionDisplay>(text(label), font(kTextFont), texture(kSliderBackground),
                                                       texture(kSliderPressedBackground)),
                 id);
}

std::shared_ptr<SliderActionDisplay> ActionBarDisplay::createEndTurnSliderDisplay() const {
    return slider(K::END_TURN_ID, K::END_TURN_LABEL);
}

std::shared_ptr<SliderActionDisplay> ActionBarDisplay::createPassSliderDisplay() const {
    return slider(K::PASS_ID, K::PASS_LABEL);
}

// A null species gives a look with null textures, which the info factories pass on as they are.
// The store is asked directly and not through texture(), so a null result for a species graphic
// does not throw here.
ActionBarDisplay::SpeciesLook ActionBarDisplay::speciesLook(const model::SpeciesPtr& species) const {
    if (!species) {
        return {};
    }
    return {_assets->texture(kSpeciesBackground), _assets->texture(kSpeciesSymbols + species->name), species->color};
}

// The parameter named text hides the text() lookup in this and the other info factories: callers
// pass the finished message, for example from one of the create...InfoText() methods.
std::shared_ptr<info::InfoActionDisplay> ActionBarDisplay::createBasicInfoDisplay(
    const std::string& text, const model::SpeciesPtr& species, const model::SpeciesPtr& otherSpecies) const {
    const SpeciesLook left = speciesLook(species);
    const SpeciesLook right = speciesLook(otherSpecies);
    // One background texture serves both sides, so it is needed as soon as either species is
    // given. With only otherSpecies set, the left symbol stays null and the right one is filled.
    engine::texture::TexturePtr background = species || otherSpecies ? _assets->texture(kSpeciesBackground) : nullptr;
    return named(std::make_shared<info::InfoActionDisplay>(text, font(kTextFont), texture(kItemBackground), background,
                                                           left.symbol, left.color, right.symbol, right.color),
                 K::BASIC_INFO_ID);
}

std::shared_ptr<info::InfoActionDisplay> ActionBarDisplay::createExploreInfoDisplay(
    const std::string& text, int32_t hexCount, const model::SpeciesPtr& species) const {
    const SpeciesLook look = speciesLook(species);
    return named(std::make_shared<info::ExploreInfoActionDisplay>(
                     text, font(kTextFont), texture(kItemBackground), texture(std::string(kSymbols) + "exploreA"),
                     hexCount > 1 ? texture(std::string(kSymbols) + "exploreB") : nullptr, look.background, look.symbol,
                     look.color),
                 K::EXPLORE_INFO_ID);
}

// The name comes from the caller, unlike in the other info factories, so that several influence
// infos in one bar can be told apart in the triggered notice.
std::shared_ptr<info::InfoActionDisplay> ActionBarDisplay::createInfluenceInfoDisplay(
    const std::string& infId, const std::string& text, int32_t hexCount, const model::SpeciesPtr& species) const {
    const SpeciesLook look = speciesLook(species);
    return named(std::make_shared<info::InfluenceInfoActionDisplay>(
                     text, font(kTextFont), texture(kItemBackground), texture(std::string(kSymbols) + "influenceA"),
                     hexCount > 1 ? texture(std::string(kSymbols) + "influenceB") : nullptr, look.background,
                     look.symbol, look.color),
                 infId);
}

std::shared_ptr<info::InfoActionDisplay> ActionBarDisplay::createResearchInfoDisplay(
    const std::string& text, int32_t researchCount, const model::SpeciesPtr& species) const {
    const SpeciesLook look = speciesLook(species);
    return named(std::make_shared<info::ResearchInfoActionDisplay>(
                     text, font(kTextFont), texture(kItemBackground), texture(std::string(kSymbols) + "researchA"),
                     researchCount > 1 ? texture(std::string(kSymbols) + "researchB") : nullptr, look.background,
                     look.symbol, look.color),
                 K::RESEARCH_INFO_ID);
}

// Splits the counts in the same way as createUpgradeActionDisplay(); the two must change together,
// or the info would no longer match its action.
std::shared_ptr<info::InfoActionDisplay> ActionBarDisplay::createUpgradeInfoDisplay(
    const std::string& text, int32_t upgradeCount, const model::SpeciesPtr& species) const {
    const SpeciesLook look = speciesLook(species);
    engine::texture::TexturePtr symbol = texture(std::string(kSymbols) + "upgrade");
    if (upgradeCount <= 2) {
        return named(std::make_shared<info::UpgradeInfoActionDisplay>(text, font(kTextFont), texture(kItemBackground),
                                                                      symbol, upgradeCount > 1, look.background,
                                                                      look.symbol, look.color),
                     K::UPGRADE_INFO_ID);
    }
    return named(std::make_shared<info::ExtraUpgradeInfoActionDisplay>(text, font(kTextFont), texture(kItemBackground),
                                                                       symbol, upgradeCount > 3, look.background,
                                                                       look.symbol, look.color),
                 K::UPGRADE_INFO_ID);
}

std::shared_ptr<info::InfoActionDisplay> ActionBarDisplay::createBuildInfoDisplay(
    const std::string& text, int32_t buildCount, const model::SpeciesPtr& species) const {
    const SpeciesLook look = speciesLook(species);
    return named(std::make_shared<info::BuildInfoActionDisplay>(text, font(kTextFont), texture(kItemBackground),
                                                                texture(std::string(kSymbols) + "build"), buildCount,
                                                                look.background, look.symbol, look.color),
                 K::BUILD_INFO_ID);
}

std::shared_ptr<info::InfoActionDisplay> ActionBarDisplay::createMoveInfoDisplay(
    const std::string& text, int32_t moveCount, const model::SpeciesPtr& species) const {
    const SpeciesLook look = speciesLook(species);
    return named(std::make_shared<info::MoveInfoActionDisplay>(
                     text, font(kTextFont), texture(kItemBackground), texture(std::string(kSymbols) + "moveA"),
                     texture(std::string(kSymbols) + "moveB"), moveCount, look.background, look.symbol, look.color),
                 K::MOVE_INFO_ID);
}

// Texts.

std::string ActionBarDisplay::createExploreInfoText() const {
    return text(K::EXPLORE_INFO_TEXT);
}

std::string ActionBarDisplay::createBuildInfoText() const {
    return text(K::BUILD_INFO_TEXT);
}

// The values go in with the sectors first and the colony ships second; the localized messages
// depend on this order.
std::string ActionBarDisplay::createInfluenceInfoText(int32_t sectorCount, int32_t colonyShipCount) const {
    return text(K::INFLUENCE_INFO_TEXT, {sectorCount, colonyShipCount});
}

std::string ActionBarDisplay::createInfluenceRemoveInfoText(int32_t sectorCount) const {
    return text(K::INFLUENCE_INFO_REMOVE_TEXT, {sectorCount});
}

std::string ActionBarDisplay::createInfluenceAddInfoText(int32_t sectorCount, int32_t colonyShipCount) const {
    return text(K::INFLUENCE_INFO_ADD_TEXT, {sectorCount, colonyShipCount});
}

std::string ActionBarDisplay::createMoveInfoText() const {
    return text(K::MOVE_INFO_TEXT);
}

// Only a count of exactly 1 takes the singular, so 0 uses the plural too. The count itself is not
// passed to the message.
std::string ActionBarDisplay::createResearchInfoText(int32_t researchCount) const {
    return text(researchCount == 1 ? K::RESEARCH_INFO_TEXT_SINGULAR : K::RESEARCH_INFO_TEXT_PLURAL);
}

std::string ActionBarDisplay::createUpgradeInfoText(int32_t upgradeCount) const {
    return text(K::UPGRADE_INFO_TEXT, {upgradeCount});
}

std::string ActionBarDisplay::createTradeInfoText() const {
    return text(K::TRADE_INFO_TEXT);
}

std::string ActionBarDisplay::createUpkeepTradeInfoText() const {
    return text(K::TRADE_UPKEEP_INFO_TEXT);
}

std::string ActionBarDisplay::createUpkeepTradeOrLoseInfoText() const {
    return text(K::TRADE_UPKEEP_LOSE_INFO_TEXT);
}

// Items.

void ActionBarDisplay::addActionDisplay(ActionDisplayPtr display) {
    if (!display) {
        throw runtime::error::ArgumentError("display must not be null");
    }
    // A display that is already in the bar is taken out of the list first, so adding it again
    // moves it to the front; a second entry would make layout() reserve its width twice.
    _items.erase(std::remove(_items.begin(), _items.end(), display), _items.end());
    _items.insert(_items.begin(), display);
    addChildAt(display, 0);
    invalidateLayout();
    invalidateContents();
}

// Also accepts the slider and the track, which are not in _items and have their own cleanup.
// Removing the track alone lasts only until the next layout, which creates a new one while a
// slider is set. The dispose flag has no effect on the track, as dropTrack() disposes it in any
// case.
void ActionBarDisplay::removeDisplay(ActionDisplay& display, bool dispose) {
    if (&display == _slider.get()) {
        releaseSlider(dispose);
    } else if (&display == _track.get()) {
        dropTrack();
    } else {
        // Held through its removal, which may drop the bar's last reference.
        auto it =
            std::find_if(_items.begin(), _items.end(), [&](const ActionDisplayPtr& i) { return i.get() == &display; });
        ActionDisplayPtr held = it != _items.end() ? *it : nullptr;
        if (it != _items.end()) {
            _items.erase(it);
        }
        // A display that is no child of this bar is left where it is, but it is still disposed if
        // asked for.
        if (display.parent() == this) {
            held = std::static_pointer_cast<ActionDisplay>(removeChild(&display));
        }
        if (dispose) {
            display.dispose();
        }
    }
    invalidateLayout();
    invalidateContents();
}

// Empties the bar, including children that were never in _items. With dispose set to false the
// displays are only detached, and the caller may go on using those it holds.
void ActionBarDisplay::removeAllDisplays(bool dispose) {
    releaseSlider(dispose);
    dropTrack();
    // The list is swapped out before the children go, so code that runs during their removal sees
    // an empty bar, while the local copy keeps the items alive until the end.
    std::vector<ActionDisplayPtr> items;
    items.swap(_items);
    while (numChildren() > 0) {
        engine::displaylist::DisplayObjectPtr child = removeChildAt(numChildren() - 1);
        if (dispose) {
            child->dispose();
        }
    }
    invalidateLayout();
    invalidateContents();
}

// Index 0 is the item added last, at the right end; slider and track are not counted. The result
// is a reference into the list, so copy the pointer before adding or removing items.
const ActionDisplayPtr& ActionBarDisplay::getActionDisplayAt(int32_t index) const {
    if (index < 0 || index >= actionDisplayCount()) {
        throw runtime::error::RangeError("index " + std::to_string(index) + " is out of range");
    }
    return _items[static_cast<size_t>(index)];
}

// The slider.

void ActionBarDisplay::setSliderDisplay(std::shared_ptr<SliderActionDisplay> slider) {
    if (slider == _slider) {
        return;
    }
    if (_slider) {
        releaseSlider(true);
        // The layout can stay valid here: the slider is placed last, to the left of the items, so
        // their positions do not depend on it.
        invalidateContents();
    }
    if (slider) {
        _slider = std::move(slider);
        addChild(_slider);
        _dragFinishedListener = _slider->addNoticeListener(SliderActionDisplay::DRAG_FINISHED_EVENT,
                                                           [this](engine::notice::Notice&) { onSliderDragFinished(); });
        _draggedListener =
            _slider->addNoticeListener(SliderActionDisplay::DRAGGED_EVENT, [this](engine::notice::Notice& n) {
                // Notices of another type under the same event name are ignored, as only
                // SliderDragNotice carries the touch.
                if (auto* drag = dynamic_cast<sliders::SliderDragNotice*>(&n)) {
                    onSliderDragged(*drag);
                }
            });
        invalidateLayout();
        invalidateContents();
    }
}

// Undoes what setSliderDisplay() and layout() set up, but invalidates nothing; that is left to the
// callers.
void ActionBarDisplay::releaseSlider(bool dispose) {
    dropTrack();
    // Reset even if there is no slider. Left at true, it would make batchContents() leave out the
    // normal items.
    _dragged = false;
    if (!_slider) {
        return;
    }
    // _slider is emptied before the child is removed, so code that runs meanwhile finds no slider;
    // the local pointer keeps the object alive for the calls below.
    std::shared_ptr<SliderActionDisplay> old = std::move(_slider);
    old->removeNoticeListener(_draggedListener);
    old->removeNoticeListener(_dragFinishedListener);
    _draggedListener = _dragFinishedListener = 0;
    if (old->parent() == this) {
        removeChild(old);
    }
    if (dispose) {
        old->dispose();
    }
}

// Called from layout() once the width taken by items and slider is known, and only while there is
// no track.
void ActionBarDisplay::createTrack(double width) {
    // _track must be set before addChild(), since fromTrack() compares against it to recognise the
    // track's own notices.
    _track = std::make_shared<SliderBackgroundDisplay>(width, texture(kTrackBackground), texture(kTrackArrows));
    addChild(_track);
    _track->validateContents();
    _track->setOffsetRatio(0);
    auto tween = std::make_shared<engine::animation::Tween>(_track.get(), 1);
    // The callbacks hold the track weakly, so the tween on the clock does not keep it alive. If
    // the track is gone, the getter returns 0 and the setter does nothing.
    std::weak_ptr<SliderBackgroundDisplay> track = _track;
    tween->animate(
        [track] {
            auto t = track.lock();
            return t ? t->offsetRatio() : 0.0;
        },
        [track](double value) {
            if (auto t = track.lock()) {
                t->setOffsetRatio(value);
            }
        },
        1);
    tween->setRepeatCount(0);
    _clock->add(std::move(tween));
}

// Does nothing without a track, so callers need not check.
void ActionBarDisplay::dropTrack() {
    if (!_track) {
        return;
    }
    std::shared_ptr<SliderBackgroundDisplay> track = std::move(_track);
    // The tween is found by the address of its target, which must be the one given in
    // createTrack(); the local pointer keeps the track alive until it has been detached and
    // disposed.
    _clock->removeTweens(track.get());
    if (track->parent() == this) {
        removeChild(track);
    }
    track->dispose();
}

// The largest x the slider can be dragged to, in the bar's coordinates. With an inset of 60, a
// track at x = 100 that is 500 wide gives 540. Without a track the result is NaN, which makes any
// less-than or greater-than comparison false.
double ActionBarDisplay::sliderRightStop() const noexcept {
    if (!_track) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return _track->x() + _track->itemWidth() - kStopInset;
}

void ActionBarDisplay::onSliderDragged(sliders::SliderDragNotice& notice) {
    if (!_slider) {
        return;
    }
    // A drag before the first layout: the track it moves along comes with the layout.
    if (!_layoutValid || !_track) {
        layout();
    }
    _dragged = true;
    const engine::input::Touch& touch = notice.touch();
    // Both positions are taken in the bar's coordinates, so scaling or moving the bar does not
    // distort the distance. Each notice adds only the step since the previous one.
    const double dx = touch.location(this).x - touch.previousLocation(this).x;
    // std::clamp requires that the lower bound is not above the upper one. On a track too short
    // for the slider, say x = 100 with a stop at 80, the inner max raises the upper bound to 100
    // and the slider stays at the track's start.
    _slider->setX(std::clamp(_slider->x() + dx, _track->x(), std::max(_track->x(), sliderRightStop())));
    invalidateContents();
}

// Ends the drag and triggers the slider if it was let go close enough to the stop. In either case
// the invalid layout brings the slider back to its resting place on the next draw.
void ActionBarDisplay::onSliderDragFinished() {
    if (!_slider) {
        return;
    }
    _dragged = false;
    // Read before anything can run the layout again, which would move the slider away from where
    // it was dropped. With the stop at 540 and the slider at 530 the remaining 10 is compared with
    // TRIGGER_DISTANCE; a distance equal to it does not fire.
    const bool fire = _track && sliderRightStop() - _slider->x() < TRIGGER_DISTANCE;
    // Held: a listener of the trigger may clear the bar.
    std::shared_ptr<SliderActionDisplay> slider = _slider;
    invalidateLayout();
    invalidateContents();
    if (fire) {
        // Sent by the slider itself, so it takes the same way as an item's trigger: the listener
        // from listenTo() turns it into an action notice with the slider's name.
        engine::notice::Notice triggered(ActionDisplay::TRIGGERED);
        slider->dispatchNotice(triggered);
    }
}

// At 0 the items and the slider all lie at HIDDEN_X, at 1 they are at their final places, and
// values between slide them across. An unchanged value costs no new layout.
void ActionBarDisplay::setStretch(double value) {
    if (value != _stretch) {
        _stretch = value;
        invalidateLayout();
        invalidateContents();
    }
}

// Layout and drawing.

void ActionBarDisplay::invalidateLayout() {
    _layoutValid = false;
}

void ActionBarDisplay::validateLayout() {
    if (!_layoutValid) {
        layout();
    }
}

// Places the items from right to left, with the slider at the left end. For a WIDTH of 1000, an
// end margin of 10, a gap of 5 and two items 80 wide, running becomes 95 and then 180, so at
// stretch 1 they lie at x = 905 and 820. A slider 120 wide brings running to 305 and lies at 695.
void ActionBarDisplay::layout() {
    // Set at the start, so that an invalidateLayout() raised while the children are moved stays in
    // force and leads to another pass.
    _layoutValid = true;
    double running = RIGHT_END_MARGIN;
    // Invisible items keep their space here; only batchContents() skips them.
    for (const ActionDisplayPtr& item : _items) {
        running += OFFSET_X + item->itemWidth();
        item->setX(lerp(_stretch, HIDDEN_X, WIDTH - running));
    }
    if (_slider) {
        running += OFFSET_X + _slider->itemWidth();
        _slider->setX(lerp(_stretch, HIDDEN_X, WIDTH - running));
        // running now reaches from the bar's right edge to the slider's left edge, so at stretch 1
        // a new track covers exactly that span: 305 from x = 695 to 1000 in the example above.
        if (!_track) {
            createTrack(running);
        }
        _track->setX(_slider->x());
    }
}

// The layout comes first, as the children are batched at their current positions. During a drag
// the normal items are left out and only the slider is batched; the track is never part of the
// batch.
void ActionBarDisplay::batchContents(components::MultiQuadBatch& batch) {
    validateLayout();
    if (!_dragged) {
        for (const ActionDisplayPtr& item : _items) {
            if (item->visible()) {
                batchChild(batch, *item, 1);
            }
        }
    }
    if (_slider && _slider->visible()) {
        batchChild(batch, *_slider, 1);
    }
}

// Contents are validated before the track is looked at, because that can run the layout that
// creates and places it. The track is drawn before the batch, so the slider appears on top of it.
void ActionBarDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (!contentsValid()) {
        validateContents();
    }
    if (_dragged && _track && _track->hasVisibleArea()) {
        const BlendMode before = state.blendMode();
        state.pushMatrix();
        state.prependMatrix(_track->transformationMatrix());
        state.setBlendMode(_track->blendMode());
        // The track is drawn outside the batch, so the bar's own alpha has to be multiplied in
        // here, just as its matrix and blend mode are applied by hand above.
        _track->render(state, parentAlpha * alpha());
        // Blend mode and matrix are put back, so that the batch below and whatever is drawn after
        // the bar do not inherit the track's settings.
        state.setBlendMode(before);
        state.popMatrix();
    }
    renderBatch(state, parentAlpha);
}

// The bounds are the bar's fixed size, whatever it contains, so sliding items in or out with the
// stretch does not change them.
runtime::geom::Rectangle ActionBarDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    components::FixedSizeSprite::fixedSizeBounds(*this, WIDTH, HEIGHT, targetSpace, result);
    return result;
}

// Slider and track are released while they are still children. The listener list is cleared after
// the loop, so the destructor does not touch these items again.
void ActionBarDisplay::dispose() {
    releaseSlider(true);
    for (const auto& [item, id] : _triggerListeners) {
        item->removeNoticeListener(id);
    }
    _triggerListeners.clear();
    _items.clear();
    MultiQuadBatchDisplayObjectContainer::dispose();
}

// Notices of the children.

bool ActionBarDisplay::fromTrack(const engine::notice::Notice& notice) const {
    if (!_track) {
        return false;
    }
    for (auto* o = notice.targetAs<engine::displaylist::DisplayObject>(); o && o != this; o = o->parent()) {
        if (o == _track.get()) {
            return true;
        }
    }
    return false;
}

// Notices from the track are kept from the base class, since the track is not in the batch. The
// parent check limits listening to direct children; parts nested inside an item are skipped. The
// slider is a direct child too and gets its trigger listener here.
void ActionBarDisplay::onAddedToParent(engine::notice::Notice& notice) {
    if (fromTrack(notice)) {
        return;
    }
    MultiQuadBatchDisplayObjectContainer::onAddedToParent(notice);
    auto* item = notice.targetAs<ActionDisplay>();
    if (item && item->parent() == this) {
        listenTo(*item);
    }
}

// The listener is taken off before the base class handles the removal. The check relies on the
// item still having this bar as its parent when the notice arrives.
void ActionBarDisplay::onRemovedFromParent(engine::notice::Notice& notice) {
    auto* item = notice.targetAs<ActionDisplay>();
    if (item && item->parent() == this) {
        stopListeningTo(*item);
    }
    if (!fromTrack(notice)) {
        MultiQuadBatchDisplayObjectContainer::onRemovedFromParent(notice);
    }
}

// The running tween keeps changing the track. Passing those notices on would invalidate the batch
// over and over, although the track is drawn apart from it.
void ActionBarDisplay::onChildContentsInvalidated(engine::notice::Notice& notice) {
    if (!fromTrack(notice)) {
        MultiQuadBatchDisplayObjectContainer::onChildContentsInvalidated(notice);
    }
}

void ActionBarDisplay::listenTo(ActionDisplay& item) {
    // Keeps it at one listener per item; with two, a single trigger would be reported twice.
    stopListeningTo(item);
    ListenerId id = item.addNoticeListener(ActionDisplay::TRIGGERED, [this, &item](engine::notice::Notice&) {
        // The name is read when the trigger fires, so a display renamed after it was added reports
        // its new name.
        ActionTriggeredNotice triggered(ACTION_TRIGGERED_EVENT, item.name());
        dispatchNotice(triggered);
    });
    _triggerListeners.emplace_back(&item, id);
}

// Does nothing for an item without an entry. The entries hold plain pointers, so one must be
// removed before its item is destroyed.
void ActionBarDisplay::stopListeningTo(const ActionDisplay& item) {
    for (auto it = _triggerListeners.begin(); it != _triggerListeners.end(); ++it) {
        if (it->first == &item) {
            it->first->removeNoticeListener(it->second);
            _triggerListeners.erase(it);
            // Erasing invalidates the iterator, and listenTo() leaves at most one entry per item,
            // so the search ends here.
            return;
        }
    }
}

}  // namespace tavimore::display::game::ui::actions
