/*
 * Turns a fulfilled explore condition into one explore request, deciding in turn on the hex, the
 * tile, its rotation and whether to take control. A step that comes up empty ends the exploration
 * early with a cancelled request. Hex and tile are chosen on the configuration's own model;
 * rotation and discovery are then tried on a partial copy, where a scope guard lays the tile on
 * the hex and restores both afterwards. The rotation search reads the tile back from the hex, so
 * the tile has to be laid before the search starts.
 */
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::ai::strategies::action {

using ai::conditions::CanExploreAICondition;
using model::board::HexDirection;
using model::board::HexModel;
using model::board::HexModelType;
using model::board::sector::Sector;
using model::board::sector::SectorFactory;
using model::PlayerColor;
using model::player::PlayerModelPtr;
using request::action::ExploreRequest;

ORVIK_DEFINE_CLASS(AIExploreStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIExploreStrategy", AIStrategy)

namespace {

// A partial copy of the configuration's model with the hex, the tile (found
// by number in its ring's stack) and the seat on it, for the trials.
struct Trial {
    // The configuration comes first because the members are built in the order they are declared,
    // and hex, tile and player are all looked up through its copied model. Taking one of them from
    // the source instead would mix objects of two models in a single trial.
    Trial(const helper::AIConfig& source, const HexModel& sourceHex, const Sector& sourceSector,
          const std::shared_ptr<PlayerColor>& color)
        : config(model::GameModelNode::smartPartialCopyForUI(RulesSupport::present(source.gameModel())),
                 source.gameRules(), source.aiHelper()) {
        const auto& copy = *config.gameModel();
        hex = RulesSupport::present(copy.boardModel()).hexModelForIndex(sourceHex.idx());
        // The largest int32 as the count keeps the limit from cutting the stack short, so the tile
        // can be found wherever it lies in it.
        auto stack =
            RulesSupport::present(config.gameRules())
                .sectorsToExploreForHexIndex(sourceHex.idx(), std::numeric_limits<int32_t>::max(), config.gameModel());
        for (const auto& tile : *stack) {
            // Tiles are matched by number and not by pointer, since the tile wanted here is the
            // copy's and the one passed in came from the source model.
            if (tile->sectorNumber() == sourceSector.sectorNumber()) sector = tile;
        }
        // Failing here keeps a null tile out of the trials, where LaidTile would take it as a
        // request to empty the hex.
        if (!sector) {
            throw runtime::error::Error("the tile to explore is not in its ring's stack: " +
                                        std::to_string(sourceSector.sectorNumber()));
        }
        player = copy.playerModelForColor(color);
    }

    helper::AIConfig config;
    std::shared_ptr<HexModel> hex;
    std::shared_ptr<Sector> sector;
    PlayerModelPtr player;
};

// Lays a tile on a hex for as long as it lives, then puts back what lay
// there and the tile's rotation.
class LaidTile {
public:
    // The old tile and the rotation are saved in the initialiser list, before setSector replaces
    // what lies on the hex. A null sector is allowed and empties the hex for the guard's lifetime;
    // there is then no rotation to save.
    LaidTile(const std::shared_ptr<HexModel>& hex, const std::shared_ptr<Sector>& sector)
        : _hex(hex), _sector(sector), _previous(hex->sector()), _direction(sector ? sector->direction() : nullptr) {
        _hex->setSector(_sector);
    }
    // Undoes the laying on each way out of the scope, early returns and exceptions included.
    // Guards on the same hex may be nested: the inner one puts back the tile that the outer one
    // laid, then the outer one puts back what was there before.
    ~LaidTile() {
        if (_sector) _sector->setDirection(_direction);
        _hex->setSector(_previous);
    }
    // A copied guard would restore the hex a second time, possibly over a tile laid since, so
    // copying is ruled out.
    LaidTile(const LaidTile&) = delete;
    LaidTile& operator=(const LaidTile&) = delete;

private:
    std::shared_ptr<HexModel> _hex;
    std::shared_ptr<Sector> _sector;
    std::shared_ptr<Sector> _previous;
    std::shared_ptr<HexDirection> _direction;
};

// The static null pointer gives callers something to refer to after the return, so a missing list
// and an empty one both read as "no hex" without a special case.
const std::shared_ptr<HexModel>& firstOf(const CanExploreAICondition::HexModels& hexes) {
    static const std::shared_ptr<HexModel> none;
    return hexes && !hexes->isEmpty() ? hexes->at(0) : none;
}

// Swaps a condition's hex for the hex with the same index on the configuration's board, so that
// later steps read and change the model they were given. Null passes through as "nothing found",
// but an index the board does not have is an error.
std::shared_ptr<HexModel> onBoardOf(const std::shared_ptr<HexModel>& hex, const helper::AIConfig& aiConfig) {
    if (!hex) return nullptr;
    const auto& board = RulesSupport::present(RulesSupport::present(aiConfig.gameModel()).boardModel());
    auto onBoard = board.hexModelForIndex(hex->idx());
    RulesSupport::present(onBoard);
    return onBoard;
}

}  // namespace

AIExploreStrategy::AIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIExploreStrategy::~AIExploreStrategy() = default;

AIStrategy::RequestsPtr AIExploreStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                  const PlayerModelPtr& playerModel,
                                                                  int32_t& discoveriesCount) {
    // Set before any check, so the caller reads 0 when nothing can be explored instead of a value
    // left from an earlier call.
    discoveriesCount = 0;
    RulesSupport::present(playerModel);
    auto canExplore = findFulfilledCanExploreAIConditionInConditions(RulesSupport::present(conditions));
    if (!canExplore) {
        auto result = Requests::create();
        result->add(nothingToExploreRequest());
        return result;
    }
    return requestsWithCanExploreAICondition(canExplore, playerModel, aiConfig(), discoveriesCount);
}

// Runs the steps in order and adds exactly one request on each path that returns. The count is
// reset here as well, because this entry can be called without going through
// requestsWithConditions. At most one discovery is counted per call.
AIStrategy::RequestsPtr AIExploreStrategy::requestsWithCanExploreAICondition(const CanExploreAIConditionPtr& canExplore,
                                                                             const PlayerModelPtr& playerModel,
                                                                             const helper::AIConfig& aiConfig,
                                                                             int32_t& discoveriesCount) {
    discoveriesCount = 0;
    const auto& condition = RulesSupport::present(canExplore);
    const auto& player = RulesSupport::present(playerModel);
    auto result = Requests::create();
    auto hex = hexModelToExploreWithCanExplore(condition, aiConfig);
    if (!hex) {
        result->add(nothingToExploreRequest());
        return result;
    }
    auto sector = sectorToExploreWithHexModelToExplore(hex, condition, playerModel, aiConfig);
    // Null stands both for a ring without a tile and for a tile judged not worth keeping. The
    // request names the hex in either case, which sets it apart from the hex 0 answer given when
    // there is no hex at all.
    if (!sector) {
        result->add(exploreRequestForHexModel(hex, nullptr, nullptr, false, true));
        return result;
    }
    // The copy is made only now, once a hex and a tile exist, so the earlier exits do without it.
    // From here the rotation and discovery steps get the trial's objects, while the request is
    // still built from the original hex and tile.
    Trial trial(aiConfig, *hex, *sector, player.color());
    auto direction = hexDirectionForSectorToExplore(trial.sector, trial.hex, trial.player, trial.config);
    if (!direction) {
        // A tile no rotation joins to the seat's sectors cannot be placed: it is discarded.
        result->add(exploreRequestForHexModel(hex, sector, nullptr, false, true));
        return result;
    }
    // This can be asked of the original tile and player, since it reads only ships and the
    // influence track and lays nothing on the board.
    bool takeControl = isInfluenceSectorToExplore(sector, playerModel, aiConfig);
    result->add(exploreRequestForHexModel(hex, sector, direction, takeControl, false));
    // Discovery is asked about only if control is taken, and with the rotation just chosen. The
    // trial can be used again because the rotation step has lifted its tile.
    if (takeControl && isDiscoveryRevealed(trial.sector, trial.hex, direction, trial.player, trial.config)) {
        ++discoveriesCount;
    }
    return result;
}

auto AIExploreStrategy::findFulfilledCanExploreAIConditionInConditions(const Conditions& conditions)
    -> CanExploreAIConditionPtr {
    for (const auto& condition : conditions) {
        // The cast gives null for a condition of another kind, and for a null entry too, so both
        // are skipped. A matching but unfulfilled condition does not end the search.
        auto canExplore = std::dynamic_pointer_cast<CanExploreAICondition>(condition);
        if (canExplore && canExplore->isFulfill()) return canExplore;
    }
    return nullptr;
}

auto AIExploreStrategy::hexModelToExploreWithCanExplore(const CanExploreAICondition& canExplore,
                                                        const helper::AIConfig& aiConfig) -> HexModelPtr {
    // A pointer is used so that the choice can move from list to list without copying a shared
    // pointer each time; the hex is looked up on the board once, at the end. Only the first hex of
    // a list is considered: with an empty middle list and inner hexes 101 and 102, the answer is
    // 101.
    const HexModelPtr* hex = &firstOf(canExplore.middleHexModelsToExplore());
    if (!*hex) hex = &firstOf(canExplore.innerHexModelsToExplore());
    if (!*hex) hex = &firstOf(canExplore.outerHexModelsToExplore());
    return onBoardOf(*hex, aiConfig);
}

auto AIExploreStrategy::innerFirstHexModelToExplore(const CanExploreAICondition& canExplore, const helper::AIConfig& aiConfig)
    -> HexModelPtr {
    // The same fallback as in hexModelToExploreWithCanExplore with the first two lists swapped, so
    // a middle hex is taken only when the inner list has none.
    const HexModelPtr* hex = &firstOf(canExplore.innerHexModelsToExplore());
    if (!*hex) hex = &firstOf(canExplore.middleHexModelsToExplore());
    if (!*hex) hex = &firstOf(canExplore.outerHexModelsToExplore());
    return onBoardOf(*hex, aiConfig);
}

auto AIExploreStrategy::sectorToExploreWithHexModelToExplore(const HexModelPtr& hexModel,
                                                             const CanExploreAICondition& canExplore,
                                                             const PlayerModelPtr&, const helper::AIConfig& aiConfig)
    -> SectorPtr {
    // The tile depends on the hex index, so the hex must be settled first. The missing tile is
    // tested before the discard question, which treats a null tile as an error.
    auto sector = RulesSupport::present(aiConfig.gameRules())
                      .sectorToExploreForHexIndex(RulesSupport::present(hexModel).idx(), aiConfig.gameModel());
    if (!sector || isDiscardSectorByTooManyAncients(sector, canExplore, aiConfig)) return nullptr;
    return sector;
}

bool AIExploreStrategy::isDiscardSectorByTooManyAncients(const SectorPtr& sector,
                                                         const CanExploreAICondition& canExplore,
                                                         const helper::AIConfig& aiConfig) {
    // All three conditions must hold. In round 0 with one hex to explore, a tile with one ancient
    // ship is discarded; with two hexes to choose from, or from round 1 on, the same tile is kept.
    return RulesSupport::present(aiConfig.gameModel()).currentRound() == 0 &&
           canExplore.countOfHexModelsToExplore() <= 1 && ancientShipsCount(RulesSupport::present(sector)) > 0;
}

auto AIExploreStrategy::hexDirectionForSectorToExplore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                       const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig)
    -> HexDirectionPtr {
    // Only the weights are chosen here; the search itself is shared, so a variant can override
    // this method and pass other weights to the same core.
    return hexDirectionForSectorToExploreCore(sector, hexModel, playerModel, aiConfig, baseWeights());
}

