/*
 * Lets the player drag a technology tile off the research track, or flies one to the technology
 * track without a drag, and reports the stages to the controller as events carrying the
 * technology's name. A point on the UI layer is resolved to a technology of the active model, and
 * that lookup serves both the check whether a drag may start and the building of the dragged copy.
 * The copy is named after its technology, and the later drag steps read the name back from it.
 * Nothing here changes the model; the events tell listeners what happened.
 */
#include "tavimore/display/navigation/screens/game/controllers/ResearchDragAndDropHandler.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "orvik/collection/TypedList.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::UIControllerResearchEvent;
using runtime::geom::Point;
using ::tavimore::display::game::ui::technology::components::UnresearchedTechnologyDisplay;

namespace {

std::shared_ptr<UnresearchedTechnologyDisplay> researchTile(
    const engine::assets::AssetStore& assets, engine::texture::TexturePtr frame, engine::texture::TexturePtr icon,
    engine::texture::TexturePtr glow, engine::texture::TexturePtr dot, engine::texture::TexturePtr numberBackground,
    const model::research::technology::Technology& tech) {
    auto tile = std::make_shared<UnresearchedTechnologyDisplay>(
        std::move(frame), std::move(icon), std::move(glow), std::move(dot), std::move(numberBackground),
        assets.font("hero_digits_11pt"), assets.font("hero_glow_digits_11pt"));
    // Cost, minimal cost and name come from the model's technology, while the textures come from
    // the caller. Both counters are set to 0, as the copy stands for a single tile and not for the
    // stack it came from.
    tile->setResearchCost(tech.cost(), tech.minimalCost());
    tile->setCount(0);
    tile->setDotCount(0);
    // This name is what beginDrag, endDrag and cancelDrag later put into their events, so it must
    // stay the model's technology name.
    tile->setName(tech.name());
    return tile;
}

std::shared_ptr<UIControllerResearchEvent> researchEvent(const char* type) {
    return std::make_shared<UIControllerResearchEvent>(type);
}

}  // namespace

// The base class is initialised before the members, so it receives its copy of the target before
// _track takes the pointer over. The five events are made once and reused.
ResearchDragAndDropHandler::ResearchDragAndDropHandler(
    UIControllerNode& controller, std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
    std::shared_ptr<::tavimore::display::game::ui::technology::ResearchTrackDisplay> target,
    std::shared_ptr<engine::audio::SoundManager> audioManager)
    : DragAndDropHandler(controller, std::move(uiLayer), target, std::move(audioManager)),
      _track(std::move(target)),
      _started(researchEvent(UIControllerResearchEvent::STARTED)),
      _finished(researchEvent(UIControllerResearchEvent::FINISHED)),
      _canceled(researchEvent(UIControllerResearchEvent::CANCELED)),
      _animationStarted(researchEvent(UIControllerResearchEvent::ANIMATION_STARTED)),
      _animationFinished(researchEvent(UIControllerResearchEvent::ANIMATION_FINISHED)) {}

ResearchDragAndDropHandler::~ResearchDragAndDropHandler() = default;

void ResearchDragAndDropHandler::dispatch(const char* type, const std::string& name) {
    // The types are compared as pointers, not as text, so callers have to pass the event class's
    // own constants. A pointer that matches none of the first four selects the animation finished
    // event.
    auto& e = type == UIControllerResearchEvent::STARTED             ? *_started
              : type == UIControllerResearchEvent::FINISHED          ? *_finished
              : type == UIControllerResearchEvent::CANCELED          ? *_canceled
              : type == UIControllerResearchEvent::ANIMATION_STARTED ? *_animationStarted
                                                                     : *_animationFinished;
    // Refills the shared event, so a listener that keeps the event object sees its name change
    // with the next dispatch of that type.
    controller().dispatchEvent(e.resetTechnologyName(name));
}

ResearchDragAndDropHandler::TechnologyPtr ResearchDragAndDropHandler::getTechnology(double x, double y) const {
    if (!_track) return nullptr;
    // The track's lookups expect its own coordinates, while callers give a point of the UI layer.
    const Point p = convert(Point(x, y), *uiLayer(), *_track);
    auto category = _track->getTechnologyCategoryAt(p.x, p.y);
    if (!category) return nullptr;
    // A point can lie in a category's row and still hit no tile, so this second lookup may also
    // come back empty.
    auto name = _track->getTechnologyNameAt(p.x, p.y, *category);
    if (!name) return nullptr;
    auto model = controller().activeGameModel();
    // The display yields only a name; the returned object is the model's own, which
    // shouldStartTracking relies on when it compares pointers.
    return model ? model->researchTrack()->technologyWithName(*name) : nullptr;
}

