// The tap-to-info handlers: single taps on the board and on three HUD
// panels become information popups.

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/DisplayObject.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/DelayedCall.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupHandlers.h"
#include "tavimore/display/navigation/screens/game/controllers/TapInfoHandler.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::display::navigation::screens::game::controllers::popuphandlers {

namespace {

using engine::input::GestureNotice;
using engine::input::TapRecognizer;
using runtime::geom::Point;

// How long a single board tap waits for a second one (the board's zoom double tap).
constexpr double DOUBLE_TAP_DELAY = 0.15;

// A recognised tap is not acted on at once: it arms _pending with the tapped point, and onTap()
// runs when the wait ends. A new touch on the target or a recognised double tap calls
// cancelPending() first, which drops the waiting tap.
class BoardInfoPopupHandler : public TapInfoHandler {
public:
    explicit BoardInfoPopupHandler(PopupControllerNode& controller)
        : _controller(&controller),
          _sprite(controller.gameScreenSprite()),
          _uiLayer(controller.uiLayer()),
          _pending(std::make_shared<DelayedCall>()) {
        // The board's taps are heard where the board controller hears its own; none: no board taps.
        _target = _sprite ? _sprite->gestureTarget() : nullptr;
        // Without a target no recogniser or touch listener is made and _touchListener stays 0,
        // which dispose() allows for. onTap() can still be called directly.
        if (!_target) return;
        _singleTapGesture = std::make_unique<TapRecognizer>(_target, 1);
        _singleTapGesture->addNoticeListener(GestureNotice::RECOGNIZED, [this](engine::notice::Notice&) {
            // The point is read now and captured by value, because the recogniser may report
            // another location by the time the delay has run out.
            const Point at = _singleTapGesture->location();
            // Counted only once no second tap has begun within the double tap's delay.
            _pending->arm(DOUBLE_TAP_DELAY, [this, at] { onTap(at.x, at.y); });
            // The call is armed before it goes on the controller's clock, so the clock never
            // advances one that still holds an earlier tap's point.
            _controller->animationClock().add(_pending);
        });
        _doubleTapGesture = std::make_unique<TapRecognizer>(_target, 2);
        // The same 0.15 seconds serves both sides. If the double tap allowed a longer gap than the
        // single tap waits, a popup could open between the two taps of a zoom.
        _doubleTapGesture->setMaxTapDelay(DOUBLE_TAP_DELAY);
        // A double tap is the board's zoom: neither of its taps counts as a single one.
        _doubleTapGesture->addNoticeListener(GestureNotice::RECOGNIZED,
                                             [this](engine::notice::Notice&) { cancelPending(); });
        // The double tap is recognised only when the second tap ends, which can be too late. With
        // a first tap counted at 0.00 s and a second finger down at 0.10 s but lifted at 0.30 s,
        // the wait would run out at 0.15 s and open a popup under the finger. Cancelling on the
        // Began phase prevents that.
        _touchListener =
            _target->addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice& n) {
                auto* touches = dynamic_cast<engine::input::TouchNotice*>(&n);
                if (touches && !_pending->isComplete() && touches->touch(*_target, engine::input::TouchPhase::Began)) {
                    cancelPending();
                }
            });
    }

    // The stage point is converted twice: into the layer's space to find the hex, then into that
    // hex display's space to find what lies on it. The display says where things are and the model
    // says what they are, so a popup needs both to agree. With user info switched off, or with no
    // model, layer or hex under the point, the tap does nothing.
    void onTap(double stageX, double stageY) override {
        if (!_controller || !_controller->userInfoEnabled() || !_sprite) return;
        auto model = _controller->activeGameModel();
        auto layer = _sprite->activeHexLayer();
        if (!model || !layer) return;
        const Point inLayer = layer->globalToLocal(Point(stageX, stageY));
        auto hexDisplay = layer->getHexDisplayForLocation(inLayer.x, inLayer.y);
        if (!hexDisplay) return;
        auto hex = model->boardModel()->hexModelForRowAndColumn(hexDisplay->row(), hexDisplay->col());
        // A hex without a sector has no planets or ships to describe, and everything below
        // dereferences the sector.
        if (!hex || !hex->sector()) return;
        const auto& sector = hex->sector();
        // The fleet popups are addressed by this hex index, whereas the planet popup takes the
        // sector number.
        const int32_t hexIdx = hex->idx();
        const Point p = hexDisplay->globalToLocal(Point(stageX, stageY));
        // The first hit wins: planet, orbital, a player's fleet, then the ancients' marker.
        const int32_t planetIndex = hexDisplay->planetIndexForLocation(p.x, p.y);
        // Zero is a valid planet, so only a negative index means that none was hit. An index past
        // the end of the sector's list, such as 3 with three planets, opens nothing but still ends
        // the tap, so it can't fall through to a fleet below.
        if (planetIndex >= 0) {
            if (sector->planets() && planetIndex < sector->planets()->size()) {
                _controller->showPlanetInfoPopup(true, sector->sectorNumber(), sector->planets()->at(planetIndex));
            }
            return;
        }
        if (hexDisplay->isOrbitalForLocation(p.x, p.y)) {
            if (auto orbital = orbitalOf(*sector)) _controller->showOrbitalInfoPopup(true, orbital);
            return;
        }
        // The display knows a fleet by its species, not by its owner. The owner is found by
        // looking up each player's species by full name and comparing the result, and that
        // player's color goes to the popup. If no player matches, the tap ends here without trying
        // the special fleet marker.
        if (auto species = hexDisplay->fleetSpeciesForLocation(p.x, p.y)) {
            for (const auto& player : *model->playerModels()) {
                if (player && player->species() &&
                    model::Species::getSpeciesByFullName(player->species()->name()) == species) {
                    _controller->showPlayerFleetInfoPopup(true, hexIdx, player->color());
                    return;
                }
            }
            return;
        }
        // One marker serves two kinds of fleet, so the sector's Ancient ships decide which popup
        // opens. Dreadnoughts are tested first: a sector with one Dreadnought and two Interceptors
        // gets the GCDS popup. With neither type present nothing opens.
        if (hexDisplay->isSpecialFleetForLocation(p.x, p.y)) {
            const auto& ancient = *model::PlayerColor::Ancient();
            if (sector->shipsPerPlayerAndType(ancient, *model::ship::ShipType::Dreadnought()) > 0) {
                _controller->showGCDSFleetInfoPopup(true, hexIdx);
            } else if (sector->shipsPerPlayerAndType(ancient, *model::ship::ShipType::Interceptor()) > 0) {
                _controller->showAncientFleetInfoPopup(true, hexIdx);
            }
        }
    }

    // The order matters: cancelPending() needs _controller to reach the clock, and removing the
    // touch listener needs _target, so both pointers are dropped only afterwards. The touch
    // listener captures this and is registered on the shared target, so it has to be removed
    // before the handler goes away. A second call finds everything null and does nothing more.
    void dispose() override {
        cancelPending();
        if (_target && _touchListener != 0) _target->removeNoticeListener(_touchListener);
        _touchListener = 0;
        if (_singleTapGesture) _singleTapGesture->dispose();
        if (_doubleTapGesture) _doubleTapGesture->dispose();
        _singleTapGesture.reset();
        _doubleTapGesture.reset();
        _target.reset();
        _controller = nullptr;
        _sprite.reset();
        _uiLayer.reset();
    }