auto AIExploreStrategy::hexDirectionForSectorToExploreCore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                           const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig,
                                                           const RotationWeights& weights) -> HexDirectionPtr {
    const auto& hex = RulesSupport::present(hexModel);
    auto& tile = RulesSupport::present(sector);
    const auto& color = RulesSupport::present(playerModel).color();
    const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
    // Stays in force until the method returns. It gives hexDirectionsToExploreFromHexModel a tile
    // to read from the hex, and it undoes the rotations set in the loop below.
    LaidTile laid(hexModel, sector);
    auto connected = hexDirectionsToExploreFromHexModel(hexModel, playerModel, aiConfig);
    // Leaves before any scoring, so past this point there is at least one rotation to choose from.
    if (!connected || connected->isEmpty()) return nullptr;
    // Worked out once before the loop, so each rotation is scored against the same answer: true
    // while none of the seat's sectors is joined to the centre.
    const bool firstConnectionWithCentre = playerSectorsCountConnectedWithGDCSForPlayerColor(color, aiConfig) == 0;
    HexDirectionPtr best = HexDirection::Forward();
    double bestScore = std::numeric_limits<double>::lowest();
    bool found = false;
    for (const auto& rotation : *connected) {
        tile.setDirection(rotation);
        double score = 0;
        for (const auto& direction : HexDirection::all()) {
            // A side without a wormhole adds nothing, whatever lies beyond it. That makes the
            // score depend on the rotation, since the neighbours stay the same.
            if (!tile.isWormHoleForHexDirection(*direction)) continue;
            auto neighbour = hex.hexModelForDirection(*direction);
            if (!neighbour) continue;
            const auto& other = neighbour->sector();
            if (other) {
                // This bonus comes on top of the owner's term below. A first link to an unowned
                // centre thus scores 4 + 0.1 = 4.1 with the base weights.
                if (other->sectorNumber() == SectorFactory::GDCSSectorNumber() && firstConnectionWithCentre) {
                    score += WEIGHT_FOR_FIRST_CONNECTION_WITH_GAME_CENTER;
                }
                const auto& owner = other->ownerColor();
                // A neighbour the seat owns matches neither branch and adds nothing. Owners are
                // compared by pointer, so the player's colour must be the same object that the
                // board's sectors hold.
                if (!owner) {
                    score += weights.emptySector;
                } else if (owner != color) {
                    const auto& species =
                        RulesSupport::present(RulesSupport::playerModelFor(owner, gameModel)->species()).name();
                    // These two species count -20 instead of the usual 5, enough to outweigh
                    // several good sides: a rotation that opens on one of them and on three other
                    // rivals scores 15 - 20 = -5.
                    if (species == model::species::SpeciesFactory::zadurSpecies()) {
                        score += WEIGHT_FOR_ZADUR;
                    } else if (species == model::species::SpeciesFactory::vedevizSpecies()) {
                        score += WEIGHT_FOR_ERIDIANI;
                    } else {
                        score += weights.otherPlayer;
                    }
                }
            } else if (neighbour->hexModelType() == HexModelType::Inner()) {
                score += weights.hexFromRing1;
            } else if (neighbour->hexModelType() == HexModelType::Middle()) {
                score += weights.hexFromRing2;
            } else if (neighbour->hexModelType() == HexModelType::Outer()) {
                score += WEIGHT_FOR_HEX_FROM_RING3;
            }
        }
        // The strict comparison keeps the earlier rotation on a tie: scores of 3.1, 4.1 and 4.1
        // pick the second. A negative best score still gives a rotation, because a connected tile
        // is not discarded for its score.
        if (!found || score > bestScore) {
            found = true;
            bestScore = score;
            best = rotation;
        }
    }
    return best;
}

