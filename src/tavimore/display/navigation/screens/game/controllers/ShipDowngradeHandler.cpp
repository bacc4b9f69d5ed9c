/*
 * Lets a player drag a part out of a blueprint slot and reports the drag as downgrade events on
 * the controller. Hit tests turn a point of the UI layer into a ship type and slot, the rules
 * decide whether tracking may start, and the dragged copy carries its origin in its name until the
 * drop or cancel reads it back. The handler changes no blueprint itself: it only dispatches events
 * that name the ship type and slot. A separate flight animation, driven from outside, shows a part
 * leaving its slot.
 */
#include "tavimore/display/navigation/screens/game/controllers/ShipDowngradeHandler.h"

#include <cstdlib>
#include <string>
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
#include "tavimore/display/navigation/screens/game/controllers/ShipUpgradeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerDowngradeEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::UIControllerDowngradeEvent;
using runtime::geom::Point;
using runtime::geom::Rectangle;
using ::tavimore::display::game::ui::ships::components::ShipPartDisplay;

// The base class gets a copy of target and _panel takes the original; bases are initialised before
// members, so the move cannot empty the pointer too early. One event object per kind is made here
// and refilled by resetPart for each dispatch, so listeners should read its values during the
// dispatch.
ShipDowngradeHandler::ShipDowngradeHandler(
    UIControllerNode& controller, std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
    std::shared_ptr<::tavimore::display::game::ui::ships::ShipsPanelDisplay> target,
    std::shared_ptr<engine::audio::SoundManager> audioManager)
    : DragAndDropHandler(controller, std::move(uiLayer), target, std::move(audioManager)),
      _panel(std::move(target)),
      _started(std::make_shared<UIControllerDowngradeEvent>(UIControllerDowngradeEvent::STARTED)),
      _finished(std::make_shared<UIControllerDowngradeEvent>(UIControllerDowngradeEvent::FINISHED)),
      _canceled(std::make_shared<UIControllerDowngradeEvent>(UIControllerDowngradeEvent::CANCELED)),
      _animationStarted(std::make_shared<UIControllerDowngradeEvent>(UIControllerDowngradeEvent::ANIMATION_STARTED)),
      _animationFinished(std::make_shared<UIControllerDowngradeEvent>(UIControllerDowngradeEvent::ANIMATION_FINISHED)) {
}

ShipDowngradeHandler::~ShipDowngradeHandler() = default;

ShipDowngradeHandler::ShipTypePtr ShipDowngradeHandler::getShipType(double x, double y) const {
    if (!_panel) return nullptr;
    // The panel's hit test works on rectangles in its own space, so the point is converted and
    // widened to one unit square.
    const Point p = convert(Point(x, y), *uiLayer(), *_panel);
    return _panel->getIntersectingShipType(Rectangle(p.x, p.y, 1, 1));
}

int32_t ShipDowngradeHandler::getSlotIndex(double x, double y) const {
    auto shipType = getShipType(x, y);
    if (!shipType) return -1;
    // A ship type was found, so _panel is known to be set here.
    const Point p = convert(Point(x, y), *uiLayer(), *_panel);
    return _panel->getIntersectingPartSlotIndex(Rectangle(p.x, p.y, 1, 1), *shipType);
}

// Reads the model afresh on each call, so the answer follows the current player. An index outside
// the blueprint gives null: with a size of 4, slots 0 to 3 are looked up and 4 is not.
ShipDowngradeHandler::PartPtr ShipDowngradeHandler::getPart(const ShipTypePtr& shipType, int32_t slotIndex) const {
    if (!shipType || slotIndex < 0) return nullptr;
    auto model = controller().activeGameModel();
    auto design = model ? model->shipDesignForTypeAndPlayerColor(*shipType, model->currentPlayerColor()) : nullptr;
    if (!design || slotIndex >= design->size()) return nullptr;
    return design->shipPartAtIndex(slotIndex);
}

// Tests position only: an empty slot counts too. Whether its part may be taken is left to
// shouldStartTracking.
bool ShipDowngradeHandler::hasItemAt(double x, double y) { return getShipType(x, y) && getSlotIndex(x, y) >= 0; }

bool ShipDowngradeHandler::shouldStartTracking(double x, double y) {
    if (_upgradeHandler && _upgradeHandler->tracking()) return false;
    auto shipType = getShipType(x, y);
    if (!shipType) return false;
    const int32_t slot = getSlotIndex(x, y);
    if (slot < 0) return false;
    auto model = controller().activeGameModel();
    return controller().rules().canDowngradeShipType(shipType, slot, model->currentPlayerColor(), model);
}

