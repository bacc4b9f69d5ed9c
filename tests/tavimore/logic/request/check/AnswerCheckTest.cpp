// Mutated answers in a saved log: the playback proxy refuses each one with
// the check's error before any state applies it, and the game stays as the
// log's earlier answers left it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/move/MoveInfo.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/support/RandomGame.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

using logic_test_support::RandomGame;
using quandrel::arbiter::request::Request;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace action = tavimore::logic::request::action;
namespace combat = tavimore::logic::request::combat;

namespace {

// Recording, holding and replaying all have to use the same seat count, as a log is played back
// into a game of the same shape.
constexpr size_t SEATS = 4;
// Game g is played with seed 900 + g, so game 3 has seed 903. The replays repeat this sum and must
// stay in step with it.
constexpr double FIRST_SEED = 900;

// One recorded answer with its place in the whole game's order, not in the order of its own seat.
// The answer is shared with the log, so mutations work on a copy.
struct Entry {
    int32_t index;
    std::string seat;
    std::shared_ptr<Request> answer;
};

// The logs of the games tried, in seed order, each entry by its index.
struct Logs {
    // Runs parallel to entries: texts[g] and entries[g] describe the same game, and both grow by
    // one in each pass of the loop below.
    std::vector<std::string> texts;
    std::vector<std::vector<Entry>> entries;

    // Plays games until game g exists, so asking for game 2 first also records games 0 and 1. The
    // returned reference holds until a later call adds a game, which may move the outer vector.
    const std::vector<Entry>& game(size_t g) {
        while (texts.size() <= g) {
            RandomGame played(SEATS, FIRST_SEED + static_cast<double>(texts.size()), false);
            played.play();
            texts.push_back(played.log());
            // Sized up front because the recorder keeps the entries by player. Writing each one to
            // its index restores the order in which the questions were answered; a place that no
            // player fills keeps a null answer.
            std::vector<Entry> list(played.answers());
            for (const auto& player : played.recorder->requests().players()) {
                for (const auto& entry : player.entries) list[entry.index] = {entry.index, player.playerName, entry.request};
            }
            entries.push_back(std::move(list));
        }
        return entries[g];
    }
};

// A function-local static, so the recorded games are shared by the mutations and tests of one run
// instead of being played again.
Logs& logs() {
    static Logs shared;
    return shared;
}

// Thrown out of the asked callback to leave play() in the middle of a game. Being a type of its
// own, it cannot be mistaken for the ArgumentError of a refused answer.
struct Stop {};

// A replay of the game's first `count` answers, held at the next question.
std::unique_ptr<RandomGame> heldAt(size_t g, int32_t count) {
    // Reads the saved text directly, so logs().game(g) must have been called for this game before.
    auto game = std::make_unique<RandomGame>(SEATS, FIRST_SEED + static_cast<double>(g), false, logs().texts[g]);
    // Drops the tail of the log: with 100 recorded requests and a count of 40, the last 60 go and
    // the replay runs out of answers after 40.
    game->recorder->trimLastRequests(game->recorder->requestCount() - count);
    game->setOnAsked([](const Request&) { throw Stop{}; });
    try {
        game->play();
    } catch (const Stop&) {
    }
    return game;
}

// Sends the answer through the stream and back, which gives an independent object that can be
// changed without touching the log. T must be the answer's class, which the mutation's applies has
// checked by then.
template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<Request>& answer) {
    return stream_test_support::roundTrip(runtime::Value(answer)).as<T>();
}

// A row of the table: which recorded answers it can spoil, how it does so, and the text the check
// must give for it.
struct Mutation {
    const char* name;
    // Whether the recorded answer can be mutated so.
    std::function<bool(const Entry&)> applies;
    // The mutated answer, and the fault the check names, seen on the game
    // held at the entry.
    std::function<std::shared_ptr<Request>(const Entry&, RandomGame&, std::string&)> mutate;
};

// An exact class match by the address of the class object, so an answer of a derived class does
// not count. A null answer gives false.
template <class T>
bool is(const Entry& entry) {
    return entry.answer && &entry.answer->getClass() == &T::staticClass();
}