bool ResearchDragAndDropHandler::shouldStartTracking(double x, double y) {
    auto tech = getTechnology(x, y);
    if (!tech) return false;
    // Needs no null check, since getTechnology finds a technology only when there is an active
    // model.
    auto model = controller().activeGameModel();
    const auto& color = model->currentPlayerColor();
    if (!_discoveryResearch) return controller().rules().canResearchTechnology(tech, false, color, model);
    auto cheapest = controller().rules().cheapestTechnologiesForPlayerColor(color, model, nullptr);
    // No list means there is no free pick, so no drag starts.
    if (!cheapest) return false;
    for (const auto& candidate : *cheapest) {
        // Compares identity, not names. If the list holds two technologies, only the tiles of
        // those two can be dragged.
        if (candidate == tech) return true;
    }
    return false;
}

DragAndDropHandler::DisplayObjectPtr ResearchDragAndDropHandler::createDragged(double x, double y) {
    auto tech = getTechnology(x, y);
    // The point must lie on a tile, as shouldStartTracking has already established when it accepts
    // the same point.
    if (!tech) throw runtime::error::ArgumentError("tech cannot be null");
    const auto& assets = *controller().assets();
    auto tile = researchTile(assets, assets.texture("ui/technology/frame"),
                             assets.texture("ui/technology/symbols/" + tech->category()->name + "/" + tech->name()),
                             assets.texture("ui/technology/glow"), assets.texture("ui/technology/dot"),
                             assets.texture("ui/technology/number_background"), *tech);
    centrePivot(*tile);
    return tile;
}

void ResearchDragAndDropHandler::beginDrag(double x, double y) {
    // The base call goes first, because the event takes its name from dragged(), which has to
    // exist by then.
    DragAndDropHandler::beginDrag(x, y);
    dispatch(UIControllerResearchEvent::STARTED, dragged()->name());
}

void ResearchDragAndDropHandler::endDrag(double x, double y) {
    DragAndDropHandler::endDrag(x, y);
    const auto& layer = *uiLayer();
    // Both rectangles are measured in the UI layer's space; bounds taken in different spaces could
    // not be compared.
    const auto copyBounds = dragged()->getBounds(&layer);
    const auto trackBounds = layer.technologyTrackDisplay()->getBounds(&layer);
    // The test uses the whole technology track, not the row of the technology's category, so a
    // copy dropped over another category's row still counts as finished.
    dispatch(meets(copyBounds, trackBounds) ? UIControllerResearchEvent::FINISHED : UIControllerResearchEvent::CANCELED,
             dragged()->name());
}

void ResearchDragAndDropHandler::cancelDrag() { dispatch(UIControllerResearchEvent::CANCELED, dragged()->name()); }

void ResearchDragAndDropHandler::animateResearch(
    const std::string& name, const std::shared_ptr<model::research::technology::TechnologyCategory>& category,
    Updater sourceUpdater, Updater destinationUpdater) {
    dispatch(UIControllerResearchEvent::ANIMATION_STARTED, name);
    auto model = controller().activeGameModel();
    auto tech = model->researchTrack()->technologyWithName(name);
    // The cast gives null when the track has no tile of that name or shows it as another kind of
    // display, and the check below turns that into an error.
    auto startTile =
        std::dynamic_pointer_cast<UnresearchedTechnologyDisplay>(_track->getTechnologyDisplay(name, *category));
    auto seat = model->playerModelForColor(model->currentPlayerColor());
    if (!tech || !startTile || !seat) throw runtime::error::ArgumentError("no research tile for: " + name);
    // The flight ends at the place whose index the current player's technology track gives for
    // this category, read once as the flight starts.
    auto& technologyTrack = *uiLayer()->technologyTrackDisplay();
    auto& endTile =
        technologyTrack.getTechnologyAt(seat->technologyTrack()->trackIndexForCategory(category), *category);
    const auto& layer = *uiLayer()->dragAndDropLayer();
    // Reuses the textures of the tile on the track. The icon may be missing and is then passed as
    // null, whereas the tile must have at least one dot image.
    auto copy = researchTile(*controller().assets(), startTile->frameImage()->texture(),
                             startTile->iconImage() ? startTile->iconImage()->texture() : nullptr,
                             startTile->glowImage()->texture(), startTile->dotImages()[0]->texture(),
                             startTile->numberBackgroundImage()->texture(), *tech);
    // A tile's x and y are relative to its parent, so the conversion starts from the parent and
    // not from the tile. Both ends are brought into the drag layer's space.
    const Point s = convert(Point(startTile->x(), startTile->y()), *startTile->parent(), layer);
    const Point e = convert(Point(endTile.x(), endTile.y()), *endTile.parent(), layer);
    // The last callback runs when the flight is over, after this method has returned, so it holds
    // its own copy of the name instead of the reference parameter.
    fly(copy, s, e, leftControlPoint(s, e), UIControllerNode::RESEARCH_ANIM_DELAY,
        UIControllerNode::RESEARCH_ANIM_DURATION, std::move(sourceUpdater), std::move(destinationUpdater),
        [this, name] { dispatch(UIControllerResearchEvent::ANIMATION_FINISHED, name); });
}

void ResearchDragAndDropHandler::dispose() {
    DragAndDropHandler::dispose();
    // With the track gone getTechnology returns null for every point, so no further drag can
    // start.
    _track.reset();
}

}  // namespace tavimore::display::navigation::screens::game::controllers
