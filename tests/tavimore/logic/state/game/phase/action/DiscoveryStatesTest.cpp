// The discovery states: each of the four kinds of tile, the points kept
// instead, and the discovery mark of the model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/state/game/phase/action/ResolveDiscoveryStateNode.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

using namespace logic_test_support::scenario;
using logic_test_support::TestGame;
using quandrel::core::Node;
using tavimore::logic::request::discovery::ChooseShipPartFromDiscoveryRequest;
using tavimore::logic::request::discovery::ChooseTechnologyFromDiscoveryRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::logic::state::game::phase::action::ResolveDiscoveryStateNode;
using tavimore::model::GameModelNode;
using tavimore::model::ship::ShipType;

namespace logic_test_support {

// Notes the design upgrades and free research that the ancient rewards
// ask of the rules.
class DiscoveryRecordingRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(DiscoveryRecordingRules)
public:
    DiscoveryRecordingRules() : StandardGameRules("GameRules") {}

    // Writes the call down as text and does not call the base class, so no ship design changes.
    // Tests compare the arguments, for example "upgrade Interceptor", the part's name, "2 First".
    void upgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart, int32_t slot,
                         const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>&) override {
        calls.push_back("upgrade " + shipType->toString() + " " + shipPart->name() + " " + std::to_string(slot) + " " +
                        playerColor->toString());
    }
    // Also only recorded. The word free or paid is part of the text, so a technology that was
    // charged for would fail the comparison.
    void researchTechnologyWithIdx(int32_t technologyIdx, bool isFree, const Ptr<PlayerColor>& playerColor,
                                   const Ptr<GameModel>&) override {
        calls.push_back("research " + std::to_string(technologyIdx) + (isFree ? " free " : " paid ") +
                        playerColor->toString());
    }

    // Kept in call order, one string for each call.
    std::vector<std::string> calls;
};

// Goes with ORVIK_CLASS inside the class; the last argument has to name the same base class as the
// C++ declaration.
ORVIK_DEFINE_CLASS(DiscoveryRecordingRules, "tests.logic.discovery::DiscoveryRecordingRules",
                   tavimore::logic::StandardGameRules)

}  // namespace logic_test_support

namespace {

// The hex the sector lies on, and so the value the model's discovery mark must hold while the
// player is choosing.
const int32_t kHex = hexIndex(1, -1);

// Two seats (First a Duduz); First has just placed its disc on a sector
// with a discovery, and the supply holds the tiles each test deals.
class DiscoveryStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearBoard(*game.model);
        // The last argument gives the sector its discovery, which resolving the tile has to clear.
        sector = makeSector(102, allEdges(), true);
        sector->setOwnerColor(PlayerColor::First());
        lay(*game.model, kHex, sector);
    }

    // Replaces the model's tiles and sets which one comes next. With two tiles and next at 1, the
    // second is resolved and the index then moves to 2.
    void deal(const std::vector<std::shared_ptr<tavimore::model::discovery::Discovery>>& tiles, int32_t next = 0) {
        auto list = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
        for (const auto& tile : tiles) list->add(tile);
        game.model->setDiscoveries(list);
        game.model->setCurrentDiscoveryIndex(next);
    }
    // Queues one answer to the discovery request: true takes the reward, false keeps the points.
    // The mark is read inside the answer because it is cleared again by the time the run returns.
    // Call it once before each resolve().
    void take(bool reward) {
        seat()->answer<DiscoveryRequest>([this, reward](DiscoveryRequest& r) {
            marks.push_back(game.model->currentHexIdxWithDiscovery());
            r.setGetDiscovery(reward);
        });
    }
    // Makes a new state node each time, so a test can resolve several tiles one after another on
    // the same sector.
    void resolve() { game.run(Node::create<ResolveDiscoveryStateNode>(PlayerColor::First(), sector)); }
    const logic_test_support::ScriptedSeatPtr& seat() { return game.seatFor(PlayerColor::First()); }
    std::shared_ptr<tavimore::model::player::PlayerModel> player() {
        return game.model->playerModelForColor(PlayerColor::First());
    }

    // Must stay declared before game: members are initialised in the order of declaration, and
    // game takes this pointer. Sharing the object lets the tests read the calls made during the
    // run.
    std::shared_ptr<logic_test_support::DiscoveryRecordingRules> rules =
        Node::create<logic_test_support::DiscoveryRecordingRules>();
    TestGame game{game_model_test_support::firstSeats(2), 12345, rules};
    std::shared_ptr<Sector> sector;
    // One entry for each answer given through take().
    std::vector<int32_t> marks;
};

