/*
 * Plays real state nodes on a game model inside a private tree and reads the outcome off that
 * model afterwards. An estimate copies the model for each run, builds or restarts a simulator on
 * the copy, pushes one combat state, lets the arbiter work it off and then judges the copied hex.
 * An exploration works on the configuration's own model instead and leaves its result there for
 * the caller. The methods share the root, the configuration and the arbiter, and the
 * configuration's model must be the one under the root. Loading the code also installs the adapter
 * through which the AI helper reaches these simulations.
 */
#include "tavimore/logic/gamesimulator/GameSimulator.h"

#include <utility>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/FakeGameRootNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/PlayerHelper.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/gamesimulator/SimulationCatalogues.h"
#include "tavimore/logic/ai/helper/ISimulator.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/logic/state/game/phase/action/ExploreStateNode.h"
#include "tavimore/logic/state/game/phase/combat/BattleStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::logic::gamesimulator {

using quandrel::core::Node;
using state::game::phase::action::ExploreStateNode;
using state::game::phase::combat::BattleStateNode;
using state::game::phase::combat::CombatPhaseStateNode;

ORVIK_DEFINE_CLASS(GameSimulator, "com.veltrane.logic.gamesimulator::GameSimulator", quandrel::core::SceneNode)

namespace {

// The AI helper's simulations, which it reaches through its interface: the
// helper stands below the simulator.
class HelperSimulator final : public ai::helper::ISimulator {
public:
    void simulateBattles(const HexModelPtr& hexModel, const PlayerColorPtr& attackerColor, int32_t battleCount,
                         int32_t& attackerWin, int32_t& attackerLost, bool ignorePlanetAttack, const AIConfig& aiConfig,
                         const orvik::random::Random& logicRandom) const override {
        GameSimulator::simulateBattles(hexModel, attackerColor, battleCount, attackerWin, attackerLost,
                                       ignorePlanetAttack, aiConfig, logicRandom);
    }
    void simulateBattlesFromRetreatPhase(int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                                         const AIConfig& aiConfig,
                                         const orvik::random::Random& logicRandom) const override {
        GameSimulator::simulateBattlesFromRetreatPhase(battleCount, attackerWin, attackerLost, aiConfig, logicRandom);
    }
    void simulateExploreAction(const RequestList& requestsToSimulate,
                               const std::shared_ptr<model::speciesability::ExploreSpeciesAbility>& ability,
                               const AIConfig& aiConfig, const orvik::random::Random& logicRandom) const override {
        // The simulator is a temporary that goes away after the call; the explored board remains
        // in the model of aiConfig. The record number is fixed at 0, so two calls with the same
        // state of logicRandom play with the same dice.
        GameSimulator::create(aiConfig, logicRandom, 0)->exploreActionWithAbility(requestsToSimulate, ability);
    }
};

const HelperSimulator helperSimulator;

// Installs the adapter during static initialization. It must stay below helperSimulator: objects
// of one source file are initialized in the order of their definitions, so the adapter is complete
// when it is handed over.
struct HelperSimulatorInstaller {
    HelperSimulatorInstaller() { ai::helper::ISimulator::install(helperSimulator); }
} const helperSimulatorInstaller;

// Null for Fresh, which leaves the root to build a catalogue of its own.
model::CataloguePtr catalogueFor(GameSimulator::RuleData ruleData) {
    return ruleData == GameSimulator::RuleData::Shared ? SimulationCatalogues::borrow() : nullptr;
}

// The hex of the copy with the index of the hex; the null-reference error
// when the copy's board has none there.
std::shared_ptr<model::board::HexModel> sameHexIn(const model::GameModelNode& copy, int32_t hexIndex) {
    auto hex = RulesSupport::present(copy.boardModel()).hexModelForIndex(hexIndex);
    if (!hex) RulesSupport::throwNullReference();
    return hex;
}

bool hasShipsIn(const model::board::HexModel& hexModel, const model::PlayerColor& color) {
    return RulesSupport::present(hexModel.sector()).allShipsPerPlayer(color) > 0;
}

// Whether the fight for the hex is one for its population: its sector, as it
// stands before the fight, has an occupied place and planets count.
bool isFightForPopulation(const model::board::HexModel& hexModel, bool ignorePlanetAttack) {
    // With planet attacks ignored the sector is not looked at, so a hex without one raises no
    // error here.
    return !ignorePlanetAttack && RulesSupport::present(hexModel.sector()).isAnyPopulationPlaceOccupied();
}

// Whether the attacker won: a fight for the population by owning the sector
// afterwards, any other by holding a ship in it. The kind of fight is fixed
// before it (a run that bombs the population away still fought for it).
bool isAttackerWin(const model::board::HexModel& hexModel, const GameSimulator::PlayerColorPtr& attackerColor,
                   bool fightForPopulation) {
    const auto& sector = RulesSupport::present(hexModel.sector());
    // The owner is compared by pointer, so attackerColor must be the very colour object that the
    // copied sector refers to, not an equal one. A sector without an owner does not match an
    // attacker's colour and counts as lost.
    if (fightForPopulation) return sector.ownerColor() == attackerColor;
    return sector.allShipsPerPlayer(RulesSupport::present(attackerColor)) > 0;
}

}  // namespace

