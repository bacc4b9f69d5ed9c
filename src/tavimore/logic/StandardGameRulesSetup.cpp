// The rules of new-game and seat set-up.
#include "tavimore/logic/StandardGameRules.h"

#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/reputation/ReputationTileAbstract.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/species/profile/VedevizProfile.h"

namespace tavimore::logic {

using model::ModelUtil;
using runtime::Value;

namespace {

// Prepares a new game and then the seat of each colour. setup sizes the research track and the
// outer sector list from the number of players. setupPlayerColor works on one colour at a time: it
// settles the ships through setupAI, claims and colonises the start sectors, stocks ship parts,
// and ends with setupSpecies, which may draw tiles from the reputation stack shared by the game.
// The start sectors must already be on the board, and the player must already have a species and
// its tracks.
struct NewGameCounts {
    int32_t technologies;
    int32_t outerSectors;
};

// By number of player models; no game of another size has either.
NewGameCounts newGameCountsFor(const GameRulesNode::Ptr<GameRulesNode::GameModel>& gameModel) {
    // The row is the seat count less 2, so four seats read row 2 and get 16 technologies and 14
    // outer sectors. The range test below must change together with the number of rows.
    static constexpr NewGameCounts kBySeats[] = {{12, 5}, {14, 10}, {16, 14}, {18, 16}, {20, 18}};
    const auto& players = RulesSupport::present(gameModel).playerModels();
    int32_t seats = players ? players->size() : 0;
    return seats >= 2 && seats <= 6 ? kBySeats[seats - 2] : NewGameCounts{0, 0};
}

// A stock this large never runs out.
constexpr int32_t UNLIMITED_PARTS = 10000;

// The parts every seat has from the start, in the order they are stocked.
const std::vector<std::string>& baseParts() {
    static const std::vector<std::string> names{"ion-cannon", "electron-computer", "nuclear-drive", "nuclear-source",
                                                "hull"};
    return names;
}

// The stock is an ordinary count, so a base part and a part from a technology are held in the same
// way, with no special case for parts that do not run out.
void stockPart(const GameRulesNode::Ptr<model::ship::ShipPart>& part, model::player::PlayerModel& player) {
    RulesSupport::present(player.shipParts()).addCount(Value(part), UNLIMITED_PARTS);
}

// An advanced place is colonised at the start only with the technology of
// its resource.
bool mayColonizeAtStart(const model::board::sector::PopulationPlace& place,
                        const GameRulesNode::Ptr<GameRulesNode::ResourceType>& resourceType,
                        const model::player::PlayerModel& player) {
    // Plain places need no technology. An advanced place whose resource is none of the three below
    // is refused.
    if (!place.isAdvanced()) return true;
    // This reads the player's technology track, to which the set-up here adds nothing itself.
    // Start technologies must therefore be on the track before setupPlayerColor runs, or the
    // advanced places stay empty.
    const auto& technologies = RulesSupport::present(player.technologyTrack());
    if (resourceType == model::ResourceType::Materials()) return technologies.hasTechnologyWithName("advanced-mining");
    if (resourceType == model::ResourceType::Money()) return technologies.hasTechnologyWithName("advanced-economy");
    if (resourceType == model::ResourceType::Science()) return technologies.hasTechnologyWithName("advanced-labs");
    return false;
}

}  // namespace

int32_t StandardGameRules::countOfNewTechnologiesForNewGame(const Ptr<GameModel>& gameModel) {
    return newGameCountsFor(gameModel).technologies;
}

int32_t StandardGameRules::countOfOuterSectorsForNewGame(const Ptr<GameModel>& gameModel) {
    return newGameCountsFor(gameModel).outerSectors;
}

void StandardGameRules::setup(const Ptr<GameModel>& gameModel) {
    refreshResearchTrack(countOfNewTechnologiesForNewGame(gameModel), gameModel);
    // The cut tiles stay only in the list of all outer sectors.
    auto& outer = RulesSupport::present(gameModel->outerSectors());
    // With three players 10 sectors are kept, so entries from index 10 on are dropped. A shorter
    // list is left as it is, and a player count outside 2 to 6 keeps none.
    int32_t keep = countOfOuterSectorsForNewGame(gameModel);
    if (outer.size() > keep) outer.removeRange(keep, outer.size());
}

void StandardGameRules::setupPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel) {
    const auto& model = RulesSupport::present(gameModel);
    auto player = RulesSupport::playerModelFor(color, model);
    // This must come before the sector loop: the ship counts it may replace are the ones placed on
    // the first start sector.
    setupAI(player, gameModel);

    const auto& species = RulesSupport::present(player->species());
    const auto& board = RulesSupport::present(model.boardModel());
    const auto& startSectors = RulesSupport::present(species.startSectors());
    auto& influence = RulesSupport::present(player->influenceTrack());
    for (int32_t s = 0; s < startSectors.size(); ++s) {
        int32_t sectorNumber = ModelUtil::intAt(startSectors, s);
        auto hex = board.hexModelForSectorNumber(sectorNumber);
        // The throw comes in the middle of the work: start sectors handled earlier in the loop
        // keep their owner, ships and influence step.
        if (!hex || !hex->sector()) {
            throw runtime::error::TypeError("start sector " + std::to_string(sectorNumber) + " is not on the board");
        }
        auto& sector = *hex->sector();
        sector.setOwnerColor(color);
        // Each start sector moves the index up by one, so a species with two start sectors ends
        // two steps further on.
        influence.setInfluenceIndex(ModelUtil::addInt(influence.influenceIndex(), 1));
        // The whole starting fleet goes to the first sector in the species' list, so the order of
        // that list matters. Repeating this for later sectors would place the same ships again.
        if (s == 0) {
            for (const auto& shipType : ShipType::all()) {
                int32_t ships = player->shipsForType(*shipType);
                if (ships > 0) sector.addShips(ships, *color, *shipType);
            }
        }
        const auto& planets = RulesSupport::present(sector.planets());
        for (int32_t p = 0; p < planets.size(); ++p) {
            const auto& planet = planets.at(p);
            const auto& places = RulesSupport::present(RulesSupport::present(planet).populationPlaces());
            for (int32_t k = 0; k < places.size(); ++k) {
                const auto& place = RulesSupport::present(places.at(k));
                // Only the first accepted resource is considered. It decides which technology an
                // advanced place needs and is also the resource the place is colonised with.
                const auto& resourceType = RulesSupport::present(place.acceptedResourcesTypes()).at(0);
                if (mayColonizeAtStart(place, resourceType, *player)) {
                    // The planet and the place are passed by their positions in the sector's
                    // lists, so p and k must keep matching the order of those lists.
                    colonize(hex->idx(), p, k, resourceType, color, gameModel);
                }
            }
        }
        for (const auto& technology : RulesSupport::present(species.technologies())) {
            // A technology with no part of its name is simply skipped, while a missing base part
            // further down stops the set-up.
            if (auto part = model.shipPartForName(RulesSupport::present(technology).name())) stockPart(part, *player);
        }
    }
    for (const std::string& name : baseParts()) {
        auto part = model.shipPartForName(name);
        if (!part) throw runtime::error::TypeError("ship part '" + name + "' not found in the game model");
        stockPart(part, *player);
    }
    // Gives back the colony ships the start colonisations used.
    player->setCurrentColonyShips(player->maximalColonyShips());
    // Runs last, and its early returns for other species or an empty stack therefore skip nothing
    // else.
    setupSpecies(player, gameModel);
}