const std::vector<Mutation>& mutations() {
    static const std::vector<Mutation> table{
        {"action index out of range", is<action::ChooseActionRequest>,
         [](const Entry& entry, RandomGame& game, std::string& fault) {
             auto answer = copyOf<action::ChooseActionRequest>(entry.answer);
             answer->setChoseActionIndex(99);
             // Read from the held game, because the number of actions on offer depends on the
             // state at the moment this answer is due.
             int32_t offered = game.model->playerModelForColor(answer->playerColor())->availableActions()->size();
             fault = "action index 99 is not among the " + std::to_string(offered) + " offered";
             return answer;
         }},
        {"technology index out of range", is<action::ResearchRequest>,
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto answer = copyOf<action::ResearchRequest>(entry.answer);
             // Replaces the recorded list, so 999 is the one technology left and the fault cannot
             // come from another entry.
             answer->setTechnologiesIdx(orvik::collection::ArrayList::create());
             answer->addResearchTechnology(999);
             fault = "technology index 999 is out of range";
             return answer;
         }},
        {"part index out of range", is<action::UpgradeRequest>,
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto answer = copyOf<action::UpgradeRequest>(entry.answer);
             answer->setShipPartsToAdd(orvik::collection::TypedList<action::upgrade::ShipUpgradeInfo>::create());
             answer->upgrade(ShipType::Interceptor(), 0, 999);
             fault = "part index 999 is out of range";
             return answer;
         }},
        {"fleet index out of range",
         [](const Entry& entry) { return is<combat::AssignHitsRequest>(entry); },
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto sent = copyOf<combat::AssignHitsRequest>(entry.answer);
             fault = "the hits or the fleet are not the ones sent";
             // Keeps the hits that were sent and changes the fleet index to 7, so the fleet alone
             // is at odds with the question.
             return std::make_shared<combat::AssignHitsRequest>(sent->hitIndexes(), 7);
         }},
        {"negative trade count", is<action::TradeRequest>,
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto answer = copyOf<action::TradeRequest>(entry.answer);
             // Both resources are set whatever the recorded answer held, which leaves the count of
             // -3 as the thing to refuse.
             answer->setSourceResource(tavimore::model::ResourceType::Materials());
             answer->setDestResource(tavimore::model::ResourceType::Money());
             answer->setSourceResourcesCount(-3);
             fault = "the count paid is negative";
             return answer;
         }},
        {"build beyond the build factor", is<action::BuildRequest>,
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto answer = copyOf<action::BuildRequest>(entry.answer);
             answer->setShips(orvik::collection::TypedList<action::build::BuildingShipInfo>::create());
             // One more than allowed: with a build factor of 2 it orders 3 ships, and the fault
             // reads "3 builds beyond the build factor 2".
             answer->buildShip(ShipType::Interceptor(), answer->buildFactor() + 1, 0);
             fault = std::to_string(answer->buildFactor() + 1) + " builds beyond the build factor " +
                     std::to_string(answer->buildFactor());
             return answer;
         }},
        {"move without a route",
         [](const Entry& entry) {
             // An answer without moves is passed over, since the mutation rewrites the first move.
             return is<action::MoveRequest>(entry) &&
                    !std::static_pointer_cast<action::MoveRequest>(entry.answer)->moves()->isEmpty();
         },
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto answer = copyOf<action::MoveRequest>(entry.answer);
             const auto& move = answer->moves()->at(0);
             // Changes the move inside the copied answer, while its source hex stays as recorded
             // and goes into the expected fault.
             move->setDestHexIndex(999999);
             fault = "no route leads from hex " + std::to_string(move->sourceHexIndex()) + " to hex 999999";
             return answer;
         }},
        {"hit on a unit that does not exist",
         [](const Entry& entry) {
             return is<combat::AssignHitsRequest>(entry) &&
                    !std::static_pointer_cast<combat::AssignHitsRequest>(entry.answer)->hitIndexes()->isEmpty();
         },
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto answer = copyOf<combat::AssignHitsRequest>(entry.answer);
             int32_t hit = static_cast<int32_t>(answer->hitIndexes()->get(0).number());
             // Starts from an empty map, so the assignment to unit 999 is the single one checked.
             answer->setAssignedHits(orvik::collection::TypedMap<int32_t, int32_t>::create());
             answer->assignHitIndex(hit, 999);
             fault = "hit " + std::to_string(hit) + " goes to unit 999, which does not exist";
             return answer;
         }},
        {"another colour's retreat", is<combat::BattleRetreatRequest>,
         [](const Entry& entry, RandomGame&, std::string& fault) {
             auto sent = copyOf<combat::BattleRetreatRequest>(entry.answer);
             // Picks a colour sure to differ: Second when the ships belong to First, otherwise
             // First.
             auto other = sent->shipOwnerColor() == PlayerColor::First() ? PlayerColor::Second() : PlayerColor::First();
             auto answer = std::make_shared<combat::BattleRetreatRequest>(
                 sent->battleHexModelIndex(), sent->shipType(), other, sent->isObligatoryRetreat());
             answer->setIsRetreat(true);
             answer->setRetreatingHexModelIndex(sent->retreatingHexModelIndex());
             fault = "the ships asked about are not the ones sent";
             return answer;
         }},
    };
    return table;
}

}  // namespace

