// The handlers of the battle result, begin battle, item info and total
// bankruptcy popups: information that asks for no game choice.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/notice/Notice.h"
#include "orvik/collection/ArrayList.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/popups/BattleResultPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ItemInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/BeginBattlePopupDisplay.h"
#include "tavimore/display/game/ui/popups/TotalBankruptcyPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/ItemInfoPlacement.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupData.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupHandlers.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipCardFill.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/reputation/ReputationTileAbstract.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers::popuphandlers {

namespace {

namespace ui = ::tavimore::display::game::ui;
namespace popups = ::tavimore::display::game::ui::popups;
using Kind = PopupControllerNode::Kind;
using PopupPtr = std::shared_ptr<ui::PopupDisplay>;
using model::PlayerColor;
using model::ship::ShipType;

// Builds popups that report something: the outcome or the start of a battle, a bankruptcy, or
// details of an item. makeAnnouncementHandler picks the handler for a kind, and its
// createPopupDisplay gathers what the popup shows and returns it filled. The base class passes on
// the controller's layer, clock and sound, and offers a model getter that throws instead of
// returning null, so the handlers use the model without testing it. No choice event is sent from
// here; the battle result's close listener calls the controller directly.
class AnnouncementHandler : public PopupVisibilityHandler {
public:
    explicit AnnouncementHandler(PopupControllerNode& c)
        : PopupVisibilityHandler(c, c.uiLayer(), c.animationClock(), c.audioManager()) {}

protected:
    std::shared_ptr<model::GameModelNode> model() const {
        auto m = controller().activeGameModel();
        if (!m) throw runtime::error::Error("no game model");
        return m;
    }
    // False for a player without a profile as well as for one whose profile is not a
    // HumanPlayerProfile.
    static bool isPerson(const model::player::PlayerModel& player) {
        return player.profile() && model::player::HumanPlayerProfile::staticClass().isInstance(*player.profile());
    }
};

// Shows the last battle from the side of the player whose colour is in data: the ships destroyed
// and the reputation tiles gained. How the tile values appear depends on the game. A single-player
// game shows a person's values at once, otherwise they wait for the show button.
class BattleResultPopupHandler : public AnnouncementHandler {
public:
    using AnnouncementHandler::AnnouncementHandler;

protected:
    PopupPtr createPopupDisplay() override {
        const auto& color = std::any_cast<const IPopupController::ColorPtr&>(data);
        auto m = model();
        auto player = m->playerModelForColor(color);
        const auto& result = m->lastBattleResult();
        if (!player || !result) throw runtime::error::Error("no battle result for that colour");
        auto popup = std::make_shared<popups::BattleResultPopupDisplay>(controller().assetManager(),
                                                                        controller().localeService());
        popup->setPlayer(player->profile()->name(), *speciesOfPlayer(*player));
        for (const auto& type : ShipType::all()) {
            const int32_t destroyed = result->destroyedShipType(type, color);
            if (destroyed != 0) {
                // The names are needed for the images alone, so a missing list costs the images
                // but not the count set below.
                if (auto names = result->destroyedSpeciesForShipType(type, color)) {
                    for (int32_t i = 0; i < names->size(); ++i) {
                        const std::string name = names->get(i).toString();
                        // Ancients have no species image here and are counted separately further
                        // down. A name that matches no species is passed over in the same way.
                        // Neither reduces the number given to setDestroyedShipCount.
                        if (name == "ancient") continue;
                        if (auto species = model::Species::getSpeciesByFullName(name)) {
                            popup->addDestroyedShipImage(*species, *type);
                        }
                    }
                }
                popup->setDestroyedShipCount(*type, destroyed);
            }
            // Asked for each type, apart from the destroyed count above, so a type with no
            // ordinary losses can still report ancients.
            const int32_t ancients = result->destroyedAncientShipType(type, color);
            if (ancients != 0) {
                // The ancients' cruisers are of the interceptor type; the defence is their dreadnought.
                if (type == ShipType::Interceptor()) {
                    popup->setDestroyedAncientCount(ancients);
                } else if (type == ShipType::Dreadnought()) {
                    // A flag, not a number: any nonzero count of this type sets it.
                    popup->setDestroyedGCDS(true);
                }
            }
        }
        auto tiles = result->reputationTiles(color);
        const int32_t tileCount = tiles ? tiles->size() : 0;
        popup->setVPTokenCount(tileCount);
        const bool person = isPerson(*player);
        // Without a second person at the device nothing has to be hidden, so the values are set at
        // once and the show button is disabled.
        if (controller().singlePlayerGame()) {
            if (person && tiles) {
                std::vector<int32_t> values;
                for (int32_t i = 0; i < tiles->size(); ++i) {
                    auto tile = tiles->get(i).as<model::reputation::ReputationTileAbstract>();
                    // An entry that is not a reputation tile becomes 0 instead of being dropped,
                    // so the list stays as long as tileCount. Tiles worth 4 and 2 and one such
                    // entry give 4, 2, 0.
                    values.push_back(tile ? tile->victoryPoints() : 0);
                }
                popup->setVPTokenValues(values);
            } else {
                // nullopt means no values to show, which differs from the empty list that a person
                // with zero tiles gets above.
                popup->setVPTokenValues(std::nullopt);
            }
            popup->showButton()->setEnabled(false);
        } else {
            popup->setVPTokenValues(std::nullopt);
            // A person without tiles and a player who is not a person both get a disabled button,
            // as there is nothing for them to reveal.
            popup->showButton()->setEnabled(person && tileCount > 0);
            // Two persons share the device: the values show only while the owner holds the button.
            std::weak_ptr<popups::BattleResultPopupDisplay> weak = popup;
            // Collected now and copied into the show listener, so pressing the button does not
            // read the battle result again. A null tile list leaves this empty.
            std::vector<int32_t> values;
            for (int32_t i = 0; tiles && i < tiles->size(); ++i) {
                auto tile = tiles->get(i).as<model::reputation::ReputationTileAbstract>();
                values.push_back(tile ? tile->victoryPoints() : 0);
            }
            popup->addNoticeListener(popups::BattleResultPopupDisplay::SHOW_VP_TRIGGERED,
                                     [weak, values](engine::notice::Notice&) {
                                         if (auto p = weak.lock()) p->setVPTokenValues(values);
                                     });
            popup->addNoticeListener(popups::BattleResultPopupDisplay::HIDE_VP_TRIGGERED,
                                     [weak](engine::notice::Notice&) {
                                         if (auto p = weak.lock()) p->setVPTokenValues(std::nullopt);
                                     });
        }
        // The close listener holds the controller and not this handler, so it does not depend on
        // the handler's lifetime. The controller has to outlive the popup's listeners.
        PopupControllerNode* owner = &controller();
        popup->addNoticeListener(popups::BattleResultPopupDisplay::CLOSE_TRIGGERED,
                                 [owner](engine::notice::Notice&) { owner->hideBattleResultPopup(true); });
        return popup;
    }
};

// Names the two sides of the model's current battle. The attacker must be a player, while the
// defender may also be the ancients, who have no player model and get a localized name and a fixed
// face.
class BeginBattlePopupHandler : public AnnouncementHandler {
public:
    using AnnouncementHandler::AnnouncementHandler;

protected:
    PopupPtr createPopupDisplay() override {
        auto m = model();
        const auto& battle = m->battleModel();
        if (!battle) throw runtime::error::Error("no battle");
        const auto& ancient = PlayerColor::Ancient();
        // Ancients as attacker are treated like an unknown colour: both leave attacker null and
        // end in the error below.
        auto attacker = battle->attackerColor() == ancient ? nullptr : m->playerModelForColor(battle->attackerColor());
        if (!attacker) {
            throw runtime::error::Error("attacker model null, attackerColor: " +
                                        (battle->attackerColor() ? battle->attackerColor()->value() : std::string()));
        }
        const std::string attackerName = attacker->profile()->name();
        // Wrapped as a Value because the defender's face may be either a species or one of the
        // popup's own constants, and both sides use the same type.
        const runtime::Value attackerFace(std::static_pointer_cast<runtime::Object>(speciesOfPlayer(*attacker)));
        std::string defenderName;
        runtime::Value defenderFace;
        if (battle->defenderColor() == ancient) {
            auto texts = controller().localeService();
            const auto& fleet = battle->defenderFleet();
            // The interceptor type marks the ancients' cruisers. A fleet with 2 of them is
            // announced as ancients; a fleet of one dreadnought, or no fleet at all, as the
            // defence.
            if (!fleet || fleet->shipCount(ShipType::Interceptor()) == 0) {
                defenderName = texts->getString("species_ui", "gcds");
                defenderFace = popups::BeginBattlePopupDisplay::GCDS();
            } else {
                defenderName = texts->getString("species_ui", "ancients");
                defenderFace = popups::BeginBattlePopupDisplay::ANCIENT_CRUISER();
            }
        } else {
            auto defender = m->playerModelForColor(battle->defenderColor());
            if (!defender) throw runtime::error::Error("no defender");
            defenderName = defender->profile()->name();
            defenderFace = runtime::Value(std::static_pointer_cast<runtime::Object>(speciesOfPlayer(*defender)));
        }
        // The defender comes first in the argument list. Both names are strings and both faces are
        // Values, so swapped arguments would still compile.
        return std::make_shared<popups::BeginBattlePopupDisplay>(defenderName, defenderFace, attackerName, attackerFace,
                                                                 controller().assetManager(),
                                                                 controller().localeService());
    }
};

// The player named is the model's current one; data holds just the flag that is passed on to the
// popup.
class TotalBankruptcyPopupHandler : public AnnouncementHandler {
public:
    using AnnouncementHandler::AnnouncementHandler;

protected:
    PopupPtr createPopupDisplay() override {
        const bool toPlayer = std::any_cast<bool>(data);
        auto m = model();
        auto player = m->playerModelForColor(m->currentPlayerColor());
        if (!player) throw runtime::error::Error("no current player");
        return std::make_shared<popups::TotalBankruptcyPopupDisplay>(
            player->profile()->name(), *speciesOfPlayer(*player), toPlayer, controller().assetManager(),
            controller().localeService());
    }
};

// Leaves building the popup to ItemInfoPlacement and differs from the other handlers here in
// setting its own modality mode.
class ItemInfoPopupHandler : public AnnouncementHandler {
public:
    using AnnouncementHandler::AnnouncementHandler;

    ModePtr popupModality() const override { return ui::PopupModalityMode::ItemInfo(); }

protected:
    PopupPtr createPopupDisplay() override {
        // A copy, where other handlers keep a reference, so info does not depend on data staying
        // unchanged while the popup is made.
        const auto info = std::any_cast<popupdata::ItemInfo>(data);
        auto popup = ItemInfoPlacement::createPopup(controller(), info);
        return popup;
    }
};

}  // namespace

// Gives null for the kinds that makeActionChoiceHandler serves and for others not listed, so the
// result has to be tested before use.
std::shared_ptr<PopupVisibilityHandler> makeAnnouncementHandler(PopupControllerNode& controller, Kind kind) {
    switch (kind) {
        case Kind::BattleResult:
            return std::make_shared<BattleResultPopupHandler>(controller);
        case Kind::BeginBattle:
            return std::make_shared<BeginBattlePopupHandler>(controller);
        case Kind::ItemInfo:
            return std::make_shared<ItemInfoPopupHandler>(controller);
        case Kind::TotalBankruptcy:
            return std::make_shared<TotalBankruptcyPopupHandler>(controller);
        default:
            return nullptr;
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers::popuphandlers