private:
    // An orbital is stored in the sector's planet list as a derived type, so it is found by
    // casting each entry. The first one is returned, or null if the sector has no list or no
    // orbital.
    static std::shared_ptr<model::board::sector::Orbital> orbitalOf(const model::board::sector::Sector& sector) {
        if (!sector.planets()) return nullptr;
        for (const auto& planet : *sector.planets()) {
            if (auto orbital = std::dynamic_pointer_cast<model::board::sector::Orbital>(planet)) return orbital;
        }
        return nullptr;
    }
    // Taking the call off the clock stops the countdown, but the call would still hold the old
    // callback and count as waiting. Re-arming it with no callback and a zero delay, then
    // advancing it by a second, replaces the callback and runs the call out, so later isComplete()
    // tests see nothing pending. After dispose() the controller is null and the clock is left
    // alone.
    void cancelPending() {
        if (_controller && !_pending->isComplete()) _controller->animationClock().remove(_pending.get());
        _pending->arm(0, nullptr);
        _pending->advanceTime(1);
    }

    PopupControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _sprite;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    std::shared_ptr<engine::displaylist::DisplayObject> _target;
    std::unique_ptr<TapRecognizer> _singleTapGesture;
    std::unique_ptr<TapRecognizer> _doubleTapGesture;
    // Shared because the controller's animation clock is handed the same object while a tap waits.
    std::shared_ptr<DelayedCall> _pending;
    // Zero means that no listener is registered.
    engine::notice::NoticeDispatcher::ListenerId _touchListener = 0;
};

