// The rules of turn order and action lists. The order of every list is part
// of the saved game and the wire format: a seat answers with an index into it.
#include "tavimore/logic/StandardGameRules.h"

#include "orvik/collection/ArrayList.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic {

namespace ability = model::speciesability;
using model::ModelUtil;

namespace {

// Appends to the caller's list when there is one and starts a fresh list only for null. The
// builders hand the same list down to one another, so entries already in it keep their indexes and
// new ones go behind them.
GameRulesNode::TypedListPtr<GameRulesNode::ActionSpeciesAbility> listOrNew(
    const GameRulesNode::TypedListPtr<GameRulesNode::ActionSpeciesAbility>& result) {
    return result ? result : GameRulesNode::TypedList<GameRulesNode::ActionSpeciesAbility>::create();
}

}  // namespace

// Builds the full list of a player who has not passed: first the species' own actions in the order
// the species holds them, then the core actions. Reordering either group would change what an
// answered index means.
auto StandardGameRules::actionsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                              const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    auto list = listOrNew(result);
    // The species' own objects, so the action states see its factors.
    for (const auto& ability : RulesSupport::present(RulesSupport::present(player->species()).speciesAbilities())) {
        // Abilities that are not actions fail the cast and are skipped, so an index into this list
        // is not an index into the species' ability list.
        if (auto action = std::dynamic_pointer_cast<ActionSpeciesAbility>(ability)) list->add(action);
    }
    return coreActionsForPlayerColor(playerColor, gameModel, list);
}

// Appends the actions that the normal, upkeep and reaction lists all end with. Since the other
// builders call this last, the core actions follow whatever those builders added.
auto StandardGameRules::coreActionsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                                  const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    auto list = listOrNew(result);
    list->add(std::make_shared<ability::coreability::DiplomacySpeciesAbility>());
    list->add(std::make_shared<ability::coreability::TradeSpeciesAbility>());
    // Colonize is offered only while a colony ship is left, and its absence moves pass up by one.
    // Starting from an empty list, pass has index 3 with a ship left and index 2 without.
    if (player->currentColonyShips() > 0) list->add(std::make_shared<ability::coreability::ColonizeSpeciesAbility>());
    list->add(std::make_shared<ability::coreability::PassSpeciesAbility>());
    return list;
}

void StandardGameRules::passForPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel) {
    RulesSupport::present(gameModel).passWithPlayerColor(color);
}

// Books one main action: the action count and the influence index go up together by one.
// refreshActionsWithInfluence relies on this pairing to move the index back by the right amount.
void StandardGameRules::performActionWithInfluence(const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    auto& influence = RulesSupport::present(player->influenceTrack());
    player->setMainActionsPerformed(ModelUtil::addInt(player->mainActionsPerformed(), 1));
    influence.setInfluenceIndex(ModelUtil::addInt(influence.influenceIndex(), 1));
}

void StandardGameRules::refreshColonistShips(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    // Sets the count to the maximum rather than adding to it, so ships left over are not carried
    // on top and a second call changes nothing.
    player->setCurrentColonyShips(player->maximalColonyShips());
}

// Undoes the influence steps of all main actions booked since the last refresh. With an index of 5
// after three actions, the index returns to 2 and the count to 0.
void StandardGameRules::refreshActionsWithInfluence(const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    auto& influence = RulesSupport::present(player->influenceTrack());
    // The count has to be read here before it is cleared below, otherwise the index would stay
    // where it is. It is widened to 64 bits before the minus sign so that the negation cannot
    // overflow.
    influence.setInfluenceIndex(ModelUtil::addInt(influence.influenceIndex(), -int64_t(player->mainActionsPerformed())));
    player->setMainActionsPerformed(0);
}

// Gives the seat after the colour in player order, or null once as many players have passed as
// there are in the order. Players who have passed are not skipped, because they still get a turn
// for reactions.
auto StandardGameRules::nextPlayerColorForColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel)
    -> Ptr<PlayerColor> {
    const auto& model = RulesSupport::present(gameModel);
    const auto& order = RulesSupport::present(model.playerOrder());
    // Two empty lists also match in size, so null is returned before the remainder below would
    // divide by zero.
    if (RulesSupport::present(model.passOrder()).size() == order.size()) return nullptr;
    // A colour not in the order (-1) is followed by the first one.
    int32_t position = order.indexOf(runtime::Value(color));
    // The remainder wraps the last seat round to the first: with three players, position 2 gives
    // (2 + 1) % 3 = 0.
    return order.at((position + 1) % order.size());
}

auto StandardGameRules::upkeepActionsForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel,
                                                    const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    return coreActionsForPlayerColor(playerColor, gameModel, result);
}

// Builds the list for a player who has already passed: upgrade, build and move, then the core
// actions. The species' own actions are left out.
auto StandardGameRules::reactionsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                                const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    // The lookup comes before anything is appended, so if it throws, the caller's list is
    // unchanged.
    RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
    auto list = listOrNew(result);
    // A reaction has factor 1 whatever the species' own factors.
    list->add(std::make_shared<ability::UpgradeSpeciesAbility>(1));
    list->add(std::make_shared<ability::BuildSpeciesAbility>(1));
    list->add(std::make_shared<ability::MoveSpeciesAbility>(1));
    return coreActionsForPlayerColor(playerColor, gameModel, list);
}

// Picks the one list that fits the player's situation; an index answered by a seat refers to the
// list chosen here.
auto StandardGameRules::actionsPoolForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                                  const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    const auto& model = RulesSupport::present(gameModel);
    // The phase is tested before the pass order, so during upkeep a player who has passed gets the
    // upkeep list and not the reactions.
    if (model.gamePhase() == model::GamePhaseType::Upkeep()) {
        return upkeepActionsForPlayerColor(playerColor, gameModel, result);
    }
    if (RulesSupport::present(model.passOrder()).contains(runtime::Value(playerColor))) {
        return reactionsForPlayerColor(playerColor, gameModel, result);
    }
    return actionsForPlayerColor(playerColor, gameModel, result);
}

}  // namespace tavimore::logic
