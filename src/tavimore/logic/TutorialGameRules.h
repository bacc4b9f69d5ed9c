#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

// The rules of the tutorial game: the standard rules, except that the die
// roll is scripted in the tutorial's battle against the ancients (round 1,
// counted from 0), so that the battle always plays out the same way.
//
// Scripted dice come from three fixed lists that share one index: the
// ancients' list, and two lists for the TerranFederation seat colour (the
// first while no die has been recorded in the game, the second after). That
// seat's dice are scripted only while its action history of the round holds
// exactly nine entries. A scripted die draws nothing from the generator, so
// the standard dice around it are the ones the generator would give anyway.
//
// The index is no game state: it is neither stored nor copied with the
// model, and a resumed tutorial starts it again at 0 on a new node.
class TutorialGameRules : public StandardGameRules {
    ORVIK_CLASS(TutorialGameRules)
public:
    explicit TutorialGameRules(std::string name = "GameRules");
    ~TutorialGameRules() override;

    int32_t roll6DieWithLogicRandom(Random& random, const Ptr<GameModel>& gameModel) override;

    // The index into the scripted lists the next scripted die takes.
    int32_t currentIndex() const noexcept { return _currentIndex; }

private:
    static constexpr std::array<int32_t, 1> FIRST_PLAYER_DICE{6};
    static constexpr std::array<int32_t, 2> ANCIENT_DICE{2, 6};
    static constexpr std::array<int32_t, 2> SECOND_PLAYER_DICE{5, 6};
    // The action history a scripted tutorial player holds in the battle's round.
    static constexpr int32_t SCRIPTED_ACTION_COUNT = 9;

    template <size_t N>
    int32_t takeScripted(const std::array<int32_t, N>& dice);

    int32_t _currentIndex = 0;
};

using TutorialGameRulesPtr = std::shared_ptr<TutorialGameRules>;

}  // namespace tavimore::logic
