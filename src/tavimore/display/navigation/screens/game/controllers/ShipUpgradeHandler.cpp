/*
 * Supplies the upgrade-specific steps of a drag run by DragAndDropHandler: which part may be
 * picked up, what the dragged copy looks like and how a drop is judged. The copy's name is the
 * link between the steps, since beginDrag, endDrag and cancelDrag read the part name back from it.
 * A drop is reported through events and changes neither the model nor the panel here.
 * animateUpgrade is separate from dragging: it flies a copy to a slot and frames the flight with
 * its own pair of events.
 */
#include "tavimore/display/navigation/screens/game/controllers/ShipUpgradeHandler.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipDowngradeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::UIControllerUpgradeEvent;
using runtime::geom::Point;
using ::tavimore::display::game::ui::ships::components::ShipPartDisplay;

// The base is initialised first and gets a copy of target; only then is target moved into _panel.
// Moving it in the base call would leave _panel null.
ShipUpgradeHandler::ShipUpgradeHandler(UIControllerNode& controller,
                                       std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                                       std::shared_ptr<::tavimore::display::game::ui::ships::ShipsPanelDisplay> target,
                                       std::shared_ptr<engine::audio::SoundManager> audioManager)
    : DragAndDropHandler(controller, std::move(uiLayer), target, std::move(audioManager)),
      _panel(std::move(target)),
      _started(std::make_shared<UIControllerUpgradeEvent>(UIControllerUpgradeEvent::STARTED)),
      _finished(std::make_shared<UIControllerUpgradeEvent>(UIControllerUpgradeEvent::FINISHED)),
      _canceled(std::make_shared<UIControllerUpgradeEvent>(UIControllerUpgradeEvent::CANCELED)),
      _animationStarted(std::make_shared<UIControllerUpgradeEvent>(UIControllerUpgradeEvent::ANIMATION_STARTED)),
      _animationFinished(std::make_shared<UIControllerUpgradeEvent>(UIControllerUpgradeEvent::ANIMATION_FINISHED)) {}

ShipUpgradeHandler::~ShipUpgradeHandler() = default;

// Converts the point from UI layer to panel space, takes the part name shown there and looks it up
// in the current player's model. A missing panel, name, model or seat gives null.
ShipUpgradeHandler::PartPtr ShipUpgradeHandler::getPart(double x, double y) const {
    if (!_panel) return nullptr;
    const Point p = convert(Point(x, y), *uiLayer(), *_panel);
    auto name = _panel->getUnusedPartNameAt(p.x, p.y);
    if (!name) return nullptr;
    auto model = controller().activeGameModel();
    auto seat = model ? model->playerModelForColor(model->currentPlayerColor()) : nullptr;
    return seat ? seat->shipPartForName(*name) : nullptr;
}

// getPart returns a part only when there is an active model, which is why model is used below
// without a test of its own.
bool ShipUpgradeHandler::shouldStartTracking(double x, double y) {
    if (_downgradeHandler && _downgradeHandler->tracking()) return false;
    auto part = getPart(x, y);
    if (!part) return false;
    auto model = controller().activeGameModel();
    if (_discoveryUpgrade) {
        // Parts are compared by name, not by pointer. With no granted part, a discovery upgrade
        // refuses all drags.
        auto granted = controller().discoveryPart();
        if (!granted || granted->name() != part->name()) return false;
    }
    return controller().rules().canUpgradeAnyShipType(part, model->currentPlayerColor(), model);
}

// Looks the part up again at the same point and throws if none is there, so shouldStartTracking
// should have accepted the point first. The part's name completes the symbol's texture path: a
// part named "abc" would use "ui/ships/parts/normal/abc".
DragAndDropHandler::DisplayObjectPtr ShipUpgradeHandler::createDragged(double x, double y) {
    auto part = getPart(x, y);
    if (!part) throw runtime::error::ArgumentError("part cannot be null");
    const auto& assets = *controller().assets();
    auto copy = std::make_shared<ShipPartDisplay>(assets.texture("ui/ships/background_custom_part"),
                                                  assets.texture("ui/ships/parts/normal/" + part->name()),
                                                  assets.texture("ui/ships/background_glow"));
    // The later steps learn which part is carried from this name alone.
    copy->setName(part->name());
    centrePivot(*copy);
    return copy;
}