// Uses two replays of the same log for each mutation. One stops at the question and gives the
// expected state; the other gets the spoiled answer there and must end in that same state.
TEST(AnswerCheck, MutatedAnswersInALogAreRefusedAndLeaveTheGameAsItWas) {
    for (const Mutation& mutation : mutations()) {
        SCOPED_TRACE(mutation.name);
        // The first recorded answer the mutation applies to, over the games in seed order.
        size_t g = 0;
        const Entry* found = nullptr;
        for (; g < 8 && !found; ++g) {
            for (const Entry& entry : logs().game(g)) {
                if (mutation.applies(entry)) {
                    found = &entry;
                    break;
                }
            }
        }
        ASSERT_TRUE(found) << "no game of the first 8 has such an answer";
        // The loop's increment runs once more after a hit, before found is tested. A hit in game 0
        // leaves g at 1, so it is stepped back to the game that holds the entry.
        --g;
        auto held = heldAt(g, found->index);
        // Taken before the mutation runs, as the reference for the refused replay.
        const std::string before = held->modelText();
        std::string fault;
        auto mutated = mutation.mutate(*found, *held, fault);

        auto replay = std::make_unique<RandomGame>(SEATS, FIRST_SEED + static_cast<double>(g), false, logs().texts[g]);
        // Leaves exactly the answers before the found one, so the mutated answer appended next
        // takes over its index and seat.
        replay->recorder->trimLastRequests(replay->recorder->requestCount() - found->index);
        replay->recorder->appendRequest(found->seat, found->index, mutated);
        // If the spoiled answer were accepted, the next open question would throw Stop instead of
        // the expected error and the check below would fail.
        replay->setOnAsked([](const Request&) { throw Stop{}; });
        EXPECT_ERROR(replay->play(), runtime::error::ArgumentError,
                     "answer " + std::to_string(found->index) + " for seat " + found->seat + " does not fit: " + fault);
        EXPECT_EQ(replay->modelText(), before);
        // The refused answer remains in the recorder, while the request index checked next has not
        // moved past it.
        EXPECT_EQ(replay->recorder->requestCount(), found->index + 1);
        EXPECT_EQ(replay->recorder->requestIndex(), found->index);
    }
}

// The counterpart to the mutations: it shows that the checks do not refuse answers from a real
// game.
TEST(AnswerCheck, TheRecordedAnswersThemselvesPass) {
    // The first game replays through every check; a local seat's answers are not checked.
    logs().game(0);
    RandomGame replay(SEATS, FIRST_SEED, false, logs().texts[0]);
    // The untrimmed log should answer every question. One that is left open throws Stop, which
    // nothing here catches, so the test fails.
    replay.setOnAsked([](const Request&) { throw Stop{}; });
    replay.play();
    EXPECT_TRUE(replay.isOver());
}