// Members are initialized in the order of their declaration, and _gameRoot is declared before
// _aiConfig. The root therefore reads the players from newAIConfig before it is moved away; with
// the two declarations swapped it would read a moved-from configuration.
GameSimulator::GameSimulator(AIConfig newAIConfig, const orvik::random::Random& parentRandom, int32_t recordNumber,
                             RuleData ruleData)
    : SceneNode("GameSimulator"),
      _gameRoot(Node::create<FakeGameRootNode>(RulesSupport::present(newAIConfig.gameModel()).playerModels(),
                                               parentRandom, recordNumber, catalogueFor(ruleData))),
      _aiConfig(std::move(newAIConfig)) {}

GameSimulator::~GameSimulator() = default;

std::shared_ptr<GameSimulator> GameSimulator::create(const AIConfig& newAIConfig,
                                                     const orvik::random::Random& parentRandom, int32_t recordNumber,
                                                     RuleData ruleData) {
    auto simulator = Node::create<GameSimulator>(newAIConfig, parentRandom, recordNumber, ruleData);
    simulator->build();
    return simulator;
}

void GameSimulator::build() {
    addNode(_gameRoot);
    _gameRoot->addNode(Node::create<StandardGameRules>());
    // The second addition completes the root's model group: the seats are registered inside it.
    _gameRoot->addNode(_aiConfig.gameModel());
    initializeArbiter();
}

// Serves both the first set-up, when there is no arbiter yet, and a later replacement. The old
// arbiter leaves the root before the new one is added, so the root holds one at a time.
void GameSimulator::initializeArbiter() {
    if (_arbiter) _gameRoot->removeNode(_arbiter);
    _arbiter = Node::create<quandrel::arbiter::ArbiterNode>("Arbiter");
    _gameRoot->addNode(_arbiter);
}

// The state goes on the stack first because the arbiter starts with what it finds there. Execution
// is synchronous: when this returns, the model already shows the result, which the estimates read
// straight away.
void GameSimulator::run(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state) {
    RulesSupport::present(_gameRoot->states()).pushState(state);
    _arbiter->beginExecution();
}

// The hex must belong to the simulator's own model. simulateBattles looks it up in each copy by
// index for that reason and judges that same hex after the run.
void GameSimulator::startCombatPhase(const HexModelPtr& battlePlaceHexModel) {
    auto phase = Node::create<CombatPhaseStateNode>();
    phase->initWithBattlePlaceHexModel(battlePlaceHexModel);
    run(phase);
}

void GameSimulator::battleWithDefenderColor(const PlayerColorPtr& defenderColor, const PlayerColorPtr& attackerColor,
                                            const HexModelPtr& onHexModel) {
    auto battle = std::make_shared<model::combat::BattleModel>();
    battle->initialize(defenderColor, attackerColor, onHexModel, false);
    // The model and the state get the same battle object, and the model has it before the state
    // runs, so a state that asks the model for the battle finds this one.
    RulesSupport::present(_aiConfig.gameModel()).setBattleModel(battle);
    auto state = Node::create<BattleStateNode>();
    state->initialize(battle);
    run(state);
}

// Unlike battleWithDefenderColor this leaves the model's battle as it is, so the battle passed in
// should already be the model's own, as it is when simulateBattlesFromRetreatPhase hands over that
// of the copy.
void GameSimulator::battleWithBattleModel(const std::shared_ptr<model::combat::BattleModel>& battleModel) {
    auto state = Node::create<BattleStateNode>();
    state->initializeFromRetreatPhase(battleModel);
    run(state);
}

