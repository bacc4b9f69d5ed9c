/*
 * Checks which species a player may still choose once others hold some, and who has to move when
 * an alien is picked. The first tests feed hand-built lists of holders to the choice functions and
 * compare the offer with one derived from the full species list, so order counts as well as
 * content. The last test gets its holders from a real record: two accounts register on a loopback
 * server, one takes a seat, and the record is read from both sides. Nothing arrives there unless
 * the notice queue is pumped, so an answer is waited for before the next step uses it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/PlainObject.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/model/Species.h"
#include "tavimore/online/screens/OnlineSpeciesChoice.h"
#include "tavimore/server/support/TestServer.h"

namespace {

using tavimore::model::Species;
using tavimore::online::screens::OnlineSpeciesChoice;
using Taken = OnlineSpeciesChoice::Taken;

// Compares by full name so that a failed expectation prints readable text. Order is kept, and no
// entry may be null because each one is dereferenced.
std::vector<std::string> names(const std::vector<OnlineSpeciesChoice::SpeciesPtr>& list) {
    std::vector<std::string> out;
    for (const auto& species : list) out.push_back(species->fullName);
    return out;
}

// The expected offer: the full list in its own order without the entries of gone. These are
// matched by pointer, so they must be the shared instances Species hands out. With two entries
// gone, ten of the twelve names remain.
std::vector<std::string> allBut(const std::vector<OnlineSpeciesChoice::SpeciesPtr>& gone) {
    std::vector<std::string> out;
    for (const auto& species : Species::all()) {
        bool left = true;
        for (const auto& g : gone) left = left && g != species;
        if (left) out.push_back(species->fullName);
    }
    return out;
}

TEST(OnlineSpeciesChoice, NothingTakenOffersAllTwelveInOrderAndDisplacesNobody) {
    EXPECT_EQ(names(OnlineSpeciesChoice::available({})), allBut({}));
    // The line above would still agree if both lists shrank together, so the count is pinned as
    // well.
    EXPECT_EQ(OnlineSpeciesChoice::available({}).size(), 12u);
    EXPECT_EQ(OnlineSpeciesChoice::substitute(Species::Duduz(), {}, OnlineSpeciesChoice::available({})), nullptr);
}

TEST(OnlineSpeciesChoice, AnAlienClosesItsColourATerranLeavesTheAlienOnOffer) {
    const auto duduzTerran = Species::Duduz()->correspondingSpecies();
    // An assertion, because everything below rests on this pair being an alien and the Terran of
    // the same colour.
    ASSERT_TRUE(duduzTerran->terran());
    // Duduz held: neither Duduz nor the Terran of its colour.
    const std::vector<Taken> alien{{Species::Duduz(), "Ann"}};
    EXPECT_EQ(names(OnlineSpeciesChoice::available(alien)), allBut({Species::Duduz(), duduzTerran}));
    // That Terran held: Duduz stays on offer and picking it moves the holder
    // to the first Terran species still free.
    const std::vector<Taken> terran{{duduzTerran, "Bob"}};
    const auto offered = OnlineSpeciesChoice::available(terran);
    EXPECT_EQ(names(offered), allBut({duduzTerran}));
    const Taken* moved = OnlineSpeciesChoice::displaced(Species::Duduz(), terran);
    // Null means that nobody has to move, so it is ruled out before the name is read.
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->name, "Bob");
    // Found by walking the offer in order, so the expectation names no particular species.
    OnlineSpeciesChoice::SpeciesPtr firstFree;
    for (const auto& species : offered) {
        if (species->terran()) {
            firstFree = species;
            break;
        }
    }
    EXPECT_EQ(OnlineSpeciesChoice::substitute(Species::Duduz(), terran, offered), firstFree);
    EXPECT_NE(firstFree, duduzTerran);
    // A Terran pick never displaces anyone.
    EXPECT_EQ(OnlineSpeciesChoice::displaced(firstFree, terran), nullptr);
    EXPECT_EQ(OnlineSpeciesChoice::substitute(firstFree, terran, offered), nullptr);
}

TEST(OnlineSpeciesChoice, RowsWithoutASpeciesCloseNothing) {
    const std::vector<Taken> rows{{nullptr, "Cy"}, {nullptr, ""}};
    EXPECT_EQ(names(OnlineSpeciesChoice::available(rows)), allBut({}));
    EXPECT_EQ(OnlineSpeciesChoice::displaced(Species::Zadur(), rows), nullptr);
}

// The rows read from a challenge record of the loopback server: the other
// device's row, never the reader's own.
TEST(OnlineSpeciesChoice, TheOthersOfARecordAreEveryRowButTheReadersOwn) {
    using tavimore::backend::BackendNode;
    using tavimore::backend::BackendResponseEvent;
    server_test_support::TestServer server;
    server.start();
    server_test_support::TempFolder folder;
    auto scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    scene->start();
    // Gives each node its own storage and key folder, "a" and "a-keys" for the first, so the two
    // accounts act like separate devices.
    auto make = [&](const std::string& name) {
        tavimore::backend::BackendSettings settings;
        settings.endpoint = server.endpoint();
        settings.apiSecret = server.secret();
        settings.certificateFile = server.certificate();
        auto node = quandrel::core::Node::create<BackendNode>(
            settings, tavimore::StorageFolder(folder.path / name), folder.path / (name + "-keys"));
        scene->addNode(node);
        return node;
    };
    auto a = make("a");
    auto b = make("b");
    // Both nodes report into this one list, and an entry does not say which node it came from.
    std::vector<std::pair<std::optional<std::string>, tavimore::backend::BackendResponsePtr>> seen;
    struct Watch : runtime::Object {
        std::vector<std::pair<std::optional<std::string>, tavimore::backend::BackendResponsePtr>>* seen = nullptr;
        void on(BackendResponseEvent& e) { seen->emplace_back(e.requestEventKey(), e.response()); }
    } watch;
    watch.seen = &seen;
    for (auto* node : {a.get(), b.get()}) {
        node->addEventListener(BackendResponseEvent::RESPONSE, quandrel::event::Listener::of(&watch, &Watch::on));
    }
    // Returns the latest match, since the loop runs on after a hit, or null if there is none. A
    // key of nullopt finds only answers to requests sent without an event key.
    auto response = [&](const std::optional<std::string>& key, const std::string& kind) {
        tavimore::backend::BackendResponsePtr found;
        for (const auto& [k, r] : seen) {
            if (k == key && r->kind() == kind) found = r;
        }
        return found;
    };
    // Delivers queued notices on this thread and polls both clients until done() holds. After 15
    // seconds it gives up with false, which the surrounding ASSERT_TRUE turns into a failure.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        auto queue = quandrel::concurrency::NoticeQueue::current();
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            queue->waitFor(std::chrono::milliseconds(5));
            queue->deliver();
            a->client().poll();
            b->client().poll();
        }
        return true;
    };
    a->registerWithLoginAndPassword("anna", "long enough", "Anna");
    b->registerWithLoginAndPassword("boris", "long enough", "Boris");
    ASSERT_TRUE(pumpUntil([&] { return a->authenticated() && b->authenticated(); }));
    a->createPublicChallenge(2);
    ASSERT_TRUE(pumpUntil([&] { return response(std::nullopt, "createChallenge") != nullptr; }));
    const std::string id = response(std::nullopt, "createChallenge")->get("challengeInstanceId").toString();
    a->setupPlayer(id, Species::Duduz()->playerColor, "Anna", Species::Duduz()->fullName);
    ASSERT_TRUE(pumpUntil([&] { return response(std::string("setupPlayer"), "logEvent") != nullptr; }));
    b->joinChallenge(id);
    ASSERT_TRUE(pumpUntil([&] { return response(std::nullopt, "joinChallenge") != nullptr; }));
    // Emptied so that the wait below can only be met by an answer that arrives from here on.
    seen.clear();
    b->getChallenge(id);
    ASSERT_TRUE(pumpUntil([&] { return response(std::nullopt, "getChallenge") != nullptr; }));
    const runtime::Value record = response(std::nullopt, "getChallenge")->challenge();
    const auto others = OnlineSpeciesChoice::othersOf(*b, record);
    // Boris has joined but set up no seat, so Anna's row is the only one he can get.
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].species, Species::Duduz());
    EXPECT_EQ(others[0].name, "Anna");
    EXPECT_EQ(names(OnlineSpeciesChoice::available(others)),
              allBut({Species::Duduz(), Species::Duduz()->correspondingSpecies()}));
    // Anna's own row is hers: nothing is taken from her.
    EXPECT_TRUE(OnlineSpeciesChoice::othersOf(*a, record).empty());
    while (scene->nodeCount() > 0) scene->getNodeAt(0)->removeFromParent();
}

}  // namespace
