/*
 * Supplies the shared call log and three recording fakes for the interface around the board:
 * action bar, HUD and popups. The code under test calls them through their controller interfaces,
 * and each fake keeps its own log, so the order of calls between two different fakes is not
 * captured. The action bar delays its effects until the test settles it, while the HUD and the
 * popups change their state immediately and queue nothing. Answers from the person are sent as
 * events through the same objects.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/model/ResourceType.h"

namespace humantest {

namespace controllers = tavimore::display::navigation::screens::game::controllers;

// What a recording fake was asked, in order.
class CallLog {
public:
    // Const so that const overrides, such as the HUD's getters, can log as well. By convention an
    // entry is the method name, then its details separated by spaces.
    void record(std::string call) const { calls.push_back(std::move(call)); }
    // Packs three switches into one word in argument order: true, false, true gives "101". The
    // fixed width keeps entries easy to compare.
    static std::string flags(bool a, bool b, bool c) {
        return std::string(a ? "1" : "0") + (b ? "1" : "0") + (c ? "1" : "0");
    }
    // Mutable because record() is const. It is public, so a test can clear it between phases and
    // then check only the newer calls.
    mutable std::vector<std::string> calls;
};

// The action bar: its animations end when the test settles it (the next
// frame of a real bar), so pauses and resumes arrive later, as in the game.
class FakeActionBarController : public quandrel::core::Node, public controllers::IActionBarController, public CallLog {
    ORVIK_CLASS(FakeActionBarController)
public:
    FakeActionBarController() : Node("ActionBarController") {}

    // The request is logged now, but visibility and the SHOW event wait for settle(). _visible is
    // set first so that listeners to SHOW already find the bar visible.
    void showActionBar(bool) override { record("showActionBar"); later([this] { _visible = true; dispatchPlain(SHOW); }); }
    void hideActionBar(bool) override { record("hideActionBar"); later([this] { _visible = false; dispatchPlain(HIDE); }); }
    // Reports the settled state: after hideActionBar() it still answers true until the queued step
    // has run. The query is not logged.
    bool actionBarVisible() const override { return _visible; }
    // Also counted in refills, which lets a test check how often the items were rebuilt without
    // searching the log.
    void updatePlayerActions(const ColorPtr&) override { record("updatePlayerActions"); ++refills; }
    // Only the text key is kept; the values and colours meant for it are dropped. text holds the
    // latest key, while the log holds all of them.
    void updateBasicInfoAction(const std::string& textID, const std::vector<runtime::Value>&, const ColorPtr&, const ColorPtr&) override { record("updateBasicInfoAction " + textID); text = textID; }
    void updateMainInfoAction(const std::string&, const ColorPtr&, bool) override { record("updateMainInfoAction"); }
    // Appending controls is logged but does not touch enabled; only setControlsEnabled() does.
    void appendControls(bool accept, bool cancel, bool back) override { record("appendControls " + flags(accept, cancel, back)); }
    // The digits stand for accept, cancel and back: accept and back on with cancel off is "101",
    // both in the log and in enabled.
    void setControlsEnabled(bool accept, bool cancel, bool back) override { record("setControlsEnabled " + flags(accept, cancel, back)); enabled = flags(accept, cancel, back); }
    // Nothing runs until settle(). Then the bar counts as hidden while func runs, takes the
    // visibility asked for in showAfterwards, and only after that announces CALL_WHILE_HIDDEN, so
    // listeners see the final state. func must hold a callable, since an empty std::function
    // throws when called. If func itself asks for a show or hide, that step is queued behind this
    // one and has the last word on visibility.
    void callWhileHidden(bool, std::function<void()> func, bool showAfterwards) override { record("callWhileHidden"); later([this, func = std::move(func), showAfterwards] { _visible = false; func(); _visible = showAfterwards; dispatchPlain(CALL_WHILE_HIDDEN); }); }

    // Runs the animations asked so far (and those they ask); returns how many ran.
    int settle() {
        int ran = 0;
        // Checks the queue anew on each pass, so steps added by listeners or by a
        // callWhileHidden() function run in the same settle and are counted.
        while (!_later.empty()) {
            // Taken out of the vector before it runs, since the step may queue another and so move
            // or reallocate the elements.
            auto step = std::move(_later.front());
            _later.erase(_later.begin());
            step();
            ++ran;
        }
        return ran;
    }
    // A test can use this to check that a pause or resume is still outstanding before it settles.
    bool settled() const { return _later.empty(); }
    // The person triggers a bar item.
    void trigger(const std::string& actionID);

    // Number of updatePlayerActions() calls so far; nothing resets it.
    int refills = 0;
    // Key of the latest basic info text, empty until the first one. Main info updates do not
    // change it.
    std::string text;
    // Latest accept, cancel and back digits, empty until setControlsEnabled() is first called;
    // that differs from "000", which means all three were switched off.
    std::string enabled;

private:
    void later(std::function<void()> step) { _later.push_back(std::move(step)); }
    // Sends a bare event with only a type, as the bar's show, hide and call-while-hidden notices
    // need no data.
    void dispatchPlain(const char* type) {
        auto event = std::make_shared<quandrel::event::Event>(type);
        dispatchEvent(*event);
    }
    // The bar starts visible, so the first hide is a real change.
    bool _visible = true;
    // Steps in the order they were asked for. Show and hide requests are not merged: a hide
    // followed by a show sends both events.
    std::vector<std::function<void()>> _later;
};

// The HUD fake works without a queue: panel and undo changes take effect inside the call, and no
// event reports them. Arguments are mostly left out of the log, so tests can check that an update
// was asked for, but not for which colour.
class FakeUIController : public quandrel::core::Node, public controllers::IUIController, public CallLog {
    ORVIK_CLASS(FakeUIController)
public:
    FakeUIController() : Node("UIController") {}

    quandrel::event::EventDispatcher& eventDispatcher() override { return *this; }
    // No model is offered here, so code using this fake has to cope with a null game model. The
    // query leaves no trace in the log.
    std::shared_ptr<tavimore::model::GameModelNode> activeGameModel() const override { return nullptr; }
    // The empty braces value-initialise the bool, so this answers false after logging the
    // question. The other getters written this way also answer false, whatever their setters were
    // given.
    bool singlePlayerGame() const override { record("singlePlayerGame"); return {}; }
    bool userPanelInteractionEnabled() const override { record("userPanelInteractionEnabled"); return {}; }
    // Logged without its value and not stored, so the log cannot tell switching on from switching
    // off.
    void setUserPanelInteractionEnabled(bool) override { record("setUserPanelInteractionEnabled"); }
    bool undoEnabled() const override { return undo; }
    // Unlike the other switches of this fake, undo is stored and its value is written into the
    // entry, so a test can follow each change in order.
    void setUndoEnabled(bool value) override { record(value ? "setUndoEnabled true" : "setUndoEnabled false"); undo = value; }
    bool userResearchDragEnabled() const override { record("userResearchDragEnabled"); return {}; }
    void setUserResearchDragEnabled(bool) override { record("setUserResearchDragEnabled"); }
    bool userDiscoveryResearchEnabled() const override { record("userDiscoveryResearchEnabled"); return {}; }
    void setUserDiscoveryResearchEnabled(bool) override { record("setUserDiscoveryResearchEnabled"); }
    bool userUpgradeDragEnabled() const override { record("userUpgradeDragEnabled"); return {}; }
    void setUserUpgradeDragEnabled(bool) override { record("setUserUpgradeDragEnabled"); }
    bool userDiscoveryUpgradeEnabled() const override { record("userDiscoveryUpgradeEnabled"); return {}; }
    void setUserDiscoveryUpgradeEnabled(bool) override { record("setUserDiscoveryUpgradeEnabled"); }
    bool userDowngradeDragEnabled() const override { record("userDowngradeDragEnabled"); return {}; }
    void setUserDowngradeDragEnabled(bool) override { record("setUserDowngradeDragEnabled"); }
    // The panel flag flips at once, so researchPanelVisible() is true as soon as this returns. The
    // four panels are independent: showing one does not close another.
    void showResearchPanel(bool) override { record("showResearchPanel"); research = true; }
    void hideResearchPanel(bool) override { record("hideResearchPanel"); research = false; }
    void showTechnologyPanel(bool) override { record("showTechnologyPanel"); technology = true; }
    void hideTechnologyPanel(bool) override { record("hideTechnologyPanel"); technology = false; }
    void showDiplomacyPanel(bool) override { record("showDiplomacyPanel"); diplomacy = true; }
    void hideDiplomacyPanel(bool) override { record("hideDiplomacyPanel"); diplomacy = false; }
    void showShipsPanel(bool) override { record("showShipsPanel"); ships = true; }
    void hideShipsPanel(bool) override { record("hideShipsPanel"); ships = false; }
    // The visibility queries read the flags without logging, so code may poll them without filling
    // the log.
    bool researchPanelVisible() const override { return research; }
    bool technologyPanelVisible() const override { return technology; }
    bool diplomacyPanelVisible() const override { return diplomacy; }
    bool shipsPanelVisible() const override { return ships; }
    // The update methods leave no state behind; a test looks for their bare names in calls.
    void updateAvailableActions(const ColorPtr&) override { record("updateAvailableActions"); }
    void updateRoundOrder(const ColorPtr&, bool) override { record("updateRoundOrder"); }
    void updateResourcesAndInfluence(const ColorPtr&, bool, bool) override { record("updateResourcesAndInfluence"); }
    void updateResearchPanel(const ColorPtr&, bool, bool) override { record("updateResearchPanel"); }
    void updateTechnologyPanel(const ColorPtr&) override { record("updateTechnologyPanel"); }
    void updateDiplomacyPanel(const ColorPtr&, bool, bool) override { record("updateDiplomacyPanel"); }
    void updateShipPanel(const ColorPtr&, bool, bool, bool, bool, bool, bool) override { record("updateShipPanel"); }
    void updateValidSlotsForUpgrade(const std::string&, const ColorPtr&) override { record("updateValidSlotsForUpgrade"); }
    void updateValidSlotsForTutorialUpgrade(const std::vector<ShipTypePtr>&, const std::string&) override { record("updateValidSlotsForTutorialUpgrade"); }
    // The updaters are neither called nor kept, so whatever the caller hoped to do through them
    // does not happen here. The same holds for upgrading and downgrading a ship.
    void researchTechnology(const std::string&, const CategoryPtr&, Updater, Updater) override { record("researchTechnology"); }
    void upgradeShip(const std::string&, const ShipTypePtr&, int32_t, Updater, Updater) override { record("upgradeShip"); }
    void downgradeShip(const ShipTypePtr&, int32_t, Updater) override { record("downgradeShip"); }

    // A HUD shortcut ("colonizationSelectedUIControllerEvent" and the like).
    void shortcut(const char* type) {
        auto event = std::make_shared<quandrel::event::Event>(type);
        dispatchEvent(*event);
    }

    bool undo = false;
    // All panels start closed. The flags are public, so a test can also set a starting state
    // directly, without adding a log entry.
    bool research = false;
    bool technology = false;
    bool diplomacy = false;
    bool ships = false;
};

// Popups are only logged: showing one opens nothing, keeps no record of which is open and sends no
// event. The test supplies the answer itself through the methods at the end, and may do so whether
// or not the popup was shown.
class FakePopupController : public quandrel::core::Node, public controllers::IPopupController, public CallLog {
    ORVIK_CLASS(FakePopupController)
public:
    FakePopupController() : Node("PopupController") {}

    // The popup methods drop the animation flag and most other arguments; the two colonization
    // popups are the exception, since the resources on offer matter there.
    void showNewRoundPopup(bool) override { record("showNewRoundPopup"); }
    void hideNewRoundPopup(bool) override { record("hideNewRoundPopup"); }
    void showBeginTurnPopup(bool) override { record("showBeginTurnPopup"); }
    void hideBeginTurnPopup(bool) override { record("hideBeginTurnPopup"); }
    void showTotalBankruptcyPopup(bool, bool) override { record("showTotalBankruptcyPopup"); }
    void hideTotalBankruptcyPopup(bool) override { record("hideTotalBankruptcyPopup"); }
    void showPlanetInfoPopup(bool, int32_t, const PlanetPtr&) override { record("showPlanetInfoPopup"); }
    void hidePlanetInfoPopup(bool) override { record("hidePlanetInfoPopup"); }
    void showOrbitalInfoPopup(bool, const OrbitalPtr&) override { record("showOrbitalInfoPopup"); }
    void hideOrbitalInfoPopup(bool) override { record("hideOrbitalInfoPopup"); }
    void showPlayerFleetInfoPopup(bool, int32_t, const ColorPtr&) override { record("showPlayerFleetInfoPopup"); }
    void hidePlayerFleetInfoPopup(bool) override { record("hidePlayerFleetInfoPopup"); }
    void showAncientFleetInfoPopup(bool, int32_t) override { record("showAncientFleetInfoPopup"); }
    void hideAncientFleetInfoPopup(bool) override { record("hideAncientFleetInfoPopup"); }
    void showGCDSFleetInfoPopup(bool, int32_t) override { record("showGCDSFleetInfoPopup"); }
    void hideGCDSFleetInfoPopup(bool) override { record("hideGCDSFleetInfoPopup"); }
    void showExchangeResourcesPopup(bool) override { record("showExchangeResourcesPopup"); }
    void hideExchangeResourcesPopup(bool) override { record("hideExchangeResourcesPopup"); }
    // The digits are money, science and materials: a planet offering only science gives
    // "showPlanetColonizationPopup 010".
    void showPlanetColonizationPopup(bool, int32_t, const PlanetPtr&, bool money, bool science, bool materials) override { record("showPlanetColonizationPopup " + flags(money, science, materials)); }
    void hidePlanetColonizationPopup(bool) override { record("hidePlanetColonizationPopup"); }
    // This popup has no materials choice, so the third digit is always 0; the entry keeps the same
    // three-digit shape, for example "110" when both are offered.
    void showOrbitalColonizationPopup(bool, int32_t, const OrbitalPtr&, bool money, bool science) override { record("showOrbitalColonizationPopup " + flags(money, science, false)); }
    void hideOrbitalColonizationPopup(bool) override { record("hideOrbitalColonizationPopup"); }
    void showProposeDiplomacyPopup(bool) override { record("showProposeDiplomacyPopup"); }
    void hideProposeDiplomacyPopup(bool) override { record("hideProposeDiplomacyPopup"); }
    void showReplyDiplomacyPopup(bool, const ColorPtr&) override { record("showReplyDiplomacyPopup"); }
    void hideReplyDiplomacyPopup(bool) override { record("hideReplyDiplomacyPopup"); }
    void showMoveShipPopup(bool, const ColorPtr&, int32_t) override { record("showMoveShipPopup"); }
    void hideMoveShipPopup(bool) override { record("hideMoveShipPopup"); }
    void showBuildPopup(bool, int32_t) override { record("showBuildPopup"); }
    void hideBuildPopup(bool) override { record("hideBuildPopup"); }
    void showExplorePopup(bool, const std::vector<int32_t>&) override { record("showExplorePopup"); }
    void hideExplorePopup(bool) override { record("hideExplorePopup"); }
    void showDiscoveryPopup(bool, int32_t) override { record("showDiscoveryPopup"); }
    void hideDiscoveryPopup(bool) override { record("hideDiscoveryPopup"); }
    void showPopulationCleanupPopup(bool, int32_t, int32_t) override { record("showPopulationCleanupPopup"); }
    void hidePopulationCleanupPopup(bool) override { record("hidePopulationCleanupPopup"); }
    void showAmbassadorCleanupPopup(bool, const std::vector<ColorPtr>&) override { record("showAmbassadorCleanupPopup"); }
    void hideAmbassadorCleanupPopup(bool) override { record("hideAmbassadorCleanupPopup"); }
    void showArtifactPopup(bool, int32_t) override { record("showArtifactPopup"); }
    void hideArtifactPopup(bool) override { record("hideArtifactPopup"); }
    void showBattleResultPopup(bool, const ColorPtr&) override { record("showBattleResultPopup"); }
    void hideBattleResultPopup(bool) override { record("hideBattleResultPopup"); }
    void showBeginBattlePopup(bool) override { record("showBeginBattlePopup"); }
    void hideBeginBattlePopup(bool) override { record("hideBeginBattlePopup"); }
    void showUnresearchedTechnologyInfoPopup(bool, const TechnologyPtr&) override { record("showUnresearchedTechnologyInfoPopup"); }
    void hideUnresearchedTechnologyInfoPopup(bool) override { record("hideUnresearchedTechnologyInfoPopup"); }
    void showResearchedTechnologyInfoPopup(bool, const TechnologyPtr&) override { record("showResearchedTechnologyInfoPopup"); }
    void hideResearchedTechnologyInfoPopup(bool) override { record("hideResearchedTechnologyInfoPopup"); }
    void showUnusedShiPartInfoPopup(bool, const ShipPartPtr&) override { record("showUnusedShiPartInfoPopup"); }
    void hideUnusedShipPartInfoPopup(bool) override { record("hideUnusedShipPartInfoPopup"); }
    void showShipPartSlotInfoPopup(bool, const ShipPartPtr&, int32_t, const ShipTypePtr&) override { record("showShipPartSlotInfoPopup"); }
    void hideShipPartSlotInfoPopup(bool) override { record("hideShipPartSlotInfoPopup"); }
    void flashPopupDiscoveryVP() override { record("flashPopupDiscoveryVP"); }
    void flashPopupDiscoveryBonus() override { record("flashPopupDiscoveryBonus"); }
    // Always true: setUserCloseEnabled() is logged but does not change this answer.
    bool userCloseEnabled() const override { return true; }
    void setUserCloseEnabled(bool) override { record("setUserCloseEnabled"); }
    bool userInfoEnabled() const override { return info; }
    // The value is both stored and written into the entry, so userInfoEnabled() follows it and the
    // log shows each switch on or off.
    void setUserInfoEnabled(bool value) override { record(value ? "setUserInfoEnabled true" : "setUserInfoEnabled false"); info = value; }
    // Always true and not logged, whereas the HUD fake answers false to the same question; a
    // test's result can depend on which of the two the code asks.
    bool singlePlayerGame() const override { return true; }

    // The popups' answers.
    void reply(const std::shared_ptr<tavimore::model::ResourceType>& resourceType);
    void colonizationResource(const std::shared_ptr<tavimore::model::ResourceType>& resourceType);
    void exchange(const std::shared_ptr<tavimore::model::ResourceType>& inputType, int32_t inputCount,
                  const std::shared_ptr<tavimore::model::ResourceType>& outputType, int32_t outputCount);

    // Info popups start enabled, in contrast to the HUD's undo, which starts off.
    bool info = true;
};

}  // namespace humantest