auto AIExploreStrategy::hexDirectionsToExploreFromHexModel(const HexModelPtr& hexModel,
                                                           const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig)
    -> std::shared_ptr<HexDirections> {
    const auto& hex = RulesSupport::present(hexModel);
    const auto& type = hex.hexModelType();
    // Checked before the hex or tile is touched, so the error leaves both as they were. A null
    // type fails all three comparisons and is reported as "null".
    if (type != HexModelType::Inner() && type != HexModelType::Middle() && type != HexModelType::Outer()) {
        throw runtime::error::Error("unhandled hex type: " + (type ? type->toString() : std::string("null")));
    }
    // Held by value, because the guard below empties the hex while the tile is still needed.
    const SectorPtr sector = hex.sector();
    RulesSupport::present(sector);
    const auto& color = RulesSupport::present(playerModel).color();
    auto& rules = RulesSupport::present(aiConfig.gameRules());
    const auto& directions = HexDirection::all();

    // Whether the seat could explore this hex from each neighbour, judged
    // with the hex empty and the tile still in its ring's stack.
    std::array<bool, 6> explorableFrom{};
    {
        // The inner scope matters: the guard lays the tile back at its closing brace, before the
        // rotations are tried.
        LaidTile lifted(hexModel, nullptr);
        for (size_t i = 0; i < directions.size(); ++i) {
            auto neighbour = hex.hexModelForDirection(*directions[i]);
            // The question is put from the neighbour's point of view, so the direction is
            // inverted: it must point from the neighbour back to this hex. A side at the edge of
            // the board has no neighbour and stays false.
            explorableFrom[i] = neighbour && rules.canExploreFromHexModel(neighbour, directions[i]->invert(), color,
                                                                          aiConfig.gameModel());
        }
    }
    auto result = HexDirections::create();
    const auto rotationBefore = sector->direction();
    for (const auto& rotation : directions) {
        sector->setDirection(rotation);
        for (size_t i = 0; i < directions.size(); ++i) {
            // Both tests must pass on the same side. If the hex is explorable only from side 4, a
            // rotation that connects on side 2 alone does not count. The break keeps a rotation
            // that connects on several sides from being listed twice.
            if (explorableFrom[i] && rules.isConnectionWithSector(sector, directions[i], color, aiConfig.gameModel())) {
                result->add(rotation);
                break;
            }
        }
    }
    // The tile leaves with the rotation it came with, so this step can also be called outside the
    // scoring.
    sector->setDirection(rotationBefore);
    return result;
}