void ShipUpgradeHandler::beginDrag(double x, double y) {
    DragAndDropHandler::beginDrag(x, y);
    controller().dispatchEvent(_started->resetPart(dragged()->name()));
}

// Narrows the drop down step by step, and the cancelled event carries as much as was found: over
// no blueprint just the name, without a slot the name and type, and with slot 2 refused by the
// rules the name, type and 2.
void ShipUpgradeHandler::endDrag(double x, double y) {
    DragAndDropHandler::endDrag(x, y);
    const std::string name = dragged()->name();
    auto model = controller().activeGameModel();
    const auto& color = model->currentPlayerColor();
    auto seat = model->playerModelForColor(color);
    auto part = seat ? seat->shipPartForName(name) : nullptr;
    // Measured in the panel's space, because the two intersection queries below are put to the
    // panel.
    const auto bounds = dragged()->getBounds(_panel.get());
    auto shipType = _panel->getIntersectingShipType(bounds);
    if (!shipType) {
        controller().dispatchEvent(_canceled->resetPart(name));
        return;
    }
    const int32_t slot = _panel->getIntersectingPartSlotIndex(bounds, *shipType);
    if (slot < 0) {
        controller().dispatchEvent(_canceled->resetPart(name, shipType));
        return;
    }
    if (!part || !controller().rules().canUpgradeShipType(shipType, part, slot, color, model)) {
        controller().dispatchEvent(_canceled->resetPart(name, shipType, slot));
        return;
    }
    controller().dispatchEvent(_finished->resetPart(name, shipType, slot));
}

// Sends the name alone, without looking for a blueprint under the copy.
void ShipUpgradeHandler::cancelDrag() { controller().dispatchEvent(_canceled->resetPart(dragged()->name())); }

void ShipUpgradeHandler::animateUpgrade(const std::string& partName, const ShipTypePtr& shipType, int32_t slotIndex,
                                        Updater sourceUpdater, Updater destinationUpdater) {
    controller().dispatchEvent(_animationStarted->resetPart(partName));
    auto start = _panel->getUnusedPartByName(partName);
    // The flight needs a spare part on display, as its position and textures are taken from there.
    if (!start) throw runtime::error::ArgumentError("no spare part shown for: " + partName);
    const auto& scheme = _panel->getScheme(*shipType);
    const auto& slot = scheme->getPartAt(slotIndex);
    const auto& layer = *uiLayer()->dragAndDropLayer();
    // A new display is built from the shown part's textures, so the original stays where it is in
    // the panel.
    auto copy = std::make_shared<ShipPartDisplay>(start->backgroundTexture(), start->symbolTexture(),
                                                  start->glowImage()->texture());
    // The part's x and y are relative to its parent and the slot's bounds to its scheme. Both
    // points are converted to the drag layer so that the curve between them is worked out in one
    // space.
    const Point s = convert(Point(start->x(), start->y()), *start->parent(), layer);
    const auto slotBounds = slot->getBounds(scheme.get());
    const Point e = convert(Point(slotBounds.x, slotBounds.y), *scheme, layer);
    // partName is captured by value, since the caller's string may be gone by the time the flight
    // ends.
    fly(copy, s, e, upperControlPoint(s, e), UIControllerNode::UPGRADE_ANIM_DELAY,
        UIControllerNode::UPGRADE_ANIM_DURATION, std::move(sourceUpdater), std::move(destinationUpdater),
        [this, partName] { controller().dispatchEvent(_animationFinished->resetPart(partName)); });
}

// With _panel gone, getPart returns null, so no new drag can start. The downgrade handler isn't
// owned, so its pointer is just cleared.
void ShipUpgradeHandler::dispose() {
    DragAndDropHandler::dispose();
    _panel.reset();
    _downgradeHandler = nullptr;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