DragAndDropHandler::DisplayObjectPtr ShipDowngradeHandler::createDragged(double x, double y) {
    // The point is hit-tested again instead of relying on an earlier result, so a point that
    // misses a blueprint or slot throws here.
    auto shipType = getShipType(x, y);
    if (!shipType) throw runtime::error::ArgumentError("ship type cannot be null");
    const int32_t slot = getSlotIndex(x, y);
    if (slot < 0) throw runtime::error::ArgumentError("slot index cannot be -1");
    auto part = getPart(shipType, slot);
    const auto& assets = *controller().assets();
    auto copy =
        std::make_shared<ShipPartDisplay>(assets.texture("ui/ships/background_custom_part"),
                                          part ? assets.texture("ui/ships/parts/normal/" + part->name()) : nullptr,
                                          assets.texture("ui/ships/background_glow"));
    copy->setName(std::to_string(shipType->index()) + "," + std::to_string(slot));
    centrePivot(*copy);
    return copy;
}

// Undoes the naming done in createDragged: "2,5" has its comma at position 1, which gives ship
// type index 2 and slot 5. A name without a comma is read whole as the index and yields slot -1.
// The name must therefore stay untouched for the whole drag.
void ShipDowngradeHandler::origin(ShipTypePtr& shipType, int32_t& slotIndex) const {
    const std::string& name = dragged()->name();
    const size_t comma = name.find(',');
    const int index = std::atoi(name.substr(0, comma).c_str());
    shipType = model::ship::ShipType::all().at(static_cast<size_t>(index));
    slotIndex = comma == std::string::npos ? -1 : std::atoi(name.substr(comma + 1).c_str());
}

void ShipDowngradeHandler::beginDrag(double x, double y) {
    DragAndDropHandler::beginDrag(x, y);
    ShipTypePtr shipType;
    int32_t slot = -1;
    origin(shipType, slot);
    controller().dispatchEvent(_started->resetPart(shipType, slot));
}

void ShipDowngradeHandler::endDrag(double x, double y) {
    DragAndDropHandler::endDrag(x, y);
    ShipTypePtr shipType;
    int32_t slot = -1;
    origin(shipType, slot);
    // The whole outline of the copy is tested, not the pointer position, so a drop can meet a slot
    // that the pointer itself is outside of.
    const auto bounds = dragged()->getBounds(_panel.get());
    auto metType = _panel->getIntersectingShipType(bounds);
    bool back = false;
    if (metType) {
        const int32_t metSlot = _panel->getIntersectingPartSlotIndex(bounds, *metType);
        auto originPart = getPart(shipType, slot);
        // Pointers are compared, not names. The check on originPart matters because two empty
        // slots would otherwise compare equal as null and pass for a return.
        back = metSlot >= 0 && originPart && getPart(metType, metSlot) == originPart;
    }
    controller().dispatchEvent(back ? _canceled->resetPart(shipType, slot) : _finished->resetPart(shipType, slot));
}

// Reports the same event as a drop back on the own part, with the origin read from the name.
void ShipDowngradeHandler::cancelDrag() {
    ShipTypePtr shipType;
    int32_t slot = -1;
    origin(shipType, slot);
    controller().dispatchEvent(_canceled->resetPart(shipType, slot));
}

void ShipDowngradeHandler::animateDowngrade(const ShipTypePtr& shipType, int32_t slotIndex, Updater sourceUpdater) {
    // Both animation events carry a null ship type, so listeners can rely on the slot index only.
    controller().dispatchEvent(_animationStarted->resetPart(nullptr, slotIndex));
    const auto& scheme = _panel->getScheme(*shipType);
    const auto& slot = scheme->getPartAt(slotIndex);
    const auto& layer = *uiLayer()->dragAndDropLayer();
    // The copy takes the slot's current textures before fly receives sourceUpdater, so a later
    // change to the slot does not alter the flying part.
    auto copy = std::make_shared<ShipPartDisplay>(slot->backgroundTexture(), slot->symbolTexture(),
                                                  slot->glowImage()->texture());
    // Both corners are measured in the scheme's space and then moved to the drag layer. With the
    // slot at (40, 60) and the scheme's own bounds at (0, 0), the flight runs from (40, 60) to (0,
    // 0) before conversion.
    const auto slotBounds = slot->getBounds(scheme.get());
    const auto own = scheme->getBounds(scheme.get());
    const Point s = convert(Point(slotBounds.x, slotBounds.y), *scheme, layer);
    const Point e = convert(Point(own.x, own.y), *scheme, layer);
    // The closing callback captures this, so the handler has to be alive when it runs.
    fly(copy, s, e, upperControlPoint(s, e), UIControllerNode::UPGRADE_ANIM_DELAY,
        UIControllerNode::UPGRADE_ANIM_DURATION, std::move(sourceUpdater), nullptr,
        [this, slotIndex] { controller().dispatchEvent(_animationFinished->resetPart(nullptr, slotIndex)); });
}

// Once _panel is gone, getShipType returns null, so later hit tests find nothing and no new drag
// can start. The upgrade handler is a plain pointer that is not owned, so it is only forgotten.
void ShipDowngradeHandler::dispose() {
    DragAndDropHandler::dispose();
    _panel.reset();
    _upgradeHandler = nullptr;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
