/*
 * Works out the awards of a finished game from the final places, the kinds of opponents and the
 * winner's species. Once the references are set, a listener on the arbiter waits for a state
 * switch; when the state concerned is the end-game state, onGameEnd runs. That method finds the
 * winner, classifies the other players by their profile types and sends the resulting identifiers
 * to the controller. The helper functions return an empty view or a null player for "no award",
 * which onGameEnd tests before it awards.
 */
#include "tavimore/logic/achievements/AchievementUpdaterNode.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/achievements/AchievementControllerNode.h"
#include "tavimore/logic/achievements/AchievementID.h"
#include "tavimore/logic/state/game/EndGameStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/RemotePlayerProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::logic::achievements {

using model::player::AICharacter;
using model::player::AIPlayerProfile;
using model::PlayerColor;
using model::player::PlayerModel;
using model::species::SpeciesFactory;
using quandrel::arbiter::ArbiterStateEvent;

// The group handler names only three of the four references. A change of gameRules does not renew
// the listener, and missing rules show up only when onGameEnd checks them.
ORVIK_DEFINE_CLASS(
    AchievementUpdaterNode, "com.veltrane.logic.achievements::AchievementUpdaterNode", quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<AchievementUpdaterNode>()); })
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &AchievementUpdaterNode::_gameModel)
        .field("gameRules", "GlobalReference", "GameRoot://GameRules", &AchievementUpdaterNode::_gameRules)
        .field("arbiter", "GlobalReference", "GameRoot://Arbiter", &AchievementUpdaterNode::_arbiter)
        .field("achievementController", "GlobalReference", "GameRoot://Controllers/AchievementController",
               &AchievementUpdaterNode::_achievementController)
        .method("onNodePropertiesChanged", "OnReferenceChanged", "gameModel, arbiter, achievementController",
                &AchievementUpdaterNode::onNodePropertiesChanged))

namespace {

// Terran names are recognised by a predicate, the others by equality with one name each. A name
// that matches nothing gives an empty view, and onGameEnd then skips the species award.
std::string_view speciesAchievement(const std::string& speciesName) {
    if (SpeciesFactory::isTerranSpeciesName(speciesName)) return AchievementID::ACH_TERRAN_CONQUEROR;
    if (speciesName == SpeciesFactory::zadurSpecies()) return AchievementID::ACH_ZADUR_CONQUEROR;
    if (speciesName == SpeciesFactory::dazeroSpecies()) return AchievementID::ACH_DAZERO_CONQUEROR;
    if (speciesName == SpeciesFactory::duduzSpecies()) return AchievementID::ACH_DUDUZ_CONQUEROR;
    if (speciesName == SpeciesFactory::rerudoSpecies()) return AchievementID::ACH_RERUDO_CONQUEROR;
    if (speciesName == SpeciesFactory::vedevizSpecies()) return AchievementID::ACH_VEDEVIZ_CONQUEROR;
    if (speciesName == SpeciesFactory::zidevaradSpecies()) return AchievementID::ACH_ZIDEVARAD_CONQUEROR;
    return {};
}

std::string_view beatenComputerAchievement(const AIPlayerProfile& opponent) {
    const auto& character = opponent.character();
    if (character == AICharacter::Beginner()) return AchievementID::ACH_AI_EASY_DEFEATED;
    if (character == AICharacter::Medium()) return AchievementID::ACH_AI_MEDIUM_DEFEATED;
    if (character == AICharacter::Hard()) return AchievementID::ACH_AI_HARD_DEFEATED;
    return {};
}

// The last player at place 1, in the places map's order, whose profile is
// a human player's; null when there is none.
std::shared_ptr<PlayerModel> achieverOf(const GameRulesNode::PlacesByColorPtr& places,
                                        const model::GameModelNode& model) {
    std::shared_ptr<PlayerModel> achiever;
    if (!places) return achiever;
    places->forEach([&](const std::shared_ptr<PlayerColor>& color, const int32_t& place) {
        if (place != 1) return;
        auto player = model.playerModelForColor(color);
        if (player && std::dynamic_pointer_cast<model::player::HumanPlayerProfile>(player->profile())) {
            // Later matches overwrite earlier ones, so when two humans share place 1 the one
            // visited second is kept.
            achiever = player;
        }
    });
    return achiever;
}

}  // namespace

