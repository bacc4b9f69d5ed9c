/*
 * Plays games with random seats on a local scene, then hands the logged answers to a
 * RefereeGameRootNode, which must follow the same game. playLocal makes the log, wireText and
 * fromWire carry each answer through its JSON form, and feed hands the answers over seat by seat.
 * Both sides need the same rows, options and seed, as the log fits only the game it came from. The
 * later tests rebuild a referee from a stored log and check that answers from the wrong seat or
 * against the rules are refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/RefereeGameRootNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"

namespace {

using logic_test_support::LocalGameScene;
using logic_test_support::RandomSeatRoot;
using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::RefereeGameRootNode;
using tavimore::model::GameOption;
using tavimore::model::PlayerColor;

// One answer of a log. The index is the answer's place in the whole game, across the seats, and
// also its slot in the log vector. The request is held as text, so two answers are compared by
// their full stored form.
struct Entry {
    std::string seat;
    int32_t index;
    std::string text;
};

// An answer as the devices send it: its own object stream document.
std::string wireText(const std::shared_ptr<Request>& request) {
    // Each answer gets a stream of its own, so its text does not depend on the answers written
    // before it.
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(request), "data");
    return output.saveToJSONString();
}

// The inverse of wireText; the key "data" must be the same in both. It builds a new request each
// time, so the referee shares no object with the local game.
std::shared_ptr<Request> fromWire(const std::string& text) {
    return orvik::object::ObjectInputStream::readFromJSONString(text)->readObject("data").cast<Request>();
}

// Rows P0, P1 and so on. The count may be 3 at the highest, as there are three species to index,
// and the colours start at the second entry of PlayerColor::all().
std::vector<PlayerRow> peopleRows(size_t count) {
    std::vector<PlayerRow> rows;
    const char* species[] = {"terran_republic", "terran_directorate", "terran_federation"};
    for (size_t i = 0; i < count; ++i) {
        PlayerRow row;
        row.type = i == 0 ? PlayerRow::HUMAN : PlayerRow::REMOTE;
        row.name = "P" + std::to_string(i);
        row.color = PlayerColor::all()[i + 1];
        row.species = species[i];
        rows.push_back(row);
    }
    return rows;
}

// A local game of random seats, played until `answers` are in its log (or
// to its end), and its log in index order.
std::vector<Entry> playLocal(const std::vector<PlayerRow>& rows, const RefereeGameRootNode::GameOptions& options,
                             uint32_t seed, int32_t answers) {
    LocalGameScene game;
    auto root = Node::create<RandomSeatRoot>(game.storage(), options);
    // The seed and the rows are in place before the root joins the scene; referee() hands the same
    // values to its node at construction.
    root->setSeed(seed);
    root->playerData() = rows;
    root->savePlayerData();
    game.add(root);
    auto recorder = root->recorder();
    *root->halt = [recorder, answers](const Request&) { return recorder->requestCount() >= answers; };
    game.play(*root);
    // The recorder keeps the entries by player, so they are sorted into game order by index. This
    // relies on the indexes running from 0 to requestCount() - 1, each used once; otherwise a slot
    // would stay blank.
    std::vector<Entry> log(static_cast<size_t>(recorder->requestCount()));
    for (const auto& player : recorder->requests().players()) {
        for (const auto& entry : player.entries) {
            log[static_cast<size_t>(entry.index)] = Entry{player.playerName, entry.index, wireText(entry.request)};
        }
    }
    return log;
}

std::shared_ptr<RefereeGameRootNode> referee(quandrel::core::SceneNode& scene, const std::vector<PlayerRow>& rows,
                                             const RefereeGameRootNode::GameOptions& options, uint32_t seed) {
    auto root = Node::create<RefereeGameRootNode>(rows, options, seed);
    scene.addNode(root);
    // An empty list of answers starts a fresh game; a stored log would be replayed here instead.
    root->start({});
    return root;
}

// Feeds the log to the referee as the devices send it: each seat's run of
// answers as one batch, the answers it knows already (its own automatic
// answers) left out after comparing them.
void feed(RefereeGameRootNode& root, const std::vector<Entry>& log) {
    // The next entry to hand over. It is moved past each index below requestCount(), since the
    // referee already holds those answers.
    size_t i = 0;
    while (i < log.size()) {
        std::vector<std::shared_ptr<Request>> batch;
        const std::string seat = log[i].seat;
        for (auto own : root.takeOwnAnswers()) {
            // A fatal assertion leaves only this function, not the calling test. It also guards
            // the two lookups below from an index beyond the log.
            ASSERT_LT(static_cast<size_t>(own.index), log.size());
            EXPECT_EQ(own.seat, log[static_cast<size_t>(own.index)].seat);
            EXPECT_EQ(wireText(own.request), log[static_cast<size_t>(own.index)].text);
        }
        while (i < log.size() && log[i].seat == seat && log[i].index < root.requestCount()) ++i;
        // Goes on only while the entry belongs to this seat and the referee is asking this seat.
        while (i < log.size() && log[i].seat == seat && root.askedSeat() == seat) {
            batch.push_back(fromWire(log[i].text));
            ++i;
            // With more entries of the same seat to come, the answer is sent at once, so the batch
            // never holds more than one. For a run of three, the first two go out here and the
            // last one after the loop.
            if (i < log.size() && log[i].seat == seat) {
                // One answer at a time, so the referee's own answers come between.
                root.append(seat, batch);
                batch.clear();
                for (auto own : root.takeOwnAnswers()) EXPECT_EQ(own.seat, log[static_cast<size_t>(own.index)].seat);
                while (i < log.size() && log[i].index < root.requestCount()) ++i;
            }
        }
        if (!batch.empty()) root.append(seat, batch);
        while (i < log.size() && log[i].index < root.requestCount()) ++i;
    }
}

class RefereeGameRootNodeTest : public ::testing::Test {
protected:
    LocalGameScene scene;
};

TEST_F(RefereeGameRootNodeTest, TakesTheAnswersOfALocalGameOfTheSameRowsAndSeed) {
    struct Case {
        size_t seats;
        bool autoCombat;
        uint32_t seed;
    };
    // The second case adds a third seat and automatic combat, so that the referee has answers of
    // its own to compare.
    for (const Case& c : {Case{2, false, 4242}, Case{3, true, 77}}) {
        SCOPED_TRACE(c.seed);
        RefereeGameRootNode::GameOptions options;
        if (c.autoCombat) options.push_back(GameOption::AutoCombat());
        const auto rows = peopleRows(c.seats);
        // 400 is an upper mark, as a game may end before it. The next line therefore asks only for
        // a log long enough to mean something.
        const auto log = playLocal(rows, options, c.seed, 400);
        ASSERT_GT(log.size(), 100u);
        auto root = referee(*scene.scene, rows, options, c.seed);
        // feed moves on only when the referee asks the seat that the log names next, so the first
        // seat must agree before it is called.
        ASSERT_EQ(root->askedSeat(), log[0].seat);
        feed(*root, log);
        EXPECT_EQ(root->requestCount(), static_cast<int32_t>(log.size()));
        // Both cases use the one scene of the fixture, so the first root leaves before the second
        // comes in.
        root->removeFromParent();
    }
}

TEST_F(RefereeGameRootNodeTest, RebuildsFromTheStoredLog) {
    const auto rows = peopleRows(2);
    const auto log = playLocal(rows, {}, 99, 60);
    std::vector<RefereeGameRootNode::Answer> stored;
    for (const Entry& entry : log) stored.push_back({entry.seat, entry.index, fromWire(entry.text)});
    auto root = Node::create<RefereeGameRootNode>(rows, RefereeGameRootNode::GameOptions{}, 99);
    scene.scene->addNode(root);
    // The whole log goes in at once here, with no append. The game was halted at 60 answers rather
    // than played out, so a seat must still be waiting to be asked.
    root->start(stored);
    EXPECT_EQ(root->requestCount(), 60);
    EXPECT_TRUE(root->askedSeat().has_value());
}

TEST_F(RefereeGameRootNodeTest, RefusesAnAnswerOutOfTurn) {
    const auto rows = peopleRows(2);
    auto root = referee(*scene.scene, rows, {}, 4242);
    const std::string asked = root->askedSeat().value();
    // The seats go by First and Second here, not by the rows' names P0 and P1.
    const std::string other = asked == "First" ? "Second" : "First";
    // The referee's own open request is sent back, so the answer is of the kind asked for and the
    // seat is what is wrong with it. The count of 0 below shows that a refused answer is not
    // logged.
    auto answer = fromWire(wireText(root->askedRequest()));
    EXPECT_ERROR(root->append(other, {answer}), runtime::error::ArgumentError,
                 other + " is not the seat asked (" + asked + ")");
    EXPECT_EQ(root->requestCount(), 0);
}

TEST_F(RefereeGameRootNodeTest, RefusesAnAnswerTheRulesRefuse) {
    const auto rows = peopleRows(2);
    const auto log = playLocal(rows, {}, 4242, 40);
    auto root = referee(*scene.scene, rows, {}, 4242);
    // Up to the first action choice, then a choice of an action not offered.
    size_t i = 0;
    // The search has no bound of its own: it needs a ChooseActionRequest among the 40 answers.
    // Unlike feed, it appends each entry it passes.
    while (!std::dynamic_pointer_cast<tavimore::logic::request::action::ChooseActionRequest>(fromWire(log[i].text))) {
        root->append(log[i].seat, {fromWire(log[i].text)});
        ++i;
    }
    // Parsed anew, so that changing the index leaves the logged text as it was.
    auto choice = std::dynamic_pointer_cast<tavimore::logic::request::action::ChooseActionRequest>(fromWire(log[i].text));
    choice->setChoseActionIndex(99);
    // Caught by hand because only a part of the message is checked. An exception of another type
    // would leave the test body and fail the test as well.
    try {
        root->append(log[i].seat, {choice});
        FAIL() << "an action index out of range was taken";
    } catch (const runtime::error::ArgumentError& error) {
        EXPECT_NE(error.message().find("does not fit"), std::string::npos) << error.message();
    }
}

}  // namespace
