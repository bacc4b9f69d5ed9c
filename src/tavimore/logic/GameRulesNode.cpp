/*
 * Forms the base of a rule set: it has the entry points through which a game's rules are asked or
 * carried out, but no rule itself. Each of them goes straight to subclassMustImplement, which
 * throws, so a subclass has to supply its own version of whatever is called on it. Game, players
 * and ships come in as arguments, and nothing of them is stored here. What does work in the base
 * is a pair of shared resource lists, built on first use and at the latest by the first
 * constructor call.
 */
#include "tavimore/logic/GameRulesNode.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic {

// The creator makes an instance of this class itself, which compiles only as long as the class has
// no pure virtual method. Such an instance can be built and held, but a rule called on it throws.
ORVIK_DEFINE_CLASS(GameRulesNode, "com.veltrane.logic::GameRulesNode", quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<GameRulesNode>()); }))

namespace {

// The types are added in the order given. The list is filled only in here: it is returned as a
// pointer to const, so those who share it cannot add or remove through it.
std::shared_ptr<const orvik::collection::TypedList<model::ResourceType>> resourceList(
    std::initializer_list<std::shared_ptr<model::ResourceType>> types) {
    auto list = orvik::collection::TypedList<model::ResourceType>::create();
    for (const auto& type : types) list->add(type);
    return list;
}

}  // namespace

// The returned references are not used; the calls are made for their effect of building the lists,
// which happens only the first time. The resource types must therefore be obtainable by the time
// the first rules node is made.
GameRulesNode::GameRulesNode(std::string name) : Node(std::move(name)) {
    // The shared lists exist from the first rules node on.
    allowedResourcesForPopulationPlaces();
    allowedResourcesForOrbitals();
}

GameRulesNode::~GameRulesNode() = default;

// The list is a local static: it is built once, on the first call, even if several threads arrive
// together, and the returned reference stays good until the program shuts down. If building it
// throws, the next call tries again.
const std::shared_ptr<const orvik::collection::TypedList<model::ResourceType>>&
GameRulesNode::allowedResourcesForPopulationPlaces() {
    static const auto list =
        resourceList({model::ResourceType::Materials(), model::ResourceType::Science(), model::ResourceType::Money()});
    return list;
}

// Holds the same three types as the list for population places but in another order: Science,
// Money, Materials here against Materials, Science, Money there. Code that takes entries by
// position must not swap the two lists.
const std::shared_ptr<const orvik::collection::TypedList<model::ResourceType>>&
GameRulesNode::allowedResourcesForOrbitals() {
    static const auto list =
        resourceList({model::ResourceType::Science(), model::ResourceType::Money(), model::ResourceType::Materials()});
    return list;
}

// Leaves by exception only, so the value-returning methods below need no return statement behind
// the call. The message is the same for each caller and does not name the method; which one it was
// shows only in the call stack. A subclass version must not call up to the base version, since
// there is no default behaviour to build on.
void GameRulesNode::subclassMustImplement() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

void GameRulesNode::cleanUpAfterTurn(const Ptr<GameModel>&) { subclassMustImplement(); }

// A subclass has to repeat this name letter for letter: a differently spelt method would be a new
// one, and calls to this one would still throw. Marking it override lets the compiler catch that.
void GameRulesNode::calculateteVictoryPointsOnEndGame(const Ptr<GameModel>&) { subclassMustImplement(); }

int32_t GameRulesNode::victoryPointsOnEndGameForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

// The result is a fixed pair returned by value. A subclass version must set both numbers, as a
// local std::array of int32_t declared without an initializer starts with undefined contents.
std::array<int32_t, 2> GameRulesNode::victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::setup(const Ptr<GameModel>&) { subclassMustImplement(); }

void GameRulesNode::setupPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&) { subclassMustImplement(); }