// The tiles of the standard set: 8 money, 5 science, one ancient Cruiser, each worth 2 points.
std::shared_ptr<tavimore::model::discovery::Discovery> moneyTile() {
    return std::make_shared<tavimore::model::discovery::ResourceDiscovery>(2, tavimore::model::ResourceType::Money(),
                                                                           8);
}
std::shared_ptr<tavimore::model::discovery::Discovery> scienceTile() {
    return std::make_shared<tavimore::model::discovery::ResourceDiscovery>(2, tavimore::model::ResourceType::Science(),
                                                                           5);
}
std::shared_ptr<tavimore::model::discovery::Discovery> cruiserTile() {
    auto counts = orvik::collection::ArrayList::create();
    // One count for each ship type, by position. Only the second is set, which is the Cruiser.
    for (int32_t count : {0, 1, 0, 0}) counts->add(runtime::Value(count));
    return std::make_shared<tavimore::model::discovery::AncientShipDiscovery>(2, counts);
}

}  // namespace

TEST_F(DiscoveryStatesTest, KeepingATileForItsPointsSpendsItAndClearsTheSectorsDiscovery) {
    // Starts at the second tile, so that resolving the first one by mistake would show in the
    // request's index and in the final index.
    deal({moneyTile(), scienceTile()}, 1);
    take(false);
    int32_t points = player()->victoryPoints();
    int32_t science = player()->resourcesForType(*tavimore::model::ResourceType::Science());
    resolve();
    // Only the tile's 2 points are added; its 5 Science must not be paid as well.
    EXPECT_EQ(player()->victoryPoints(), points + 2);
    EXPECT_EQ(player()->resourcesForType(*tavimore::model::ResourceType::Science()), science);
    // The tile is used up even though its reward was declined: the index goes from 1 to 2, past
    // the last tile.
    EXPECT_EQ(game.model->currentDiscoveryIndex(), 2);
    EXPECT_FALSE(sector->isDiscovery());
    EXPECT_EQ(marks, (std::vector<int32_t>{kHex}));
    EXPECT_EQ(game.model->currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);
    auto asked = std::dynamic_pointer_cast<DiscoveryRequest>(seat()->asked().at(0));
    // Stops the test if the request is of another class, since the next line uses the pointer.
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->discoveryIndex(), 1);
}

TEST_F(DiscoveryStatesTest, AResourceTileTakenPaysAtOnceWithoutAChildState) {
    deal({moneyTile()});
    take(true);
    int32_t money = player()->resourcesForType(*tavimore::model::ResourceType::Money());
    int32_t points = player()->victoryPoints();
    resolve();
    EXPECT_EQ(player()->resourcesForType(*tavimore::model::ResourceType::Money()), money + 8);
    // Taking the reward gives up the tile's points.
    EXPECT_EQ(player()->victoryPoints(), points);
    // Only the discovery question itself was asked; a resource needs no second choice.
    EXPECT_EQ(seat()->asked().size(), 1u);
    EXPECT_EQ(game.model->currentDiscoveryIndex(), 1);
    EXPECT_FALSE(sector->isDiscovery());
    EXPECT_EQ(game.model->currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);
}

TEST_F(DiscoveryStatesTest, TheTileIsTheOneAtTheIndexSentWhateverIndexTheAnswerEchoes) {
    deal({moneyTile(), scienceTile()});
    // A recorded or remote answer naming the other tile.
    auto echoed = std::make_shared<DiscoveryRequest>(1);
    echoed->setGetDiscovery(true);
    // Hands over a finished request object rather than filling in the one that was asked, which is
    // how its index can differ from the index sent.
    seat()->answerWith(echoed);
    int32_t money = player()->resourcesForType(*tavimore::model::ResourceType::Money());
    int32_t science = player()->resourcesForType(*tavimore::model::ResourceType::Science());
    resolve();
    // The request was sent for index 0, the Money tile. The echoed 1 would have meant the Science
    // tile, so 8 more Money and unchanged Science show that the echo is ignored.
    EXPECT_EQ(player()->resourcesForType(*tavimore::model::ResourceType::Money()), money + 8);
    EXPECT_EQ(player()->resourcesForType(*tavimore::model::ResourceType::Science()), science);
    EXPECT_EQ(game.model->currentDiscoveryIndex(), 1);
}

TEST_F(DiscoveryStatesTest, AnAncientShipJoinsTheFleetOnTheSectorWhileThePlayerHasRoomForIt) {
    deal({cruiserTile(), cruiserTile()});
    int32_t limit = player()->species()->shipsLimitForType(*ShipType::Cruiser());
    // Leaves room for exactly one Cruiser. With a limit of 4 the count starts at 3, the first tile
    // makes it 4, and the second tile finds no room.
    player()->setShips(limit - 1, *ShipType::Cruiser());
    take(true);
    resolve();
    EXPECT_EQ(player()->shipsForType(*ShipType::Cruiser()), limit);
    // The sector holds 1, not the whole fleet, because setShips changed only the player's count.
    EXPECT_EQ(sector->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Cruiser()), 1);
    EXPECT_EQ(game.model->currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);
    EXPECT_EQ(marks, (std::vector<int32_t>{kHex}));

    // At the limit the tile is spent and nothing is added.
    sector->setIsDiscovery(true);
    // The first run cleared the sector's discovery, so it was set again before this second tile.
    take(true);
    resolve();
    EXPECT_EQ(player()->shipsForType(*ShipType::Cruiser()), limit);
    EXPECT_EQ(sector->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Cruiser()), 1);
    EXPECT_EQ(game.model->currentDiscoveryIndex(), 2);
    EXPECT_FALSE(sector->isDiscovery());
    EXPECT_EQ(game.model->currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);
}

