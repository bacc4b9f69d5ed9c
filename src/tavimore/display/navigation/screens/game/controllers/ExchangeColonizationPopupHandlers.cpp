// The handlers of the trade popup and of the two colonization popups, in
// which the seat picks the resource of a cube sent to a place of no fixed type.

#include <any>
#include <memory>

#include "engine/notice/Notice.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/popups/BaseColonizePopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonizeOrbitalPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonizeWhitePlanetPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExchangeResourcesPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/navigation/screens/game/controllers/ChoicePopupHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ExchangeCounter.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupData.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupHandlers.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerColonizationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerResourceExchangeEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::display::navigation::screens::game::controllers::popuphandlers {

namespace {

namespace ui = ::tavimore::display::game::ui;
namespace popups = ::tavimore::display::game::ui::popups;
using Kind = PopupControllerNode::Kind;
using PopupPtr = std::shared_ptr<ui::PopupDisplay>;
using model::ResourceType;

// Inverse of `indexOf` below: the counter works with plain indices, and both functions rely on a
// type's `index()` being its position in `all()`. An index out of range throws.
const std::shared_ptr<ResourceType>& typeAt(size_t index) { return ResourceType::all().at(index); }

// Throws when the notice carries no resource type, so the counter is never given an index that no
// type stands behind.
size_t indexOf(const runtime::Value& payload) {
    auto type = payload.as<ResourceType>();
    if (!type) throw runtime::error::Error("no resource type");
    return static_cast<size_t>(type->index());
}

// Lets the current player set up a trade. The choice lives in `_counter`, and the popup only shows
// it: a click changes the counter first, then the popup is redrawn from it and a CHANGED event
// reports the new input, output and counts. Nothing here alters the player's stocks.
class ExchangeResourcesPopupHandler : public ChoicePopupHandler {
public:
    explicit ExchangeResourcesPopupHandler(PopupControllerNode& c)
        : ChoicePopupHandler(c),
          _changedEvent(std::make_shared<event::PopupControllerResourceExchangeEvent>(
              event::PopupControllerResourceExchangeEvent::CHANGED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        auto popup = std::make_shared<popups::ExchangeResourcesPopupDisplay>(controller().assetManager(),
                                                                             controller().localeService());
        auto m = model();
        auto player = m->playerModelForColor(m->currentPlayerColor());
        // Both are needed below: the player for the stocks, the species for the trade ratios.
        if (!player || !player->species()) throw runtime::error::Error("no current player");
        const auto& trade = player->species()->tradeAttribute();
        // One pair of ratios, read for money and materials, serves whichever types are chosen
        // later. A species without a trade attribute gets 0 for both.
        const int32_t from = trade ? trade->tradeRatioFromTo(*ResourceType::Money(), *ResourceType::Materials()) : 0;
        const int32_t to = trade ? trade->tradeRatioToFrom(*ResourceType::Materials(), *ResourceType::Money()) : 0;
        popup->setExchangeRatio(from, to);
        // Zeroed first, then filled by type index, the same numbering `typeAt` and `indexOf` use.
        // The popup gets the same amounts, so what it displays matches what the counter works
        // with.
        ExchangeCounter::Stocks stocks{};
        for (const auto& type : {ResourceType::Money(), ResourceType::Materials(), ResourceType::Science()}) {
            stocks[static_cast<size_t>(type->index())] = player->resourcesForType(*type);
            popup->setInputCount(*type, player->resourcesForType(*type));
        }
        popup->setMinusEnabled(false);
        popup->setPlusEnabled(true);
        // Must come before `refresh`, which reads the counter. The button states set just above
        // are then replaced by the counter's own, so the popup opens in line with the player's
        // stocks.
        _counter.start(stocks, from, to);
        refresh(*popup);

        // The listeners hold the popup weakly: it owns them.
        std::weak_ptr<popups::ExchangeResourcesPopupDisplay> weak = popup;
        using Popup = popups::ExchangeResourcesPopupDisplay;
        // The plus, minus and input listeners share one pattern: click sound, change of the
        // counter, then `changed`. The counter has to move first, because both the redraw and the
        // report read it.
        popup->addNoticeListener(Popup::PLUS_TRIGGERED_EVENT, whileAlive([this, weak](engine::notice::Notice&) {
            playClick();
            _counter.plus();
            changed(weak);
        }));
        popup->addNoticeListener(Popup::MINUS_TRIGGERED_EVENT, whileAlive([this, weak](engine::notice::Notice&) {
            playClick();
            _counter.minus();
            changed(weak);
        }));
        popup->addNoticeListener(Popup::INPUT_RESOURCE_TRIGGERED_EVENT, whileAlive([this, weak](engine::notice::Notice& n) {
            playClick();
            _counter.chooseInput(indexOf(static_cast<popups::PopupNotice&>(n).data()));
            changed(weak);
        }));
        popup->addNoticeListener(Popup::OUTPUT_RESOURCE_TRIGGERED_EVENT, whileAlive([this, weak](engine::notice::Notice& n) {
            playClick();
            _counter.chooseOutput(indexOf(static_cast<popups::PopupNotice&>(n).data()));
            // Choosing an output redraws only the two types; the counts and button states keep
            // what the last `refresh` set. The report still carries the counts.
            if (auto p = weak.lock()) {
                p->setExchangeResourceTypes(*typeAt(_counter.inputType()), *typeAt(_counter.outputType()));
            }
            report();
        }));
        return popup;
    }

private:
    // Copies the counter's whole state to the popup and never reads back from it, so calling it
    // again is harmless. A new piece of counter state that the popup shows belongs here.
    void refresh(popups::ExchangeResourcesPopupDisplay& popup) const {
        popup.setExchangeResourceTypes(*typeAt(_counter.inputType()), *typeAt(_counter.outputType()));
        popup.setCurrentCount(_counter.count());
        popup.setOutputCount(_counter.outputCount());
        popup.setPlusEnabled(_counter.plusEnabled());
        popup.setMinusEnabled(_counter.minusEnabled());
    }
    void changed(const std::weak_ptr<popups::ExchangeResourcesPopupDisplay>& weak) {
        // A popup that is already gone skips only the redraw; the report is sent either way, since
        // it depends on the counter alone.
        if (auto p = weak.lock()) refresh(*p);
        report();
    }
    void report() {
        // The same event object is refilled for every report, so a listener that wants to keep the
        // values must copy them rather than hold the event.
        send(_changedEvent, [this](event::PopupControllerResourceExchangeEvent& e) -> auto& {
            return e.resetInputAndOutput(typeAt(_counter.inputType()), _counter.count(),
                                         typeAt(_counter.outputType()), _counter.outputCount());
        });
    }

    // Kept across showings: the input of a showing without a tradeable stock is the previous one's.
    ExchangeCounter _counter;
    std::shared_ptr<event::PopupControllerResourceExchangeEvent> _changedEvent;
};

// Shows the population places of a planet and passes on the resource the player picks. The orbital
// handler below derives from it and replaces only the creation of the popup, sharing the rows, the
// listener and the event.
class PlanetColonizationPopupHandler : public ChoicePopupHandler {
public:
    explicit PlanetColonizationPopupHandler(PopupControllerNode& c)
        : ChoicePopupHandler(c),
          _resourceSelectedEvent(std::make_shared<event::PopupControllerColonizationEvent>(
              event::PopupControllerColonizationEvent::RESOURCE_SELECTED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        // `data` must hold exactly this type when the popup is created, or the cast throws
        // `std::bad_any_cast`. The reference points into `data`, so nothing is copied.
        const auto& input = std::any_cast<const popupdata::PlanetColonization&>(data);
        // Checked before the popup is built, because `fillPlaces` takes the planet by reference.
        if (!input.planet) throw runtime::error::Error("no planet");
        auto popup = std::make_shared<popups::ColonizeWhitePlanetPopupDisplay>(
            input.sectorId, input.isMoneyAvailable, input.isScienceAvailable, input.isMaterialsAvailable,
            controller().assetManager(), controller().localeService());
        fillPlaces(*popup, *input.planet);
        listen(*popup);
        return popup;
    }

    // One row per place; the popup itself refuses a third.
    static void fillPlaces(popups::BaseColonizePopupDisplay& popup, const model::board::sector::Planet& planet) {
        const auto& places = planet.populationPlaces();
        // The null test sits in the loop condition, so a planet without a list of places simply
        // gets no rows.
        for (int32_t i = 0; places && i < places->size(); ++i) {
            const auto& place = places->at(i);
            // The first flag is true for an ordinary place, the second for an occupied one. An
            // advanced, occupied place at index 1 becomes `setPopulationAt(1, false, true)`.
            popup.setPopulationAt(i, !place->isAdvanced(), place->isOccupied());
        }
    }
    // Needs nothing from the popup beyond the notice, so the listener captures only `this` and
    // adds no reference back to its owner.
    void listen(popups::BaseColonizePopupDisplay& popup) {
        popup.addNoticeListener(popups::BaseColonizePopupDisplay::RESOURCE_SELECTED_EVENT,
                                whileAlive([this](engine::notice::Notice& n) {
                                    playClick();
                                    auto type = static_cast<popups::PopupNotice&>(n).data().as<ResourceType>();
                                    send(_resourceSelectedEvent,
                                         [&type](event::PopupControllerColonizationEvent& e) -> auto& {
                                             return e.resetResourceType(type);
                                         });
                                }));
    }

private:
    std::shared_ptr<event::PopupControllerColonizationEvent> _resourceSelectedEvent;
};

// Reuses the planet handler for orbitals, whose places are read through the same planet interface.
// Only money and science availability go to this popup; materials have no flag here.
class OrbitalColonizationPopupHandler : public PlanetColonizationPopupHandler {
public:
    using PlanetColonizationPopupHandler::PlanetColonizationPopupHandler;

protected:
    PopupPtr createPopupDisplay() override {
        // This kind has its own data type; a `PlanetColonization` in `data` makes the cast throw,
        // even though the handlers are related.
        const auto& input = std::any_cast<const popupdata::OrbitalColonization&>(data);
        if (!input.orbital) throw runtime::error::Error("no orbital");
        auto popup = std::make_shared<popups::ColonizeOrbitalPopupDisplay>(
            input.sectorId, input.isMoneyAvailable, input.isScienceAvailable, controller().assetManager(),
            controller().localeService());
        fillPlaces(*popup, *input.orbital);
        listen(*popup);
        return popup;
    }
};

}  // namespace

// Makes a new handler for the three kinds served here. Any other kind gives null, so the caller
// must test the result before using it. A new kind of popup in this group needs its own case, or
// it falls through to that null.
std::shared_ptr<PopupVisibilityHandler> makeExchangeColonizationHandler(PopupControllerNode& controller, Kind kind) {
    switch (kind) {
        case Kind::ExchangeResources:
            return std::make_shared<ExchangeResourcesPopupHandler>(controller);
        case Kind::PlanetColonization:
            return std::make_shared<PlanetColonizationPopupHandler>(controller);
        case Kind::OrbitalColonization:
            return std::make_shared<OrbitalColonizationPopupHandler>(controller);
        default:
            return nullptr;
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers::popuphandlers