// A single tap on one HUD panel, counted only while the panel is fully slid in.
class PanelTapHandler : public TapInfoHandler {
public:
    // A null panel leaves the handler without a gesture, but onTap() can still be called.
    PanelTapHandler(PopupControllerNode& controller, std::shared_ptr<engine::displaylist::DisplayObject> panel)
        : _controller(&controller), _uiLayer(controller.uiLayer()), _panel(std::move(panel)) {
        if (!_panel) return;
        _singleTapGesture = std::make_unique<TapRecognizer>(_panel, 1);
        // There is no double tap to wait for on a panel, so the tap is passed on immediately,
        // unlike on the board.
        _singleTapGesture->addNoticeListener(GestureNotice::RECOGNIZED, [this](engine::notice::Notice&) {
            const Point at = _singleTapGesture->location();
            onTap(at.x, at.y);
        });
    }

    // _controller and _uiLayer are dropped together. The subclasses' onTap() tests _controller
    // before using _uiLayer, so that one check covers both.
    void dispose() override {
        if (_singleTapGesture) _singleTapGesture->dispose();
        _singleTapGesture.reset();
        _controller = nullptr;
        _uiLayer.reset();
        _panel.reset();
    }

protected:
    PopupControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    std::shared_ptr<engine::displaylist::DisplayObject> _panel;
    std::unique_ptr<TapRecognizer> _singleTapGesture;
};

// Taps on a track of technology tiles: the technology of the tile under the finger.
class TechnologyTapHandler : public PanelTapHandler {
public:
    using PanelTapHandler::PanelTapHandler;

protected:
    // The lookup narrows in steps: the category of the row under the point, then the name of the
    // tile within that row, then the model's technology of that name. A miss at any step gives
    // null, and the callers open no popup. _controller must not be null here; the callers check it
    // first.
    IPopupController::TechnologyPtr technologyAt(
        const ::tavimore::display::game::ui::technology::TechnologyRowsDisplay& rows, double stageX,
        double stageY) const {
        const Point p = rows.globalToLocal(Point(stageX, stageY));
        auto category = rows.getTechnologyCategoryAt(p.x, p.y);
        if (!category) return nullptr;
        auto name = rows.getTechnologyNameAt(p.x, p.y, *category);
        auto model = _controller->activeGameModel();
        if (!name || !model) return nullptr;
        return model->technologyWithName(*name);
    }
};

class ResearchInfoPopupHandler : public TechnologyTapHandler {
public:
    // The track is read through uiLayer() during construction, so the controller must already have
    // its UI layer.
    explicit ResearchInfoPopupHandler(PopupControllerNode& c)
        : TechnologyTapHandler(c, c.uiLayer()->researchTrackDisplay()) {}