TEST_F(DiscoveryStatesTest, AShipPartGoesOntoTheDesignsTheAnswerNamesOrElseIntoTheStock) {
    const auto& parts = *game.model->shipPartsFromDiscoveries();
    // The tiles below use the parts at 1 and 0, so the list needs at least two.
    ASSERT_GE(parts.size(), 2);
    auto stockPart = parts.getAs<tavimore::model::ship::ShipPart>(1);
    // The second argument is the part's index in the model's list. The two tiles name different
    // parts so that their effects on the stock can be told apart.
    deal({std::make_shared<tavimore::model::discovery::AncientShipPartDiscovery>(2, 1),
          std::make_shared<tavimore::model::discovery::AncientShipPartDiscovery>(2, 0)});
    take(true);
    // An answer without any upgrade leaves the part unplaced, and it then goes into the player's
    // stock.
    seat()->answer<ChooseShipPartFromDiscoveryRequest>([](ChooseShipPartFromDiscoveryRequest&) {});
    int32_t stocked = player()->shipParts()->elementCount(runtime::Value(stockPart));
    resolve();
    EXPECT_EQ(player()->shipParts()->elementCount(runtime::Value(stockPart)), stocked + 1);
    EXPECT_TRUE(rules->calls.empty());
    // Request 0 is the discovery question; the choice of a design follows as request 1.
    auto asked = std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(seat()->asked().at(1));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->shipPartFromDiscoveryIdx(), 1);
    EXPECT_EQ(game.model->currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);

    sector->setIsDiscovery(true);
    take(true);
    // Ship type, slot and part index in that order: slot 2 takes the part at index 0.
    seat()->answer<ChooseShipPartFromDiscoveryRequest>([](ChooseShipPartFromDiscoveryRequest& r) {
        r.upgrade(ShipType::Interceptor(), 2, 0);
    });
    auto placedPart = parts.getAs<tavimore::model::ship::ShipPart>(0);
    int32_t placedStock = player()->shipParts()->elementCount(runtime::Value(placedPart));
    resolve();
    EXPECT_EQ(rules->calls, (std::vector<std::string>{"upgrade Interceptor " + placedPart->name() + " 2 First"}));
    // A part placed on a design must not be added to the stock too. The part from the first tile
    // is still there, as the next check shows.
    EXPECT_EQ(player()->shipParts()->elementCount(runtime::Value(placedPart)), placedStock);
    EXPECT_EQ(player()->shipParts()->elementCount(runtime::Value(stockPart)), stocked + 1);
}

TEST_F(DiscoveryStatesTest, AShipPartAnswerNamingAPartThatDoesNotExistChangesNoDesign) {
    deal({std::make_shared<tavimore::model::discovery::AncientShipPartDiscovery>(2, 0)});
    take(true);
    seat()->answer<ChooseShipPartFromDiscoveryRequest>([](ChooseShipPartFromDiscoveryRequest& r) {
        // The valid upgrade comes first on purpose. If upgrades were applied one by one, this one
        // would be recorded before the bad index 99 raised the error.
        r.upgrade(ShipType::Interceptor(), 1, 0);
        r.upgrade(ShipType::Cruiser(), 1, 99);
    });
    int32_t size = game.model->shipPartsFromDiscoveries()->size();
    EXPECT_ERROR(resolve(), runtime::error::RangeError,
                 "Index: 99, Size: " + std::to_string(size));
    // No call at all, not even the valid one, so the part indexes are checked before the first
    // design is changed.
    EXPECT_TRUE(rules->calls.empty());
}

TEST_F(DiscoveryStatesTest, AnAncientTechnologyIsResearchedForFreeAndTheMarkIsClearedAfterwards) {
    deal({std::make_shared<tavimore::model::discovery::AncientTechnologyDiscovery>(2)});
    take(true);
    int32_t markDuringChoice = 0;
    seat()->answer<ChooseTechnologyFromDiscoveryRequest>([&](ChooseTechnologyFromDiscoveryRequest& r) {
        // Read during the second request, to show that the mark lasts through the follow-up choice
        // and is not cleared as soon as the reward is accepted.
        markDuringChoice = game.model->currentHexIdxWithDiscovery();
        r.setChoseIndex(17);
    });
    resolve();
    // The chosen index 17 reaches the rules unchanged, and the research is free.
    EXPECT_EQ(rules->calls, (std::vector<std::string>{"research 17 free First"}));
    EXPECT_EQ(markDuringChoice, kHex);
    EXPECT_EQ(game.model->currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);
    // Both scripted answers were used, so the discovery question and the technology choice were
    // each asked.
    EXPECT_EQ(seat()->pending(), 0u);
    // No state is left behind, so the follow-up state ended along with the one that started it.
    EXPECT_EQ(game.states->stateCount(), 0);
}
