#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 38, the script's last: the first choice of the third round
// (2, 0), with every action allowed and "tutorial_round_three_final_message.html".
// With each showing of that page it waits, once, for the navigator's popup
// place to be left free, so closing the page opens the controls' help
// screen: the person then plays on as in a normal game.
class FinalMessageChooseActionRequestPlugin : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(FinalMessageChooseActionRequestPlugin)
public:
    static constexpr const char* PAGE = "tutorial_round_three_final_message.html";

    FinalMessageChooseActionRequestPlugin();
    ~FinalMessageChooseActionRequestPlugin() override;

    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;

protected:
    // The page and the normal refill, then the one-time wait for its close.
    void refreshDisplays() override;

private:
    void onPageHidden();
};

}  // namespace tavimore::logic::player::human::tutorial