    void onTap(double stageX, double stageY) override {
        // The comparison with 1 is exact: a tap while the track is sliding, at 0.9 for instance,
        // is dropped, since the tiles are still moving under the finger.
        if (!_controller || _uiLayer->researchTrackVisibility() != 1) return;
        auto technology = technologyAt(*_uiLayer->researchTrackDisplay(), stageX, stageY);
        if (technology) _controller->showUnresearchedTechnologyInfoPopup(true, technology);
    }
};

// The same lookup as for the research track, but on the technology track, and the result goes to
// the popup for researched technologies.
class TechnologyInfoPopupHandler : public TechnologyTapHandler {
public:
    explicit TechnologyInfoPopupHandler(PopupControllerNode& c)
        : TechnologyTapHandler(c, c.uiLayer()->technologyTrackDisplay()) {}

    void onTap(double stageX, double stageY) override {
        if (!_controller || _uiLayer->technologyTrackVisibility() != 1) return;
        auto technology = technologyAt(*_uiLayer->technologyTrackDisplay(), stageX, stageY);
        if (technology) _controller->showResearchedTechnologyInfoPopup(true, technology);
    }
};

// The ships panel offers two kinds of target: unused parts, which are tried first, and the part
// slots of the ship designs.
class ShipPartInfoPopupHandler : public PanelTapHandler {
public:
    explicit ShipPartInfoPopupHandler(PopupControllerNode& c) : PanelTapHandler(c, c.uiLayer()->shipsPanelDisplay()) {}

    void onTap(double stageX, double stageY) override {
        if (!_controller || _uiLayer->shipsPanelVisibility() != 1) return;
        auto model = _controller->activeGameModel();
        if (!model) return;
        const auto& panel = _uiLayer->shipsPanelDisplay();
        const Point p = panel->globalToLocal(Point(stageX, stageY));
        // A name that the model has no part for does not end the tap; it goes on to the slot test
        // below.
        if (auto name = panel->getUnusedPartNameAt(p.x, p.y)) {
            if (auto part = model->shipPartForName(*name)) {
                _controller->showUnusedShiPartInfoPopup(true, part);
                return;
            }
        }
        // The panel's slot tests take a rectangle, so the tapped point becomes one of size 1 by 1.
        _rect = runtime::geom::Rectangle(p.x, p.y, 1, 1);
        auto type = panel->getIntersectingShipType(_rect);
        if (!type) return;
        // Slot indices count within one ship type, so the type has to be found first. A negative
        // index means that the ship was hit but none of its slots.
        const int32_t slot = panel->getIntersectingPartSlotIndex(_rect, *type);
        if (slot < 0) return;
        // The part is read from the current player's design for that type, not from the panel.
        auto player = model->playerModelForColor(model->currentPlayerColor());
        if (!player || !player->species()) return;
        const auto& ship = player->species()->shipDesignForType(*type);
        auto part = ship ? ship->shipPartAtIndex(slot) : nullptr;
        // A slot for which the design returns no part opens no popup.
        if (!part) return;
        _controller->showShipPartSlotInfoPopup(true, part, slot, type);
    }

private:
    runtime::geom::Rectangle _rect;
};

}  // namespace

// The handler classes are local to this source, so callers get them only through these factories
// and the TapInfoHandler interface.
std::unique_ptr<TapInfoHandler> makeBoardInfoHandler(PopupControllerNode& controller) {
    return std::make_unique<BoardInfoPopupHandler>(controller);
}
std::unique_ptr<TapInfoHandler> makeResearchInfoHandler(PopupControllerNode& controller) {
    return std::make_unique<ResearchInfoPopupHandler>(controller);
}
std::unique_ptr<TapInfoHandler> makeTechnologyInfoHandler(PopupControllerNode& controller) {
    return std::make_unique<TechnologyInfoPopupHandler>(controller);
}
std::unique_ptr<TapInfoHandler> makeShipPartInfoHandler(PopupControllerNode& controller) {
    return std::make_unique<ShipPartInfoPopupHandler>(controller);
}

}  // namespace tavimore::display::navigation::screens::game::controllers::popuphandlers
