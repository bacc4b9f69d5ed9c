/*
 * Stands in for the battle screen in tests of the code that drives it. Requests arrive through the
 * controller interface and are logged; some also change public fields that a test can read, and
 * the animated ones leave a step in a private queue. The test then plays two roles: settle()
 * finishes the animations, and the input methods act as the person. Because the object is itself
 * the event dispatcher, listeners registered through eventDispatcher() receive both kinds of
 * event.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"

namespace humantest {

// The battle controller as a recording fake: every call is logged in a
// short form ("revealHits 0,1 First", "updateShipHits 1 0 0 Second 2"), its
// animations (reveal, hide, the group buttons, the layer's fades) end with
// their events when the test settles it, and the person's inputs are
// dispatched as the real controller's input handlers dispatch them.
class FakeBattleController : public quandrel::core::Node, public controllers::IBattleController, public CallLog {
    ORVIK_CLASS(FakeBattleController)
public:
    FakeBattleController() : Node("BattleController") {}

    // The fake is its own dispatcher, so listeners added here hear what settle() and the input
    // methods dispatch.
    quandrel::event::IEventDispatcher& eventDispatcher() override { return *this; }
    // Only logged: creating or destroying the display leaves layerShown alone and queues no event.
    void createBattleDisplay(bool, bool) override { record("createBattleDisplay"); }
    void destroyBattleDisplay(bool, bool) override { record("destroyBattleDisplay"); }
    void showBattleDisplay(bool animated) override;
    void hideBattleDisplay(bool animated, double) override;
    void updateFleets(bool, bool) override { record("updateFleets"); }
    // The colour and the list are dropped, so the log shows that salvos were fired but not which.
    // Like the receive, destroy and retreat calls below, it queues nothing, and settle() produces
    // no event for it.
    void fireSalvos(const ColorPtr&, const orvik::collection::ArrayList&) override { record("fireSalvos"); }
    engine::audio::SoundPtr getShotSoundForWeapon(
        const std::shared_ptr<tavimore::model::ship::shippartability::ShipPartAbility>&) override {
        // There is no sound to play in a test. The query is not logged either, so it never appears
        // in calls.
        return nullptr;
    }
    void receiveSalvos(const ColorPtr&, const IntMap&) override { record("receiveSalvos"); }
    void receivePlanetSalvos(const IntMap&) override { record("receivePlanetSalvos"); }
    void receiveNuke() override { record("receiveNuke"); }
    void destroyShips(const ColorPtr&, const orvik::collection::ArrayListPtr&) override { record("destroyShips"); }
    void retreatShips(const ColorPtr&, const orvik::collection::ArrayListPtr&) override { record("retreatShips"); }
    void revealHits(const orvik::collection::ArrayList& hitIndexes, const ColorPtr& playerColor) override;
    void hideHits() override;
    void tapHit(int32_t hitIndex) override { record("tapHit " + std::to_string(hitIndex)); }
    void untapHit(int32_t hitIndex) override { record("untapHit " + std::to_string(hitIndex)); }
    void updateShipHits(int32_t ion, int32_t plasma, int32_t antimatter, const ColorPtr& color,
                        int32_t unitID) override;
    void updatePlanetHits(int32_t count, int32_t planetIndex) override;
    void updateSelectedShipHits(int32_t hull, int32_t maxHull, int32_t ion, int32_t plasma, int32_t antimatter,
                                const ColorPtr& color, const ShipTypePtr& shipType) override;
    // The four drag and selection switches are plain stored values. Setting them leaves no log
    // entry, so tests check the public fields instead. The input methods do not consult them:
    // dropOnShip() dispatches even while shipDrag is false.
    bool userShipHitDragEnabled() const override { return shipDrag; }
    void setUserShipHitDragEnabled(bool value) override { shipDrag = value; }
    bool userShipHitSelectionEnabled() const override { return shipSelection; }
    void setUserShipHitSelectionEnabled(bool value) override { shipSelection = value; }
    bool userPlanetHitDragEnabled() const override { return planetDrag; }
    void setUserPlanetHitDragEnabled(bool value) override { planetDrag = value; }
    bool userPlanetHitSelectionEnabled() const override { return planetSelection; }
    void setUserPlanetHitSelectionEnabled(bool value) override { planetSelection = value; }
    void selectShip(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID) override;
    void deselectShip(const ColorPtr& color, const ShipTypePtr& shipType) override;
    void showGroupButtons(bool showAttack, bool showRetreat, const ShipTypePtr& shipType,
                          const ColorPtr& color) override;
    void hideGroupButtons(const ShipTypePtr& shipType, const ColorPtr& color) override;
    void updateCenterPanelButtons(const ColorPtr& color, bool allShotsAssigned, bool noShotsAssigned) override;
    // The info methods differ only in the text key they pass on; colour and ship type are ignored.
    // The key lands in info and in the log at once, without settle().
    void showAttackInfoText(const ColorPtr&, const ShipTypePtr&) override { setInfo("ATTACK_INFO_TEMPLATE"); }
    void showRetreatInfoText(const ColorPtr&, const ShipTypePtr&) override { setInfo("CANT_ATTACK_INFO_TEMPLATE"); }
    void showAssignHitsInfoText(const ColorPtr&) override { setInfo("ASSIGN_HITS_INFO_TEMPLATE"); }
    void showShootAssignedHitsInfoText(const ColorPtr&) override { setInfo("SHOOT_INFO_TEMPLATE"); }
    void showSkipHitsInfoText(const ColorPtr&) override { setInfo("SKIP_NO_HITS_INFO_TEMPLATE"); }
    void hideInfoText() override { setInfo(""); }

    // The person's inputs.
    void press(const char* buttonEventType);
    void pickUpShot(int32_t hitIndex);
    void dropOnShip(int32_t hitIndex, const ColorPtr& color, int32_t unitID);
    void cancelShot(int32_t hitIndex);
    void tapShip(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID);
    void tapAway();
    void tapShipWeapon(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID,
                       const std::string& weaponID);
    void pickUpPlanetShot(int32_t hitIndex);
    void dropOnPlanet(int32_t hitIndex, const ColorPtr& color, int32_t planetIndex);
    void tapPlanetHits(int32_t planetIndex);

    // Ends the animations asked so far (and those they ask); how many ran.
    int settle();
    // True when no animation is waiting. Requests that are merely logged do not make it false.
    bool settled() const { return _later.empty(); }
    // The calls of one kind (their first word), in order.
    std::vector<std::string> callsOf(const std::string& kind) const;

    // What the side button reads: "SKIP", "AUTO-ASSIGN" or "SHOOT" ("" before any).
    std::string sideButton;
    // The battle info bar's text key ("" when hidden).
    std::string info;
    // Starts true, so a test that needs a hidden layer has to hide it and settle first. It changes
    // only when a queued show or hide step runs.
    bool layerShown = true;
    // Input starts switched off for ships and planets alike; these turn true only through the
    // setters or by direct assignment in a test.
    bool shipDrag = false;
    bool shipSelection = false;
    bool planetDrag = false;
    bool planetSelection = false;

private:
    // An empty key means hiding and is logged as "hideInfoText"; any other is logged after the
    // word "info", as in "info SHOOT_INFO_TEMPLATE". That lets callsOf("info") find every text
    // shown without the hides.
    void setInfo(const std::string& key) {
        record(key.empty() ? std::string("hideInfoText") : "info " + key);
        info = key;
    }
    void later(std::function<void()> step) { _later.push_back(std::move(step)); }
    void dispatchPlain(const char* type);
    // Steps waiting for settle(), oldest first. They capture this, and as a member the queue is
    // destroyed together with the fake.
    std::vector<std::function<void()>> _later;
};

}  // namespace humantest
