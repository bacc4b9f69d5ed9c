#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/BankruptcyData.h"

namespace quandrel::event {
class Event;
}
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
class ResourceType;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::player::human::plugin::upkeep {

// A seat that cannot pay its influence upkeep gives up sectors until the
// money after upkeep is no longer negative: the person taps own sectors to
// give them up (and again to take them back), and places the cubes of
// any-resource places and orbitals in the population clean-up popup. All of
// it happens on the UI clone; accept (enabled once nothing is left to give
// up) fills the pending BankruptcyRequest with the sectors, in the order
// given up, and every cube that went back, and queues it ready.
class HumanPlayerBankruptcyRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerBankruptcyRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerBankruptcyRequestPlugin";
    static constexpr int32_t NO_HEX = INT32_MIN;

    explicit HumanPlayerBankruptcyRequestPluginNode(std::string name = NAME);
    ~HumanPlayerBankruptcyRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // A fresh UI clone, the seat's sectors, the listeners; tap info off.
    void activate() override;
    // Drops the clone and the listeners, resets every field; tap info on.
    void deactivate() override;
    // Plain error "displays already set up" the second time.
    runtime::Value processRequest() override;

    // The tap handling (open to the tutorial's narrower step).
    virtual void onHexSelected(int32_t hexIdx);
    // A change reported by the clean-up popup.
    void onCleanupChanged(const std::shared_ptr<model::ResourceType>& resourceType, int32_t amount, bool done);
    // Only "accept" counts; ignored while the seat is ready to send.
    void onActionTriggered(const std::string& actionID);

    // Makes the player the sector's owner, with one more disc in use, in that model.
    static void influenceSector(int32_t hexIndex, const std::shared_ptr<model::PlayerColor>& playerColor,
                                const std::shared_ptr<model::GameModelNode>& gameModel);

    const std::vector<int32_t>& highlightedIdxes() const noexcept { return _highlightedIdxes; }
    const std::vector<BankruptcyData>& bankruptcyData() const noexcept { return _bankruptcyData; }
    bool popupVisible() const noexcept { return _popupVisible; }
    int32_t selectedIdx() const noexcept { return _selectedIdx; }
    bool cleanupPopupDone() const noexcept { return _cleanupPopupDone; }
    bool displaysSetUp() const noexcept { return _displaysSetUp; }

protected:
    // Frames and uncovers the seat's sectors, fills the bar; the pause
    // answer (open to the tutorial, which shows its page first).
    virtual runtime::Value setupDisplays();
    void updateActionBar();
    BankruptcyData* findBankruptcyData(int32_t hexIdx);

private:
    void createHighlightedIdxes();
    // The rules' count of sectors still to give up, on the clone.
    int32_t influencesToRemove() const;
    void showCleanupPopup(int32_t populationPlaces, int32_t orbitals);
    void hideCleanupPopup();
    void acceptCleanup();
    void acceptBankruptcy();
    std::shared_ptr<model::player::PlayerModel> clonePlayer() const;
    void onBoardHex(quandrel::event::Event& event);
    void onPopupCleanup(quandrel::event::Event& event);
    void onBarAction(quandrel::event::Event& event);

    std::vector<int32_t> _highlightedIdxes;
    std::vector<BankruptcyData> _bankruptcyData;
    bool _popupVisible = false;
    int32_t _selectedIdx = NO_HEX;
    bool _cleanupPopupDone = true;
    bool _displaysSetUp = false;
    // What the rules report after each give-up: places and orbitals to place by choice.
    int32_t _populationPlacesHolder = 0;
    int32_t _orbitalsHolder = 0;
};

}  // namespace tavimore::logic::player::human::plugin::upkeep
