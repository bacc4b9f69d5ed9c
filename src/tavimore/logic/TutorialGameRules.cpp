/*
 * Replaces chosen die rolls with fixed values and leaves the rest to StandardGameRules.
 * roll6DieWithLogicRandom is a chain of guards: a roll that fails one goes to the standard method
 * with the same generator, the others reach takeScripted. Since takeScripted moves _currentIndex,
 * a scripted value also depends on the scripted rolls made before it.
 */
#include "tavimore/logic/TutorialGameRules.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic {

ORVIK_DEFINE_CLASS(TutorialGameRules, "com.veltrane.logic::TutorialGameRules", StandardGameRules,
                   .creator([] { return runtime::ObjectPtr(Node::create<TutorialGameRules>()); }))

TutorialGameRules::TutorialGameRules(std::string name) : StandardGameRules(std::move(name)) {}

TutorialGameRules::~TutorialGameRules() = default;

int32_t TutorialGameRules::roll6DieWithLogicRandom(Random& random, const Ptr<GameModel>& gameModel) {
    // The present check has to come first: it stops a null gameModel before the dereferences that
    // follow.
    if (RulesSupport::present(gameModel).currentRound() != 1 || !gameModel->battleModel()) {
        return StandardGameRules::roll6DieWithLogicRandom(random, gameModel);
    }
    const auto& entry = gameModel->battleModel()->currentInitiativeQueueNode();
    const Ptr<PlayerColor> roller = entry ? entry->shipOwnerColor() : nullptr;
    if (!roller) return StandardGameRules::roll6DieWithLogicRandom(random, gameModel);
    // Decided before the action history is read, so the ancients' dice do not depend on it.
    if (roller == PlayerColor::Ancient()) return takeScripted(ANCIENT_DICE);
    if (roller != model::Species::TerranFederation()->playerColor) {
        return StandardGameRules::roll6DieWithLogicRandom(random, gameModel);
    }
    auto player = gameModel->playerModelForColor(roller);
    const auto& history = player ? player->actionHistory() : nullptr;
    if (!history || history->size() != SCRIPTED_ACTION_COUNT) {
        return StandardGameRules::roll6DieWithLogicRandom(random, gameModel);
    }
    const auto& hits = gameModel->hits();
    bool noDieRecorded = !hits || !hits->hitList() || hits->hitList()->size() == 0;
    return noDieRecorded ? takeScripted(FIRST_PLAYER_DICE) : takeScripted(SECOND_PLAYER_DICE);
}

template <size_t N>
int32_t TutorialGameRules::takeScripted(const std::array<int32_t, N>& dice) {
    // The index is shared by the lists of different lengths: one left at 1
    // by the ancients' list is out of range of the one-entry list.
    int32_t value = dice[static_cast<size_t>(_currentIndex) % N];
    ++_currentIndex;
    // From index 0 the ancients roll 2, 6, then 2 again. After a single ancient roll the index is
    // 1, so SECOND_PLAYER_DICE would start with its 6, while the one-entry list gives 6 (1 % 1 =
    // 0) and resets the index.
    if (_currentIndex >= static_cast<int32_t>(N)) _currentIndex = 0;
    return value;
}

}  // namespace tavimore::logic