void StandardGameRules::setupAI(const Ptr<PlayerModel>& playerModel, const Ptr<GameModel>&) {
    auto& player = RulesSupport::present(playerModel);
    auto computer = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(player.profile());
    // A player whose profile is not an AI profile gives a null cast and leaves here, as does an AI
    // of another character; both keep the ships they have.
    if (!computer || computer->character() != model::player::AICharacter::Hard()) return;
    // Clearing comes first because Dreadnought is one of the types cleared; in the other order the
    // single ship set below would be lost.
    for (const auto& shipType : ShipType::all()) player.setShips(0, *shipType);
    player.setShips(1, *ShipType::Dreadnought());
}

void StandardGameRules::setupSpecies(const Ptr<PlayerModel>& playerModel, const Ptr<GameModel>& gameModel) {
    auto& player = RulesSupport::present(playerModel);
    if (RulesSupport::present(player.species()).name() != model::species::SpeciesFactory::vedevizSpecies()) return;
    auto& stack = RulesSupport::present(RulesSupport::present(gameModel).reputationTitles());
    auto& track = RulesSupport::present(player.reputationTrack());
    // Each pass takes the tile at the front, and removing it brings the next one to index 0. The
    // slot is looked up anew each time, since the tile just placed has filled one. If the stack
    // runs out, the player keeps the tiles drawn so far.
    for (int32_t i = 0; i < model::species::profile::VedevizProfile::reputationTilesCountOnStartGame(); ++i) {
        if (stack.isEmpty()) return;
        const auto& tile = stack.at(0);
        int32_t slot = track.optimalFreeIndexForReputationType(model::reputation::ReputationType::Reputation());
        // A tile that finds no slot stays on the stack rather than being lost.
        if (!track.setReputationTile(tile, slot)) return;
        stack.removeAt(0);
    }
}

}  // namespace tavimore::logic