int32_t AIExploreStrategy::playerSectorsCountConnectedWithGDCSForPlayerColor(
    const std::shared_ptr<PlayerColor>& playerColor, const helper::AIConfig& aiConfig) {
    const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
    auto centre =
        RulesSupport::present(gameModel.boardModel()).hexModelForSectorNumber(SectorFactory::GDCSSectorNumber());
    // Without a centre hex or a tile on it nothing can be joined to it, so the count is 0.
    if (!centre || !centre->sector()) return 0;
    auto& rules = RulesSupport::present(aiConfig.gameRules());
    int32_t count = 0;
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = centre->hexModelForDirection(*direction);
        // Ownership is tested before the rules are asked about the connection. A sector next to
        // the centre is not enough; it counts only if the two are joined on that side.
        if (!neighbour || !neighbour->sector() || neighbour->sector()->ownerColor() != playerColor) continue;
        if (rules.isConnectionWithSector(centre->sector(), direction, playerColor, aiConfig.gameModel())) ++count;
    }
    return count;
}

bool AIExploreStrategy::isInfluenceSectorToExplore(const SectorPtr& sector, const PlayerModelPtr& playerModel,
                                                   const helper::AIConfig&) {
    const auto& track = RulesSupport::present(RulesSupport::present(playerModel).influenceTrack());
    // The margin of 2 keeps one step of the track free beyond the one this sector would use. With
    // a maximum index of 13, index 11 passes (13 <= 13) and index 12 does not (14 > 13).
    return ancientShipsCount(RulesSupport::present(sector)) == 0 &&
           track.influenceIndex() + 2 <= track.influenceMaxIndex();
}

