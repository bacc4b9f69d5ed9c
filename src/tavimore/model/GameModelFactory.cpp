/*
 * Builds a complete starting game: it shuffles the technology deck, discoveries, reputation tiles
 * and sector tiles, splits the sectors into stacks, lays the start tiles on a new board and hands
 * the result to a fresh model node. The standard and tutorial entry points both go through
 * createGameModel; the tutorial then pulls fixed tiles to the front of the already shuffled
 * stacks. One generator feeds the shuffles in turn, so an added, dropped or reordered draw changes
 * the outcome of those after it. The board delegate must be stored before the board factory is
 * made from it.
 */
#include "tavimore/model/GameModelFactory.h"

#include <array>
#include <string>
#include <utility>

#include "tavimore/model/GameType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/StandardBoardModelFactoryDelegate.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/comparator/PlayerModelByColorComparator.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/DiscoveryFactory.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/reputation/ReputationFactory.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/species/profile/AncientProfile.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashMap.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model {

using board::HexDirection;
using board::sector::Sector;
using board::sector::SectorPtr;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::CollectionUtil;
using orvik::collection::TypedList;
using runtime::Value;

ORVIK_DEFINE_CLASS(GameModelFactory, "com.veltrane.model::GameModelFactory", quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<GameModelFactory>()); }))

namespace {

using DirectionFn = const std::shared_ptr<HexDirection>& (*)();

// Holds accessor functions rather than directions, so a direction is fetched only when a seat is
// laid. A default entry holds two null pointers and must not be called.
struct StartPlace {
    DirectionFn cell;
    DirectionFn rotation;
};

// Cell direction from the centre and tile rotation of each seat, by seat
// count. Four entries are not the opposite direction (two of four seats,
// two of five): the printed set-up turns those tiles so.
const std::array<std::array<StartPlace, 6>, 5>& startPlaces() {
    using D = HexDirection;
    // Row n serves n + 2 seats, and columns past the seat count hold null function pointers. With
    // three seats, row 1 has columns 0 to 2 filled and 3 to 5 null, so a reader must stay below
    // the count.
    static const std::array<std::array<StartPlace, 6>, 5> table{{
        {{{&D::Forward, &D::Backward}, {&D::Backward, &D::Forward}}},
        {{{&D::Forward, &D::Backward}, {&D::BackwardRight, &D::ForwardLeft}, {&D::BackwardLeft, &D::ForwardRight}}},
        {{{&D::ForwardLeft, &D::ForwardRight},
          {&D::ForwardRight, &D::BackwardLeft},
          {&D::BackwardRight, &D::BackwardLeft},
          {&D::BackwardLeft, &D::ForwardRight}}},
        {{{&D::ForwardLeft, &D::BackwardRight},
          {&D::Forward, &D::Backward},
          {&D::ForwardRight, &D::Backward},
          {&D::BackwardRight, &D::ForwardRight},
          {&D::BackwardLeft, &D::ForwardRight}}},
        {{{&D::ForwardLeft, &D::BackwardRight},
          {&D::Forward, &D::Backward},
          {&D::ForwardRight, &D::BackwardLeft},
          {&D::BackwardRight, &D::ForwardLeft},
          {&D::Backward, &D::Forward},
          {&D::BackwardLeft, &D::ForwardRight}}},
    }};
    return table;
}

// Listed from the front of the stack: 105 goes to index 0 and 106 to index 6. A number may not
// repeat, or its second move would take the tile away from its earlier place.
constexpr std::array<int32_t, 7> kTutorialInner{105, 108, 101, 104, 107, 102, 106};
constexpr std::array<int32_t, 8> kTutorialMiddle{210, 201, 211, 207, 202, 205, 203, 209};
// Only these six places are fixed; the outer tiles behind them keep their shuffled order.
constexpr std::array<int32_t, 6> kTutorialOuter{307, 304, 303, 318, 310, 309};

// The position of a name is its target index in the deck. A name given twice needs two copies
// there: monolith fills 13 and 14.
const std::array<const char*, 21>& tutorialTechnologies() {
    static const std::array<const char*, 21> names{
        "advanced-mining", "advanced-labs",   "advanced-economy", "advanced-economy", "fusion-source",
        "fusion-source",   "orbital",         "starbase",         "gauss-shield",     "gauss-shield",
        "fusion-drive",    "positron-computer", "plasma-missile", "monolith",         "monolith",
        "improved-hull",   "improved-hull",   "neutron-bombs",    "advanced-robotics", "nanorobots",
        "plasma-cannon"};
    return names;
}

}  // namespace