AchievementUpdaterNode::AchievementUpdaterNode(std::string name) : Node(std::move(name)) {}

AchievementUpdaterNode::~AchievementUpdaterNode() = default;

void AchievementUpdaterNode::onNodePropertiesChanged(bool allSet) {
    // Runs on each change, whether or not the group is complete. This drops the listener from the
    // arbiter used before, so replacing the arbiter leaves no listener on the old one and a
    // repeated call does not register twice.
    stopListening();
    if (!allSet) return;
    auto arbiter = _arbiter.lock();
    arbiter->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                              quandrel::event::Listener::of(this, &AchievementUpdaterNode::onWillSwitchState));
    _listenedArbiter = arbiter;
}

void AchievementUpdaterNode::stopListening() {
    // An arbiter that no longer exists needs no removal, so a failed lock is simply passed over.
    if (auto arbiter = _listenedArbiter.lock()) {
        // Event, object and method must be the same as in the registration for the listener to be
        // found.
        arbiter->removeEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                                     quandrel::event::Listener::of(this, &AchievementUpdaterNode::onWillSwitchState));
    }
    _listenedArbiter.reset();
}

void AchievementUpdaterNode::onWillSwitchState(ArbiterStateEvent& event) {
    if (dynamic_cast<state::game::EndGameStateNode*>(event.currentState().get())) onGameEnd();
}

void AchievementUpdaterNode::onGameEnd() {
    // The locked pointers keep the three nodes alive until the awards are done.
    auto model = _gameModel.lock();
    auto rules = _gameRules.lock();
    auto controller = _achievementController.lock();
    const model::GameModelNode& game = RulesSupport::present(model);
    AchievementControllerNode& awards = RulesSupport::present(controller);

    auto achiever = achieverOf(RulesSupport::present(rules).placesByPlayerColorsOnGameEnd(model), game);
    if (!achiever || achiever->loser()) return;

    const auto& players = RulesSupport::present(game.playerModels());
    int32_t playerCount = players.size();
    // Both flags start true and can only be cleared, so a single opponent of another kind settles
    // the matter. A second local human clears both; one computer and one remote opponent also
    // clear both, and no award for the player count follows.
    bool computerOpponents = true;
    bool remoteOpponents = true;
    std::shared_ptr<AIPlayerProfile> computerOpponent;
    for (const auto& player : players) {
        if (player == achiever) continue;
        const auto& profile = RulesSupport::present(player).profile();
        // Overwritten for each opponent, so it is meaningful only in a two-player game, where
        // there is just one.
        computerOpponent = std::dynamic_pointer_cast<AIPlayerProfile>(profile);
        if (!computerOpponent) computerOpponents = false;
        if (!std::dynamic_pointer_cast<model::player::RemotePlayerProfile>(profile)) remoteOpponents = false;
    }
    // Two-player computer games must be taken out first, because theBestOf(2) is empty. The next
    // branch therefore sees only 3 to 6 players: a win over three computer seats gives
    // THE_BEST_OF_4. The lower bound of 2 matters too, as both flags stay true when there are no
    // opponents at all.
    if (playerCount == 2 && computerOpponents) {
        const std::string_view id = beatenComputerAchievement(*computerOpponent);
        if (!id.empty()) awards.addAchievement(std::string(id));
    } else if (playerCount >= 2 && playerCount <= 6 && computerOpponents) {
        awards.addAchievement(std::string(AchievementID::theBestOf(playerCount)));
    } else if (playerCount >= 2 && playerCount <= 6 && remoteOpponents) {
        awards.addAchievement(std::string(AchievementID::theBestOfOnline(playerCount)));
    }

    const auto& species = achiever->species();
    // A winner without a species is looked up under an empty name instead of being dereferenced.
    const std::string_view speciesId = speciesAchievement(species ? species->name() : std::string());
    if (!speciesId.empty()) awards.addAchievement(std::string(speciesId));

    // Comes after the online win is handed over, so that a fifth win can complete the collection
    // in this same call if the back-end already lists it.
    awards.addAchievementBasedOnCompleted(std::string(AchievementID::ACH_ALL_ONLINE_ACHIEVEMENTS),
                                          AchievementID::onlineWins());
}

}  // namespace tavimore::logic::achievements