bool AIExploreStrategy::isDiscoveryRevealed(const SectorPtr& sector, const HexModelPtr& hexModel,
                                            const HexDirectionPtr& hexDirection, const PlayerModelPtr& playerModel,
                                            const helper::AIConfig& aiConfig) {
    RulesSupport::present(sector);
    RulesSupport::present(hexModel);
    // The guard must come before setDirection, since it saves the rotation to restore. In the
    // other order the trial's rotation would stay on the tile.
    LaidTile laid(hexModel, sector);
    sector->setDirection(hexDirection);
    return RulesSupport::present(aiConfig.gameRules())
        .canPlayerDiscover(RulesSupport::present(playerModel).color(), hexModel, aiConfig.gameModel());
}

request::action::ExploreRequestPtr AIExploreStrategy::exploreRequestForHexModel(const HexModelPtr& hexModel,
                                                                                const SectorPtr&,
                                                                                const HexDirectionPtr& hexDirection,
                                                                                bool isTakeControl, bool isCanceled) {
    auto request = std::make_shared<ExploreRequest>();
    request->setHexIndex(RulesSupport::present(hexModel).idx());
    // Cancelling overrides the other arguments, so a cancelled request carries neither a rotation
    // nor a claim to control, whatever the caller passed. The tile is not written to the request
    // here.
    request->setHexDirection(isCanceled ? nullptr : hexDirection);
    request->setIsTakeControl(!isCanceled && isTakeControl);
    request->setIsCanceled(isCanceled);
    return request;
}

request::action::ExploreRequestPtr AIExploreStrategy::nothingToExploreRequest() {
    auto request = std::make_shared<ExploreRequest>();
    // Index 0 only fills the field; the cancelled flag is what says that no hex was chosen.
    request->setHexIndex(0);
    request->setIsCanceled(true);
    return request;
}

std::shared_ptr<model::speciesability::ExploreSpeciesAbility> AIExploreStrategy::exploreAbilityOf(
    const model::player::PlayerModel& playerModel) {
    // A player without an action list is treated like one whose list has no explore ability: both
    // give null, so callers must check the result.
    const auto& actions = playerModel.availableActions();
    if (!actions) return nullptr;
    for (const auto& action : *actions) {
        if (auto explore = std::dynamic_pointer_cast<model::speciesability::ExploreSpeciesAbility>(action)) {
            return explore;
        }
    }
    return nullptr;
}

int32_t AIExploreStrategy::ancientShipsCount(const Sector& sector) {
    return sector.allShipsPerPlayer(*PlayerColor::Ancient());
}

}  // namespace tavimore::logic::ai::strategies::action