GameModelFactory::GameModelFactory() : Node("GameModelFactory") {}

GameModelFactory::~GameModelFactory() = default;

GameModelNodePtr GameModelFactory::createStandardGameModel(
    const orvik::collection::TypedListPtr<player::PlayerModel>& playerModels, const Catalogue& catalogue,
    orvik::random::Random& generator) {
    // Checked here as well as in createGameModel, because the sort dereferences the list first.
    if (!playerModels) throw runtime::error::TypeError("playerModels must not be null");
    // By colour first, so the seats given in any order give the same game.
    CollectionUtil::sort(*playerModels, std::make_shared<comparator::PlayerModelByColorComparator>());
    return createGameModel(playerModels, catalogue, generator, true);
}

// Runs the common build with the seats unshuffled, then rearranges the model's own lists. The deck
// and tiles have still been shuffled, so what lies behind the fixed places depends on the
// generator.
GameModelNodePtr GameModelFactory::createTutorialGameModel(
    const orvik::collection::TypedListPtr<player::PlayerModel>& playerModels, const Catalogue& catalogue,
    orvik::random::Random& generator) {
    auto model = createGameModel(playerModels, catalogue, generator, false);
    // Ascending order matters. When index i is filled, places 0 to i - 1 are final and the wanted
    // tile lies at i or later, so taking it out and inserting it at i shifts none of them.
    for (size_t i = 0; i < kTutorialInner.size(); ++i) moveSector(kTutorialInner[i], static_cast<int32_t>(i), *model);
    for (size_t i = 0; i < kTutorialMiddle.size(); ++i) moveSector(kTutorialMiddle[i], static_cast<int32_t>(i), *model);
    for (size_t i = 0; i < kTutorialOuter.size(); ++i) moveSector(kTutorialOuter[i], static_cast<int32_t>(i), *model);

    // A materials tile and the ion turret first, the other tiles after them.
    auto& discoveries = *model->discoveries();
    discovery::DiscoveryPtr materials;
    discovery::DiscoveryPtr ionTurret;
    // Only records the first match of each kind; taking tiles out inside the loop would disturb
    // the iteration.
    for (const discovery::DiscoveryPtr& tile : discoveries) {
        if (materials && ionTurret) break;
        if (!materials) {
            auto resource = std::dynamic_pointer_cast<discovery::ResourceDiscovery>(tile);
            if (resource && resource->resourceType() == ResourceType::Materials()) {
                materials = tile;
                continue;
            }
        }
        if (!ionTurret) {
            if (auto part = std::dynamic_pointer_cast<discovery::AncientShipPartDiscovery>(tile)) {
                // The tile carries just a position in the model's list of discovery parts, so the
                // part is looked up there before its name can be compared.
                const auto& shipPart = model->shipPartsFromDiscoveries()->at(part->shipPartFromDiscoveryIdx());
                if (shipPart && shipPart->name() == ship::ShipPartFactory::ionTurretShipPart()) ionTurret = tile;
            }
        }
    }
    // Tested before either tile is taken out, so the searches below are only made for tiles that
    // were found in the list.
    if (!materials || !ionTurret) {
        throw runtime::error::TypeError("the tutorial needs a materials discovery and the ion turret discovery");
    }
    // The common tiles stand several times as one object: take out the first
    // occurrence only.
    discoveries.removeAt(discoveries.indexOf(Value(materials)));
    // Searched afresh after the first removal, which may have shifted it: with materials at 3 and
    // the turret at 7, the turret is now at 6.
    discoveries.removeAt(discoveries.indexOf(Value(ionTurret)));
    discoveries.addAt(0, materials);
    discoveries.addAt(1, ionTurret);

    const auto& names = tutorialTechnologies();
    for (size_t i = 0; i < names.size(); ++i) moveTechnologyWithName(names[i], static_cast<int32_t>(i), *model);
    return model;
}