// A yes-or-no rule without a subclass version throws instead of answering false, so a caller
// cannot mistake an absent rule for a refusal. The same holds for the other bool methods below.
bool GameRulesNode::canExploreFromHexModel(const Ptr<HexModel>&, const Ptr<HexDirection>&, const Ptr<PlayerColor>&,
                                           const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::sectorToExploreForHexIndex(int32_t, const Ptr<GameModel>&) -> Ptr<Sector> {
    subclassMustImplement();
}

void GameRulesNode::exploreSector(const Ptr<Sector>&, int32_t, const Ptr<HexDirection>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::isConnectionWithSector(const Ptr<Sector>&, const Ptr<HexDirection>&, const Ptr<PlayerColor>&,
                                           const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::influenceSector(int32_t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::isGameFinished(const Ptr<GameModel>&) { subclassMustImplement(); }

// Methods of this shape take a list as last argument and also return one of the same type. Here
// the list is neither filled nor handed back. Callers should go by the returned list, since the
// signature does not promise that it is the one passed in.
auto GameRulesNode::actionsForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                          const TypedListPtr<ActionSpeciesAbility>&)
    -> TypedListPtr<ActionSpeciesAbility> {
    subclassMustImplement();
}

auto GameRulesNode::coreActionsForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                              const TypedListPtr<ActionSpeciesAbility>&)
    -> TypedListPtr<ActionSpeciesAbility> {
    subclassMustImplement();
}

void GameRulesNode::passForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&) { subclassMustImplement(); }

void GameRulesNode::performActionWithInfluence(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

// The two int32_t references let a subclass version hand back two numbers although the method
// returns void. Here the exception comes first, so the caller's variables keep their old values.
void GameRulesNode::removeInfluenceSector(int32_t, int32_t&, int32_t&, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::refreshColonistShips(const Ptr<PlayerColor>&, const Ptr<GameModel>&) { subclassMustImplement(); }

void GameRulesNode::refreshActionsWithInfluence(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::finishGameForPlayerModel(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::nextPlayerColorForColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&) -> Ptr<PlayerColor> {
    subclassMustImplement();
}

int32_t GameRulesNode::countOfNewTechnologiesForCleanupPhase(const Ptr<GameModel>&) { subclassMustImplement(); }

void GameRulesNode::refreshResearchTrack(int32_t, const Ptr<GameModel>&) { subclassMustImplement(); }

auto GameRulesNode::upkeepActionsForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                const TypedListPtr<ActionSpeciesAbility>&)
    -> TypedListPtr<ActionSpeciesAbility> {
    subclassMustImplement();
}

int32_t GameRulesNode::moneyAfterUpkeepForPlayerModel(const Ptr<PlayerModel>&, int32_t, const Ptr<GameModel>&) {
    subclassMustImplement();
}

int32_t GameRulesNode::influencesToRemoveForBankruptcy(const Ptr<PlayerModel>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::reactionsForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                            const TypedListPtr<ActionSpeciesAbility>&)
    -> TypedListPtr<ActionSpeciesAbility> {
    subclassMustImplement();
}

// Does not call canBuildShips or the limit and technology checks: the base sets no link between
// asking and acting. A subclass has to decide whether its action checks again or relies on the
// caller having asked first.
void GameRulesNode::buildShip(const Ptr<ShipType>&, int32_t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::buildSpaceStructure(const Ptr<SpaceStructureType>&, int32_t, const Ptr<PlayerColor>&,
                                        const Ptr<GameModel>&) {
    subclassMustImplement();
}

// Three int32_t arguments stand side by side, so the compiler accepts them in any order. Caller
// and subclass have to agree on it, and canColonizeHexIndex, which takes the same argument types
// throughout, should keep the same order.
void GameRulesNode::colonize(int32_t, int32_t, int32_t, const Ptr<ResourceType>&, const Ptr<PlayerColor>&,
                             const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::hexesToBuildOnByPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                const TypedListPtr<HexModel>&) -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

// Not built on canFormDiplomaticRelations by a loop over the players: a subclass has to supply
// both and keep their answers consistent.
bool GameRulesNode::canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::canFormDiplomaticRelations(const Ptr<PlayerColor>&, const Ptr<PlayerColor>&,
                                               const Ptr<GameModel>&) {
    subclassMustImplement();
}

// The two colours and the two resource types are pairs of equal type, so swapping the members of
// one pair compiles without notice.
void GameRulesNode::formAlliance(const Ptr<PlayerColor>&, const Ptr<PlayerColor>&, const Ptr<ResourceType>&,
                                 const Ptr<ResourceType>&, Random&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::hexModelsToExploreFromHexModel(const Ptr<HexModel>&, const Ptr<PlayerColor>&, const Ptr<GameModel>&)
    -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

void GameRulesNode::cancelExploreSector(const Ptr<Sector>&, int32_t, const Ptr<GameModel>&) { subclassMustImplement(); }

bool GameRulesNode::canPlayerDiscover(const Ptr<PlayerColor>&, const Ptr<HexModel>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

// Differs from sectorToExploreForHexIndex by one letter in the name, but takes a second number and
// a list, and returns a list instead of one sector.
auto GameRulesNode::sectorsToExploreForHexIndex(int32_t, int32_t, const Ptr<GameModel>&, const TypedListPtr<Sector>&)
    -> TypedListPtr<Sector> {
    subclassMustImplement();
}

auto GameRulesNode::destinationHexesForMoveShipType(const Ptr<ShipType>&, int32_t, int32_t, const Ptr<PlayerColor>&,
                                                    const Ptr<GameModel>&, const TypedListPtr<HexModel>&)
    -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

// The hexes come as a reference to a const list, not as a pointer: the caller must have a list,
// though it may be empty, and it cannot be changed through this argument. The result is a pointer,
// so it has to be dereferenced before it can be passed on to moveShipType.
auto GameRulesNode::bestRouteToMoveShipType(const Ptr<ShipType>&, int32_t, int32_t, const Ptr<PlayerColor>&,
                                            const TypedList<HexModel>&, bool, const Ptr<GameModel>&)
    -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

void GameRulesNode::moveShipType(const Ptr<ShipType>&, const TypedList<HexModel>&, const Ptr<PlayerColor>&,
                                 const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::playersWithBreakAlliancesDuringMove(const TypedList<HexModel>&, const Ptr<PlayerColor>&,
                                                        const Ptr<GameModel>&, const TypedListPtr<PlayerColor>&)
    -> TypedListPtr<PlayerColor> {
    subclassMustImplement();
}

void GameRulesNode::researchTechnologyWithIdx(int32_t, bool, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::tradeFromToResourceType(const Ptr<ResourceType>&, const Ptr<ResourceType>&, int32_t,
                                            const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::canUpgradeShipType(const Ptr<ShipType>&, const Ptr<ShipPart>&, int32_t, const Ptr<PlayerColor>&,
                                       const Ptr<GameModel>&) {
    subclassMustImplement();
}

// No ship type is passed, so a subclass version has to find the types to try by itself; the base
// does not call canUpgradeShipType for that.
bool GameRulesNode::canUpgradeAnyShipType(const Ptr<ShipPart>&, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::canDowngradeShipType(const Ptr<ShipType>&, int32_t, const Ptr<PlayerColor>&,
                                         const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::upgradeShipType(const Ptr<ShipType>&, const Ptr<ShipPart>&, int32_t, const Ptr<PlayerColor>&,
                                    const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::downgradeShipType(const Ptr<ShipType>&, int32_t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::checkShipDesignForShipType(const Ptr<ShipType>&, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

int32_t GameRulesNode::packetsCountForArtifactKeyForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::canInfluenceSector(int32_t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

// Takes no argument, so the answer can depend only on the rule set and not on a game or player
// handed in.
int32_t GameRulesNode::packetSizeForArtifactKey() { subclassMustImplement(); }

void GameRulesNode::breakAlliance(const Ptr<PlayerColor>&, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::checkLimitsForBuildShip(const Ptr<ShipType>&, int32_t, const Ptr<PlayerColor>&,
                                            const Ptr<GameModel>&) {
    subclassMustImplement();
}

// Returns a plain ArrayList, while cheapestTechnologiesForPlayerColor returns a list of Technology
// for the same kind of colour and model. Neither calls the other here, so a subclass that changes
// one has to keep the other in step.
auto GameRulesNode::cheapestTechnologyIdxesForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                          const ArrayListPtr&) -> ArrayListPtr {
    subclassMustImplement();
}

// The assignment type is both an argument and the result. A subclass version may fill the one
// given or make another, so the caller must go on with the returned pointer.
auto GameRulesNode::autoAssignHitsWithHitIndexes(const ArrayList&, const Ptr<Fleet>&, const HitAssignmentPtr&, bool,
                                                 const Ptr<GameModel>&) -> HitAssignmentPtr {
    subclassMustImplement();
}

// The generator comes by non-const reference and should be used that way: draws on a copy would
// leave the caller's generator where it was, and the next roll would repeat.
int32_t GameRulesNode::roll6DieWithLogicRandom(Random&, const Ptr<GameModel>&) { subclassMustImplement(); }

bool GameRulesNode::isHexModelWithEasyPopulationDestruction(const Ptr<HexModel>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::destroySectorOnHexModel(const Ptr<HexModel>&, int32_t&, int32_t&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

int32_t GameRulesNode::reputationTilesCountForBattleResult(const Ptr<BattleResult>&, const Ptr<PlayerColor>&,
                                                           const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::destroyShips(const Ptr<ShipType>&, int32_t, const Ptr<HexModel>&, const Ptr<PlayerColor>&,
                                 const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::isHit(const Ptr<Hit>&, const Ptr<Ship>&, const Ptr<GameModel>&) { subclassMustImplement(); }

bool GameRulesNode::isPlanetHit(const Ptr<Hit>&, const Ptr<GameModel>&) { subclassMustImplement(); }

void GameRulesNode::retreatShipType(const Ptr<ShipType>&, int32_t, int32_t, const Ptr<PlayerColor>&,
                                    const Ptr<GameModel>&) {
    subclassMustImplement();
}

void GameRulesNode::takeControlSector(int32_t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::hexesToTakeControl(const Ptr<GameModel>&, const TypedListPtr<HexModel>&) -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

// Has no game model to ask, unlike isAnyShipCanAttackPlanetForPlayerColor, so a subclass version
// must get its answer from the hex model.
bool GameRulesNode::canAttackPlanetsOnHexModel(const Ptr<HexModel>&) { subclassMustImplement(); }

bool GameRulesNode::isAnyShipCanAttackPlanetForPlayerColor(const Ptr<PlayerColor>&, const Ptr<HexModel>&,
                                                           const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::placesByPlayerColorsOnGameEnd(const Ptr<GameModel>&) -> PlacesByColorPtr {
    subclassMustImplement();
}

auto GameRulesNode::orderedHexModelsWithBattle(const Ptr<GameModel>&, const TypedListPtr<HexModel>&)
    -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

bool GameRulesNode::canPlayerStandWithAncientOnHexModel(const Ptr<PlayerColor>&, const Ptr<HexModel>&,
                                                        const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::hexModelsToRetreatShipType(const Ptr<ShipType>&, const Ptr<PlayerColor>&, const Ptr<HexModel>&,
                                               const Ptr<GameModel>&) -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

bool GameRulesNode::isAnyCombatOnHexModel(const Ptr<HexModel>&, const Ptr<GameModel>&) { subclassMustImplement(); }

auto GameRulesNode::autoAssignPlanetHitsWithHitIndexes(const ArrayList&, int32_t, const HitAssignmentPtr&,
                                                       const Ptr<GameModel>&) -> HitAssignmentPtr {
    subclassMustImplement();
}

// Has the same argument and result types as maximalResourcesFromTradeForResourceType: calling one
// for the other compiles, and only the name tells them apart.
int32_t GameRulesNode::maximalResourcesToObtainByTradeForResourceType(const Ptr<ResourceType>&, const Ptr<PlayerColor>&,
                                                                      const Ptr<GameModel>&) {
    subclassMustImplement();
}

int32_t GameRulesNode::maximalResourcesFromTradeForResourceType(const Ptr<ResourceType>&, const Ptr<PlayerColor>&,
                                                                const Ptr<GameModel>&) {
    subclassMustImplement();
}

// Nothing is returned, so the counts, taken by non-const reference, are where a subclass version
// can leave its result. Here they stay as the caller set them.
void GameRulesNode::assignResourcesWithCount(int32_t, const TypedList<ResourceType>&, ResourceCounts&,
                                             const Ptr<PlayerModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::hexesToInfluenceByPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                  const TypedListPtr<HexModel>&) -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

bool GameRulesNode::canResearchTechnology(const Ptr<Technology>&, bool, const Ptr<PlayerColor>&,
                                          const Ptr<GameModel>&) {
    subclassMustImplement();
}

int32_t GameRulesNode::currentTechnologyCost(const Ptr<Technology>&, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::isDiplomacyAvailableForGameMode(const Ptr<GameModel>&) { subclassMustImplement(); }

auto GameRulesNode::possiblePlayerColorsToAlliance(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                   const TypedListPtr<PlayerColor>&) -> TypedListPtr<PlayerColor> {
    subclassMustImplement();
}

// Shares its argument types with canBuildShips and checkLimitsForBuildShip: a ship type, a number,
// a colour and the model. The compiler cannot notice a mix-up, so caller and subclass have to
// agree on what the number means in each.
bool GameRulesNode::canBuildShipOnHexIndex(const Ptr<ShipType>&, int32_t, const Ptr<PlayerColor>&,
                                           const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::checkTechnologyRequirementsForBuildShip(const Ptr<ShipType>&, const Ptr<PlayerColor>&,
                                                            const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::checkTechnologyRequirementsForBuildSpaceStructure(const Ptr<SpaceStructureType>&,
                                                                      const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::canMoveShipTypeFrom(const Ptr<ShipType>&, int32_t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::canPlayerStandWithAncientOnSector(const Ptr<PlayerColor>&, const Ptr<Sector>&,
                                                      const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::hexModelsWithAncientForPlayerColor(const Ptr<PlayerColor>&, bool, const Ptr<GameModel>&)
    -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

bool GameRulesNode::canBuildShips(const Ptr<ShipType>&, int32_t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    subclassMustImplement();
}

bool GameRulesNode::canBuildSpaceStructure(const Ptr<SpaceStructureType>&, int32_t, const Ptr<PlayerColor>&,
                                           const Ptr<GameModel>&) {
    subclassMustImplement();
}

auto GameRulesNode::actionsPoolForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                              const TypedListPtr<ActionSpeciesAbility>&)
    -> TypedListPtr<ActionSpeciesAbility> {
    subclassMustImplement();
}

bool GameRulesNode::canColonizeHexIndex(int32_t, int32_t, int32_t, const Ptr<ResourceType>&, const Ptr<PlayerColor>&,
                                        const Ptr<GameModel>&) {
    subclassMustImplement();
}

// A method of its own rather than a flag: its argument types match destinationHexesForMoveShipType
// one by one. A subclass has to supply both, as neither falls back on the other.
auto GameRulesNode::destinationHexesWithIgnorePinnedRuleForMoveShipType(const Ptr<ShipType>&, int32_t, int32_t,
                                                                        const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                                        const TypedListPtr<HexModel>&)
    -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

// Takes the arguments of bestRouteToMoveShipType except the bool before the model, so a call
// cannot be switched between the two by changing the name alone.
auto GameRulesNode::bestRouteWithIgnorePinnedRuleToMoveShipType(const Ptr<ShipType>&, int32_t, int32_t,
                                                                const Ptr<PlayerColor>&, const TypedList<HexModel>&,
                                                                const Ptr<GameModel>&) -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

bool GameRulesNode::checkLimitsForStructure(const Ptr<SpaceStructureType>&, int32_t, const Ptr<PlayerColor>&,
                                            const Ptr<GameModel>&) {
    subclassMustImplement();
}

// The order comes back in the returned list; a caller should not count on the given list being
// sorted in place.
auto GameRulesNode::sortHexesForBankruptcyWithHexModels(const TypedListPtr<HexModel>&, const Ptr<GameModel>&)
    -> TypedListPtr<HexModel> {
    subclassMustImplement();
}

auto GameRulesNode::cheapestTechnologiesForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                       const TypedListPtr<Technology>&) -> TypedListPtr<Technology> {
    subclassMustImplement();
}

}  // namespace tavimore::logic