void GameSimulator::setRequestsToSimulate(const RequestList& requestsToSimulate, const PlayerColorPtr& playerColor) {
    const auto& gameModel = RulesSupport::present(_aiConfig.gameModel());
    auto seat = std::dynamic_pointer_cast<player::fakeplayer::FakePlayerNode>(PlayerHelper::playerForPlayerColor(
        playerColor, RulesSupport::present(_gameRoot->players()), gameModel));
    // Called only for the error it raises when the colour has no player; the result is dropped. If
    // the player exists but its seat is not a simulation seat, the check of seat further down
    // raises the null-reference error instead.
    if (!seat) RulesSupport::playerModelFor(playerColor, gameModel);
    // The seat gets a list of its own, so entries added to or taken from either list later do not
    // show in the other.
    auto copy = RequestList::create(requestsToSimulate.size());
    for (const auto& request : requestsToSimulate) copy->add(request);
    RulesSupport::present(seat).setRequestsToSimulate(std::move(copy));
}

void GameSimulator::exploreAction(const RequestList& requestsToSimulate) {
    const auto& gameModel = RulesSupport::present(_aiConfig.gameModel());
    auto player = RulesSupport::playerModelFor(gameModel.currentPlayerColor(), gameModel);
    // Assigned anew by each cast in the loop, so it ends up null when the species has no such
    // ability, and that null is passed on. With several explore abilities the first one is used.
    std::shared_ptr<model::speciesability::ExploreSpeciesAbility> explore;
    const auto& abilities = RulesSupport::present(RulesSupport::present(player->species()).speciesAbilities());
    for (const auto& ability : abilities) {
        explore = std::dynamic_pointer_cast<model::speciesability::ExploreSpeciesAbility>(ability);
        if (explore) break;
    }
    exploreActionWithAbility(requestsToSimulate, explore);
}

void GameSimulator::exploreActionWithAbility(
    const RequestList& requestsToSimulate,
    const std::shared_ptr<model::speciesability::ExploreSpeciesAbility>& ability) {
    const auto& color = RulesSupport::present(_aiConfig.gameModel()).currentPlayerColor();
    // The requests must be in the seat before run, since the whole action is played inside that
    // call and nothing can be supplied once it has begun.
    setRequestsToSimulate(requestsToSimulate, color);
    run(Node::create<ExploreStateNode>(color, ability));
    // The next action on this simulator starts with a new arbiter. The combat methods do not do
    // this and go on with the one they used.
    initializeArbiter();
}

void GameSimulator::restart(const std::shared_ptr<model::GameModelNode>& copy,
                            const orvik::random::Random& parentRandom, int32_t recordNumber) {
    const auto& model = RulesSupport::present(copy);
    // Refuses a copy of other players before anything changes.
    _gameRoot->restart(model.playerModels(), parentRandom, recordNumber);
    // The former model has to leave before the copy is added, or the root would hold two game
    // models at once. It is taken from _aiConfig, so this must also come before _aiConfig is
    // replaced.
    if (auto former = _aiConfig.gameModel()) _gameRoot->removeNode(former);
    // The seats outlive the run, so each one drops the plugin it used last; otherwise a choice
    // made in the former run could carry over into the next. Seats that take no plugins are passed
    // over.
    if (auto seats = _gameRoot->players()) {
        for (int32_t i = 0; i < seats->playerCount(); ++i) {
            auto seat = std::dynamic_pointer_cast<quandrel::arbiter::player::PluggablePlayerNode>(seats->getPlayer(i));
            if (seat) seat->resetActivePlugin();
        }
    }
    // Only the model changes. The rules and the helper are read from the old configuration while
    // the new one is built, before the assignment overwrites it.
    _aiConfig = AIConfig(copy, _aiConfig.gameRules(), _aiConfig.aiHelper());
    // The seats take the copy's player models inside this add.
    _gameRoot->addNode(copy);
}