// The tutorial passes false for randomSeatOrder, which skips the last shuffle and its draws but
// none of the earlier ones.
GameModelNodePtr GameModelFactory::createGameModel(
    const orvik::collection::TypedListPtr<player::PlayerModel>& playerModels, const Catalogue& catalogue,
    orvik::random::Random& generator, bool randomSeatOrder) {
    const auto& technologyFactory = catalogue.technologies();
    const auto& shipPartFactory = catalogue.shipParts();
    const auto& speciesFactory = catalogue.species();
    if (!playerModels) throw runtime::error::TypeError("playerModels must not be null");
    const auto& standard = GameType::Standard();

    auto technologies = technologyFactory.technologiesForGameType(standard);
    // The deck is a copy because technologies must keep the factory's order: the model uses
    // positions in that list as technology indices. Only the copy is shuffled.
    auto deck = TypedList<research::technology::Technology>::create(technologies->size());
    deck->addAll(*technologies);
    CollectionUtil::shuffle(*deck, &generator);

    auto shipParts = shipPartFactory.shipPartsForGameType(standard, false);
    // Left unshuffled, since part discoveries refer to its entries by position.
    auto shipPartsFromDiscoveries = shipPartFactory.shipPartsFromDiscoveryForGameType(standard);

    discovery::DiscoveryFactory discoveryFactory;
    auto discoveries = discoveryFactory.discoveries(standard, 0, shipPartsFromDiscoveries->size());
    CollectionUtil::shuffle(*discoveries, &generator);

    reputation::ReputationFactory reputationFactory;
    auto reputationTiles = reputationFactory.reputationTilesForGameType(standard);
    CollectionUtil::shuffle(*reputationTiles, &generator);

    board::sector::SectorFactory sectorFactory;
    auto sectors = sectorFactory.sectorsForGameType(standard);
    // One shuffle before the split is enough: the tiles are dealt out in this order, so each stack
    // and the start pool inherit a shuffled order.
    CollectionUtil::shuffle(*sectors, &generator);

    SectorPtr centre;
    auto inner = TypedList<Sector>::create();
    auto middle = TypedList<Sector>::create();
    auto outer = TypedList<Sector>::create();
    auto startPool = TypedList<Sector>::create();
    for (int32_t i = 0; i < sectors->size(); ++i) {
        const auto& sector = ModelUtil::requiredAt(*sectors, i);
        int32_t number = sector->sectorNumber();
        // The first range that fits decides: 1 is the centre, 105 is inner, 211 middle and 303
        // outer.
        if (number == 1) {
            centre = sector;
        } else if (number >= INNER_SECTORS_FROM && number <= INNER_SECTORS_TO) {
            inner->add(sector);
        } else if (number >= MIDDLE_SECTORS_FROM && number <= MIDDLE_SECTORS_TO) {
            middle->add(sector);
        } else if (number >= OUTER_SECTORS_FROM) {
            outer->add(sector);
        } else {
            // Takes the remaining numbers, among them 212 to 299, because the middle range ends at
            // 211.
            startPool->add(sector);
        }
    }

    _boardModelFactoryDelegate = std::make_shared<board::StandardBoardModelFactoryDelegate>();
    auto data = orvik::collection::HashMap::create();
    data->put(Value(std::string("playerData")), Value(playerModels));
    board::BoardModelPtr board = createBoardModelFactory().createBoardModelWithData(*data);
    if (centre) board->hexCenter()->setSector(centre);

    // A copy, so that shuffling the seats leaves the caller's list, which the board data also
    // refers to, in its own order.
    auto seats = TypedList<player::PlayerModel>::create(playerModels->size());
    seats->addAll(*playerModels);
    if (randomSeatOrder) CollectionUtil::shuffle(*seats, &generator);

    // Takes the tiles it lays out of startPool. Those left over are not passed to the model.
    prepareStartBuildModel(board, *seats, *startPool);

    // The cast gives null when the profile returned is of another type, and the model stores that
    // null without an error.
    auto ancient = std::dynamic_pointer_cast<species::profile::AncientProfile>(
        speciesFactory.speciesProfileForName(species::SpeciesFactory::ancientSpecies()));

    auto model = quandrel::core::Node::create<GameModelNode>();
    // The model copies these lists, so its stacks are its own while the tiles stay shared. The
    // first seat passed becomes the current player.
    model->initialize(*seats, *technologies, *deck, board, *inner, *middle, *outer, *reputationTiles, *discoveries,
                      *shipParts, *shipPartsFromDiscoveries, ancient, STANDARD_MAXIMAL_ROUND);
    return model;
}

