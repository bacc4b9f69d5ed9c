#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace quandrel::event {
class Event;
}
namespace tavimore::logic::request::combat {
class BattleRetreatRequest;
}

namespace tavimore::logic::player::human::plugin::combat {

// Before one of the seat's ship types fires, the person attacks (or, without
// a cannon, continues) or retreats that type to a neighbouring hex picked on
// the board. Works on the live model. Attack answers at once once the group
// buttons are hidden; retreat shows the board with the candidate hexes cut
// out of the overlay, the first tapped candidate is the choice, and accept
// answers once the battle layer is back.
class HumanPlayerBattleRetreatRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerBattleRetreatRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerBattleRetreatRequestPlugin";
    static constexpr int32_t NO_HEX = INT32_MIN;
    static constexpr const char* RETREAT_FORM_BATTLE_TEXT = "RETREAT_FORM_BATTLE_TEXT";

    explicit HumanPlayerBattleRetreatRequestPluginNode(std::string name = NAME);
    ~HumanPlayerBattleRetreatRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Takes the candidate hexes from the rules and the listeners; no
    // tap-to-info popups meanwhile.
    void activate() override;
    void deactivate() override;
    runtime::Value processRequest() override;

    // The group's attack (true) or retreat button (open to subclasses).
    virtual void onButtonPressed(bool attack);
    void onHexSelected(int32_t hexIdx);
    void onAccept();
    void onBack();
    void onMapButton();

    // Whether the seat's design of the type carries a cannon.
    bool canAttack() const;
    const std::vector<int32_t>& possibleRetreatIdxes() const noexcept { return _possibleRetreatIdxes; }
    int32_t retreatIdx() const noexcept { return _retreatIdx; }

private:
    void createRetreatIdxes();
    void answer(bool retreat);
    request::combat::BattleRetreatRequest& retreatRequest() const;

    void onAttackEvent(quandrel::event::Event& event);
    void onRetreatEvent(quandrel::event::Event& event);
    void onHexEvent(quandrel::event::Event& event);
    void onHideEvent(quandrel::event::Event& event);
    void onBarEvent(quandrel::event::Event& event);

    std::vector<int32_t> _possibleRetreatIdxes;
    int32_t _retreatIdx = NO_HEX;
    // The answer is on its way (attack or accept pressed): one per request.
    bool _answering = false;
};

}  // namespace tavimore::logic::player::human::plugin::combat