namespace {

// The simulator of a run of an estimate: the first run's is built, the later
// ones restart it (or build their own, one per run).
void readySimulator(GameSimulatorPtr& simulator, const std::shared_ptr<model::GameModelNode>& copy,
                    const GameSimulator::AIConfig& aiConfig, const orvik::random::Random& logicRandom, int32_t run,
                    GameSimulator::RuleData ruleData, GameSimulator::Roots roots) {
    // A restarted simulator keeps its root and thereby its catalogue, so ruleData has an effect
    // only when a simulator is built.
    if (simulator && roots == GameSimulator::Roots::Reused) {
        simulator->restart(copy, logicRandom, run);
        return;
    }
    // Lets go of the former simulator before the next is built, so that a borrowed catalogue can
    // return to the pool and be taken again. The assignment alone would build the new one first
    // and keep two alive for a while.
    simulator.reset();
    simulator = GameSimulator::create(GameSimulator::AIConfig(copy, aiConfig.gameRules(), aiConfig.aiHelper()),
                                      logicRandom, run, ruleData);
}

}  // namespace

void GameSimulator::simulateBattles(const HexModelPtr& hexModel, const PlayerColorPtr& attackerColor,
                                    int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                                    bool ignorePlanetAttack, const AIConfig& aiConfig,
                                    const orvik::random::Random& logicRandom, RuleData ruleData, Roots roots) {
    const auto& hex = RulesSupport::present(hexModel);
    const auto& gameModel = aiConfig.gameModel();
    const bool fightForPopulation = isFightForPopulation(hex, ignorePlanetAttack);
    // Counted in locals and written out at the end: the caller's variables are overwritten, not
    // added to, and keep their old values if a run throws.
    int32_t wins = 0;
    int32_t losses = 0;
    if (RulesSupport::present(aiConfig.gameRules()).isAnyCombatOnHexModel(hexModel, gameModel)) {
        const auto& source = RulesSupport::present(gameModel);
        GameSimulatorPtr simulator;
        for (int32_t i = 0; i < battleCount; ++i) {
            // Each run needs a new copy, because a fight changes the model it is played on. The
            // source stays as it was, so run 5 starts from the same position as run 0.
            auto copy = model::GameModelNode::smartPartialCopyForBattle(source);
            auto copiedHex = sameHexIn(*copy, hex.idx());
            // The run's number serves as the record number and gives each run its own dice. For
            // three battles the numbers are 0, 1 and 2, so repeating the estimate from the same
            // generator state gives the same counts.
            readySimulator(simulator, copy, aiConfig, logicRandom, i, ruleData, roots);
            simulator->startCombatPhase(copiedHex);
            if (isAttackerWin(*copiedHex, attackerColor, fightForPopulation)) {
                ++wins;
            } else {
                ++losses;
            }
        }
    } else if (battleCount > 0) {
        // Nothing to fight: the hex as it stands decides every run.
        if (isAttackerWin(hex, attackerColor, fightForPopulation)) {
            // One test stands for all runs, so 100 battles give 100 wins and 0 losses or the
            // reverse. The count is above 0 here; without that condition a count of -5 would come
            // out as -5 wins.
            wins = battleCount;
        } else {
            losses = battleCount;
        }
    }
    attackerWin = wins;
    attackerLost = losses;
}

void GameSimulator::simulateBattlesFromRetreatPhase(int32_t battleCount, int32_t& attackerWin,
                                                    int32_t& attackerLost, const AIConfig& aiConfig,
                                                    const orvik::random::Random& logicRandom, RuleData ruleData,
                                                    Roots roots) {
    int32_t wins = 0;
    int32_t losses = 0;
    GameSimulatorPtr simulator;
    for (int32_t i = 0; i < battleCount; ++i) {
        // These lookups stand inside the loop, so a count of 0 gives 0 wins and 0 losses even for
        // a model without a battle. The hex is remembered by index because the copy has its own
        // hex object.
        const auto& source = RulesSupport::present(aiConfig.gameModel());
        const auto& battle = RulesSupport::present(source.battleModel());
        const auto& attackerColor = RulesSupport::present(battle.attackerColor());
        const int32_t hexIndex = RulesSupport::present(battle.battlePlaceHexModel()).idx();
        auto copy = model::GameModelNode::smartPartialCopyForBattle(source);
        readySimulator(simulator, copy, aiConfig, logicRandom, i, ruleData, roots);
        simulator->battleWithBattleModel(copy->battleModel());
        // Only ships count here, even in a sector with population, whereas simulateBattles may
        // judge by the owner of the sector.
        if (hasShipsIn(*sameHexIn(*copy, hexIndex), attackerColor)) {
            ++wins;
        } else {
            ++losses;
        }
    }
    attackerWin = wins;
    attackerLost = losses;
}

}  // namespace tavimore::logic::gamesimulator