board::BoardModelFactory GameModelFactory::createBoardModelFactory() const {
    return board::BoardModelFactory(_boardModelFactoryDelegate);
}

void GameModelFactory::prepareStartBuildModel(const board::BoardModelPtr& board,
                                              const TypedList<player::PlayerModel>& seats,
                                              TypedList<Sector>& startPool) {
    int32_t count = seats.size();
    // Also keeps the row index within 0 to 4; four seats read row 2. Outside this range the board
    // gets no start tiles and the build goes on.
    if (count < 2 || count > 6) return;
    const auto& places = startPlaces()[static_cast<size_t>(count - 2)];
    auto centre = board->hexCenter();
    for (int32_t i = 0; i < count; ++i) {
        const auto& seat = ModelUtil::requiredAt(seats, i);
        const StartPlace& place = places[static_cast<size_t>(i)];
        auto hexModel = board->hexModelFromHexModelAndDirection(centre, *place.cell(), 2);
        // Called before the cell is checked, so an override of findSectorForHexModel must accept a
        // null cell.
        auto sector = findSectorForHexModel(hexModel, *seat, startPool);
        if (!hexModel || !sector) {
            throw runtime::error::TypeError("no start sector for the seat of colour " +
                                            (seat->color() ? seat->color()->toString() : std::string("null")));
        }
        sector->setDirection(place.rotation());
        hexModel->setSector(sector);
        // Keeps a later seat from getting the same tile when its species accepts the same number.
        startPool.remove(Value(sector));
    }
}

SectorPtr GameModelFactory::findSectorForHexModel(const board::HexModelPtr& /*hexModel*/,
                                                  const player::PlayerModel& seat,
                                                  const TypedList<Sector>& startPool) const {
    // A seat without a species or start sectors yields null, which prepareStartBuildModel turns
    // into an error naming the seat's colour.
    if (!seat.species() || !seat.species()->startSectors()) return nullptr;
    const ArrayList& startSectors = *seat.species()->startSectors();
    for (int32_t i = 0; i < startPool.size(); ++i) {
        const auto& sector = ModelUtil::requiredAt(startPool, i);
        // When several tiles fit, pool order decides. The pool was shuffled with the other
        // sectors, so the choice varies without a further draw.
        if (startSectors.contains(Value(sector->sectorNumber()))) return sector;
    }
    return nullptr;
}

void GameModelFactory::moveSector(int32_t sectorNumber, int32_t index, GameModelNode& model) {
    const orvik::collection::TypedListPtr<Sector>* stack = nullptr;
    // Integer division picks the stack: 105 / 100 is 1, 211 / 100 is 2 and 318 / 100 is 3. Any
    // other result leaves the stack null and ends in the error below.
    switch (sectorNumber / 100) {
        case 1: stack = &model.innerSectors(); break;
        case 2: stack = &model.middleSectors(); break;
        case 3: stack = &model.outerSectors(); break;
        default: break;
    }
    auto sector = model.sectorForSectorNumber(sectorNumber);
    // The look-up also covers the discard stacks, so a tile is accepted only if it can be removed
    // from the chosen stack. The removal must stay the last operand, as it relies on the null
    // checks before it.
    if (!stack || !*stack || !sector || !(*stack)->remove(Value(sector))) {
        throw runtime::error::TypeError("sector " + std::to_string(sectorNumber) +
                                        " is not in the game model's stacks");
    }
    (*stack)->addAt(index, sector);
}

void GameModelFactory::moveTechnologyWithName(const std::string& name, int32_t index, GameModelNode& model) {
    auto& deck = *model.technologiesInDeck();
    // From the end, so the copies already placed at the front stay there.
    for (int32_t i = deck.size() - 1; i >= 0; --i) {
        // Keeps its own pointer, so the tile outlives its removal from the deck and can be
        // inserted again.
        auto technology = deck.at(i);
        if (technology && technology->name() == name) {
            deck.removeAt(i);
            deck.addAt(index, technology);
            return;
        }
    }
}

}  // namespace tavimore::model
