// The online lobby's display: its rows (texts, colours, icons), their taps,
// the lists' scrolling, the chat drawer and the layout, on a back-end node
// signed in to the loopback server; and screenshots at 1024 × 745 and
// 1366 × 768 against tests/tavimore/online/reference.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/HashSet.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/Array.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/display/components/ChatListItemRenderer.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/OnlineChatPlayer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/online/GameListItemRenderer.h"
#include "tavimore/online/OnlineMenuScreenSprite.h"
#include "tavimore/server/support/TestServer.h"

using quandrel::core::Node;
using tavimore::backend::BackendNode;
using tavimore::online::GameListItemRenderer;
using tavimore::online::OnlineMenuScreenSprite;
using namespace server_test_support;

namespace {

// Colours expected of a row's state line: yellow when the move is the player's, blue in the other
// cases the tests check, an unknown state included.
constexpr uint32_t kBlue = 0x87D9F8;
constexpr uint32_t kYellow = 0xF8F700;
constexpr int64_t kNoon = 1767096000000;  // 2025-12-30 12:00 UTC, in ms

// Every atlas and font the build made, at 1x (read once).
std::shared_ptr<engine::assets::AssetStore> builtAssets() {
    // Built by the first call and then shared by the whole run. The texture checks further down
    // compare a row's texture with one asked from here, so rows and expectations have to use this
    // same store.
    static const std::shared_ptr<engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::filesystem::path folder = std::filesystem::path(TAVIMORE_BUILT_ASSETS_DIR) / "1x";
        // A directory iterator promises no order, so the paths are first sorted into two lists;
        // that way every atlas is loaded before the first font, whatever order the folder gives.
        std::vector<std::filesystem::path> atlases, fonts;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".atlas") atlases.push_back(entry.path());
            if (entry.path().extension() == ".font") fonts.push_back(entry.path());
        }
        for (const auto& atlas : atlases) s->loadAtlas(atlas.string());
        for (const auto& font : fonts) s->loadFont(font.string());
        return s;
    }();
    return store;
}

// Makes a new text service on each call, holding just the two English bundles the lobby needs
// here. The expected strings in the tests are the en_US ones.
std::shared_ptr<tavimore::locale::LocaleService> texts() {
    auto t = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    t->loadBundle("en_US", "menu");
    t->loadBundle("en_US", "game_options");
    return t;
}

// Turns a value into a JSON string, with the key as the name it is written under. The challenge
// record needs this because its flags and player profiles travel as strings inside the record, not
// as nested objects.
std::string json(const runtime::Value& value, const char* key) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, key);
    return output.saveToJSONString();
}

// One seat of a challenge's "playerData".
struct Seat {
    std::string color;  // "First" …
    std::string playerId;
    std::string species;  // full name
};

// A short description of a challenge, from which record() builds the nested value that a row
// reads. The defaults give a public, running game for two with a timer of one day, so a test sets
// only the fields it is about.
struct Challenge {
    std::string id = "c1";
    std::string state = "RUNNING";
    bool isPublic = true;
    int seats = 2;
    // Independent of playerData: this counts the players who joined, while playerData lists those
    // whose seat is set up. A game with accepted = 3 and two entries in playerData has one player
    // still choosing.
    int accepted = 2;
    std::vector<Seat> playerData;
    std::string currentPlayer;  // empty: none
    // In seconds, so 86400 is one day. Zero is a real value and is written to the record; the
    // options test relies on that.
    int turnTimer = 86400;      // negative: none
    std::vector<std::shared_ptr<tavimore::model::GameOption>> flags;
    int64_t createdTime = kNoon;  // negative: none
    std::string outcomeOf;        // a colour with an outcome, or empty

    // Builds a fresh record on each call, so a test may change the fields and call it again.
    // Optional values are left out altogether when unset, rather than written as null or zero, and
    // that is how the rows' fallbacks get exercised.
    runtime::Value record() const {
        auto script = std::make_shared<runtime::PlainObject>();
        script->set("playerCount", runtime::Value(static_cast<double>(seats)));
        if (!currentPlayer.empty()) script->set("currentPlayer", runtime::Value(currentPlayer));
        if (turnTimer >= 0) script->set("turnTimer", runtime::Value(static_cast<double>(turnTimer)));
        if (createdTime >= 0) script->set("createdTime", runtime::Value(static_cast<double>(createdTime)));
        // The set is written even when there are no flags, so "flags" is present in each record.
        auto set = orvik::collection::HashSet::create();
        for (const auto& flag : flags) set->add(runtime::Value(flag));
        script->set("flags", runtime::Value(json(runtime::Value(set), "flags")));
        auto data = std::make_shared<runtime::PlainObject>();
        // Entries go in by the order of the vector, and the options test expects the species
        // symbols in that same order, so the order of playerData matters here.
        for (const Seat& seat : playerData) {
            auto profile = std::make_shared<runtime::PlainObject>();
            profile->set("name", runtime::Value(seat.playerId));
            profile->set("species", runtime::Value(seat.species));
            auto entry = std::make_shared<runtime::PlainObject>();
            // The player's id also serves as the profile's name, and the seat's colour is the key
            // of the entry; currentPlayer and outcomeOf name a seat by the same colour.
            entry->set("playerId", runtime::Value(seat.playerId));
            entry->set("profile", runtime::Value(json(runtime::Value(profile), "playerData")));
            data->set(seat.color, runtime::Value(entry));
        }
        script->set("playerData", runtime::Value(data));
        // Lets a game hold a result for one seat while its state is still RUNNING, the case of the
        // game "won" below.
        if (!outcomeOf.empty()) {
            auto outcomes = std::make_shared<runtime::PlainObject>();
            outcomes->set(outcomeOf, runtime::Value(12.0));
            script->set("outcomes", runtime::Value(outcomes));
        }
        auto record = std::make_shared<runtime::PlainObject>();
        record->set("challengeId", runtime::Value(id));
        record->set("shortCode", runtime::Value(isPublic ? BackendNode::publicChallengeShortCode
                                                         : BackendNode::privateChallengeShortCode));
        record->set("state", runtime::Value(state));
        auto acceptedList = std::make_shared<runtime::Array>();
        // The ids p0, p1 and so on match no playerId in playerData. Only the length of this list
        // matters to the tests: with 6 seats and 2 entries a row waits for 4 more players.
        for (int i = 0; i < accepted; ++i) {
            auto player = std::make_shared<runtime::PlainObject>();
            player->set("id", runtime::Value("p" + std::to_string(i)));
            acceptedList->push(runtime::Value(player));
        }
        record->set("accepted", runtime::Value(acceptedList));
        record->set("scriptData", runtime::Value(script));
        return runtime::Value(record);
    }
};

// A back-end node signed in to a loopback server, shared by the suite.
struct SignedIn {
    // Members are destroyed in reverse order, so the back-end node and the scene go first, then
    // the server, and the two folders last. Keep the folders and the server declared above the
    // node that uses them.
    TempFolder storage;
    TempFolder keys;
    TestServer server;
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<BackendNode> backend;

    // Starts the server, puts the node in a running scene, registers an account and then waits for
    // the answer. It does not report a failure itself: after the time limit it simply returns, and
    // SetUp checks the outcome.
    SignedIn() {
        server.start();
        scene = Node::create<quandrel::core::SceneNode>();
        scene->start();
        tavimore::backend::BackendSettings settings;
        settings.endpoint = server.endpoint();
        settings.apiSecret = server.secret();
        settings.certificateFile = server.certificate();
        // The server's address, secret and certificate are read only after start() above, and the
        // node gets them at its creation.
        backend = Node::create<BackendNode>(settings, tavimore::StorageFolder(storage.path), keys.path / "keys");
        scene->addNode(backend);
        backend->registerWithLoginAndPassword("anna", "long enough", "Anna");
        // The steady clock is used for the limit because changes of the system time do not move
        // it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        auto queue = quandrel::concurrency::NoticeQueue::current();
        while (!backend->authenticated() && std::chrono::steady_clock::now() < end) {
            // The reply arrives asynchronously, so the loop itself has to keep things moving: it
            // waits up to 5 ms for notices, delivers them on this thread and polls the client,
            // until the node is signed in or 15 seconds have passed.
            queue->waitFor(std::chrono::milliseconds(5));
            queue->deliver();
            backend->client().poll();
        }
    }
    // Empties the scene while the server and the folders still exist, since members are destroyed
    // only after this body. Removing a node shortens the list, so it takes index 0 each time until
    // none is left.
    ~SignedIn() {
        while (scene->nodeCount() > 0) scene->getNodeAt(0)->removeFromParent();
    }
    // Dereferences the player id, so it may be called only once the sign-in has succeeded.
    const std::string& me() const { return *backend->playerId(); }
};

// Signs in once per test suite instead of once per test, since that takes a server and a
// registration. The tests share the node and its account, so a test must not sign out or otherwise
// change them for the next one.
class OnlineLobbyDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Row titles and chat times are formatted in local time. Setting the zone, and calling
        // tzset() so the C library takes it up, makes kNoon read as 12:00 PM on every machine and
        // keeps the screenshots the same.
        setenv("TZ", "UTC", 1);
        tzset();
        signedIn = std::make_unique<SignedIn>();
    }
    static void TearDownTestSuite() { signedIn.reset(); }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to read a
    // player id that is not there.
    void SetUp() override { ASSERT_TRUE(signedIn->backend->authenticated()) << "no sign-in on the loopback server"; }

    // Makes a single row outside of any list, at a fixed width of 400. The flag says whether the
    // row gets an X to leave the game, as those of YOUR GAMES do.
    std::shared_ptr<GameListItemRenderer> row(bool cancelable, const Challenge& challenge) {
        auto r = std::make_shared<GameListItemRenderer>(cancelable, builtAssets(), texts(), signedIn->backend);
        r->setRowWidth(400);
        r->setData(challenge.record());
        return r;
    }
    static std::string me() { return signedIn->me(); }

    static std::unique_ptr<SignedIn> signedIn;
};

std::unique_ptr<SignedIn> OnlineLobbyDisplay::signedIn;

// The games of YOUR GAMES in the lobby's order: finished, running (the
// player's turn first), gathering; private before public within each.
std::vector<Challenge> yourGames(const std::string& me) {
    // Tests pick games from this list by position, for instance 2 for "mine" and 7 for "many", and
    // one compares the whole list with a table of the same length. Later games start as copies of
    // earlier ones, so a change to "mine" also reaches "nocurrent" and "theirs".
    std::vector<Challenge> games;
    Challenge finished;
    finished.id = "finished";
    finished.state = "COMPLETE";
    finished.isPublic = false;
    finished.playerData = {{"First", me, "terran_republic"}, {"Second", "bo", "duduz"}};
    games.push_back(finished);
    Challenge won = finished;  // running, but the player already has a result
    won.id = "won";
    won.state = "RUNNING";
    won.isPublic = true;
    won.outcomeOf = "First";
    // It is the other seat's move, yet the row has to say that the game is finished: the result
    // recorded for the player's own seat takes precedence over the turn.
    won.currentPlayer = "Second";
    games.push_back(won);
    Challenge mine;
    mine.id = "mine";
    mine.state = "RUNNING";
    mine.isPublic = false;
    mine.seats = 3;
    mine.accepted = 3;
    mine.playerData = {{"First", "bo", "vedeviz"}, {"Second", me, "rerudo"}, {"Third", "cy", "zadur"}};
    // The seat to move is named by its colour; "Second" is the signed-in player's seat here, which
    // makes it the player's turn.
    mine.currentPlayer = "Second";
    mine.flags = {tavimore::model::GameOption::AutoCombat()};
    games.push_back(mine);
    Challenge noCurrent = mine;  // no seat to move: counts as the player's
    noCurrent.id = "nocurrent";
    noCurrent.isPublic = true;
    noCurrent.currentPlayer = "";
    games.push_back(noCurrent);
    Challenge theirs = mine;
    theirs.id = "theirs";
    theirs.currentPlayer = "Third";
    // 7200 seconds are two whole hours, which covers the hour form of the options line; the other
    // games of this list show days.
    theirs.turnTimer = 7200;
    theirs.flags = {tavimore::model::GameOption::AutoCombat(), tavimore::model::GameOption::NoPlasmaMissiles()};
    games.push_back(theirs);
    Challenge ready;  // every seat accepted, not all set up
    ready.id = "ready";
    ready.state = "ISSUED";
    ready.isPublic = false;
    ready.seats = 2;
    ready.accepted = 2;
    // Two players accepted but only one seat is set up, so nobody is missing and the row still
    // cannot say that the game runs.
    ready.playerData = {{"First", me, "zidevarad"}};
    ready.turnTimer = -1;
    games.push_back(ready);
    Challenge one = ready;
    one.id = "one";
    one.isPublic = true;
    one.seats = 4;
    // 4 seats less 3 accepted leaves 1, the singular form of the waiting text; "many" below, with
    // 6 less 2, covers the plural.
    one.accepted = 3;
    one.playerData = {{"First", me, "dazero"}, {"Second", "bo", "terran_union"}};
    games.push_back(one);
    Challenge many = one;
    many.id = "many";
    many.seats = 6;
    many.accepted = 2;
    // The colours leave gaps on purpose of the symbol check: Third and Fifth are expected in
    // symbol places 0 and 1, not in places 2 and 4.
    many.playerData = {{"Third", me, "duduz"}, {"Fifth", "bo", "zadur"}};
    games.push_back(many);
    return games;
}

// Seven open games that differ by fixed arithmetic on their index, never by chance, so lists and
// screenshots come out the same on each run. The first two are private and the other five public.
std::vector<Challenge> onlineGames() {
    std::vector<Challenge> games;
    const char* species[] = {"terran_directorate", "duduz", "vedeviz", "rerudo", "zidevarad"};
    const char* colors[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    for (int i = 0; i < 7; ++i) {
        Challenge c;
        c.id = "open" + std::to_string(i);
        c.state = "ISSUED";
        c.isPublic = i >= 2;
        c.seats = 2 + i % 5;
        // Keeps at least one seat free. For i = 4 there are 6 seats and 2 players; for i = 5 there
        // are 2 seats while 1 + 5 % 3 gives 3, so the count falls back to 2 - 1 = 1.
        c.accepted = 1 + i % 3 < c.seats ? 1 + i % 3 : c.seats - 1;
        // At most three players accept, so the colour index stays below 3; the species index wraps
        // at five. Every accepted player is set up in these games.
        for (int s = 0; s < c.accepted; ++s) c.playerData.push_back({colors[s], "other" + std::to_string(s), species[(i + s) % 5]});
        // Even games count in days and odd ones in hours: i = 2 gives 3 days, i = 3 gives 7 hours.
        c.turnTimer = i % 2 == 0 ? 86400 * (1 + i % 3) : 3600 * (4 + i);
        // Within seven games no index meets both conditions: 1 and 4 get auto-combat, 3 gets the
        // missile rule, and the rest have no flags.
        if (i % 3 == 1) c.flags = {tavimore::model::GameOption::AutoCombat()};
        if (i % 4 == 3) c.flags.push_back(tavimore::model::GameOption::NoPlasmaMissiles());
        // Each game is 90 minutes older than the one before it; the last, i = 6, dates from nine
        // hours before noon, 03:00.
        c.createdTime = kNoon - static_cast<int64_t>(i) * 5400000;
        games.push_back(c);
    }
    return games;
}

std::vector<runtime::Value> records(const std::vector<Challenge>& games) {
    std::vector<runtime::Value> out;
    for (const auto& game : games) out.push_back(game.record());
    return out;
}

}  // namespace

TEST_F(OnlineLobbyDisplay, RowsShowTheStateLineOfTheirChallengeInItsColour) {
    struct Expected {
        const char* id;
        const char* state;
        uint32_t color;
    };
    // One line per game of yourGames(), in the same order; the loop checks the ids too, so a
    // shifted table shows up as such and not as a wrong text.
    const Expected expected[] = {
        {"finished", "Game finished, check the score.", kBlue},
        {"won", "Game finished, check the score.", kBlue},
        {"mine", "It's your turn!", kYellow},
        {"nocurrent", "It's your turn!", kYellow},
        {"theirs", "Waiting for an opponent's move...", kBlue},
        {"ready", "Not all players are ready.", kBlue},
        {"one", "Waiting for 1 more player...", kBlue},
        {"many", "Waiting for 4 more players...", kBlue},
    };
    std::vector<std::string> traces;
    // Collects what the rows trace while they take their data; setSink hands back the sink that
    // was there before.
    auto previous = runtime::Trace::setSink([&](std::string_view line) { traces.emplace_back(line); });
    const auto games = yourGames(me());
    ASSERT_EQ(games.size(), std::size(expected));
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(games[i].id);
        EXPECT_EQ(games[i].id, expected[i].id);
        auto r = row(true, games[i]);
        EXPECT_EQ(r->stateField()->text(), expected[i].state);
        EXPECT_EQ(r->stateField()->color(), expected[i].color);
        // A row of YOUR GAMES may always be left.
        EXPECT_TRUE(r->cancelButton()->isEnabled());
    }
    runtime::Trace::setSink(previous);
    // Exactly one line is expected. The finished and the gathering games have no current player
    // either, but that is normal for them; only a running game without one is worth a trace.
    EXPECT_EQ(traces, std::vector<std::string>{"currentPlayer is null nocurrent"});
}

TEST_F(OnlineLobbyDisplay, AStateItDoesNotKnowShowsNoLineAndIsTraced) {
    Challenge odd;
    odd.state = "EXPIRED";
    std::vector<std::string> traces;
    auto previous = runtime::Trace::setSink([&](std::string_view line) { traces.emplace_back(line); });
    auto r = row(false, odd);
    // The sink writes to the local vector, so the earlier sink is put back before the vector goes
    // out of scope.
    runtime::Trace::setSink(previous);
    EXPECT_EQ(r->stateField()->text(), "");
    EXPECT_EQ(r->stateField()->color(), kBlue);
    EXPECT_EQ(traces, std::vector<std::string>{"unhandled state: EXPIRED"});
}

TEST_F(OnlineLobbyDisplay, OptionsLineTitleAndIcons) {
    const auto games = yourGames(me());
    struct Case {
        size_t game;
        const char* options;
        const char* title;
    };
    // The first number is a position in yourGames().
    const Case cases[] = {
        {0, "1 day / move", "Private (12/30/25, 12:00 PM)"},
        {1, "1 day / move", "Public (12/30/25, 12:00 PM)"},
        {2, "1 day / move, auto-combat", "Private (12/30/25, 12:00 PM)"},
        {4, "2 hour / move, auto-combat, no plasma missiles", "Private (12/30/25, 12:00 PM)"},
        {5, "3 days / move", "Private (12/30/25, 12:00 PM)"},  // no timer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        auto r = row(true, games[c.game]);
        EXPECT_EQ(r->optionsField()->text(), c.options);
        // Only the part up to and including the bracket comes from the table, such as "Private (";
        // the date is made by the formatter from kNoon. The check therefore covers the instant and
        // the wording around it, and the date in the table is there for the reader.
        EXPECT_EQ(r->titleField()->text(),
                  std::string(c.title).substr(0, std::string(c.title).find('(') + 1) +
                      tavimore::display::components::ChatListItemRenderer::formatShortDateTime(
                          std::chrono::system_clock::time_point(std::chrono::milliseconds(kNoon))) +
                      ")");
    }
    // A negative timer shows three days as well.
    Challenge negative = games[0];
    negative.turnTimer = -1;
    EXPECT_EQ(row(true, negative)->optionsField()->text(), "3 days / move");
    // Under an hour, which no text counts, shows as one hour.
    for (int seconds : {0, 600, 3599}) {
        // 3599 / 3600 gives no whole hour, so without a lower limit these timers would read as
        // zero hours.
        Challenge shortTimer = games[0];
        shortTimer.turnTimer = seconds;
        EXPECT_EQ(row(true, shortTimer)->optionsField()->text(), "1 hour / move") << seconds;
    }

    // Six seats, two accepted: six slots, the two rightmost full; symbols for
    // the accepted players whose seat is set up, in the order of "playerData".
    auto r = row(true, games[7]);
    // The row sits in no list and no frame is run, so pending layout has to be applied by hand
    // before the positions of its slots are read.
    r->validate();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(r->seatSlots()[i]->visible()) << i;
        EXPECT_EQ(r->seatFull(i), i < 2) << i;
        EXPECT_EQ(r->speciesSymbols()[i]->visible(), i < 2) << i;
    }
    // Slots are numbered from the right: slot 0 lies to the right of slot 1, so the full ones
    // gather at the right edge.
    EXPECT_GT(r->seatSlots()[0]->x(), r->seatSlots()[1]->x());
    EXPECT_EQ(r->speciesSymbols()[0]->texture(), builtAssets()->texture("ui/menu/online/symbols/duduz"));
    EXPECT_EQ(r->speciesSymbols()[1]->texture(), builtAssets()->texture("ui/menu/online/symbols/zadur"));
    // Four seats, three accepted, two set up (a human variant shows the terran symbol).
    r = row(true, games[6]);
    // Symbols follow the seats that are set up, not the players who accepted: three have joined
    // here, but only two symbols show.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r->seatSlots()[i]->visible(), i < 4) << i;
        EXPECT_EQ(r->speciesSymbols()[i]->visible(), i < 2) << i;
    }
    EXPECT_EQ(r->speciesSymbols()[1]->texture(), builtAssets()->texture("ui/menu/online/symbols/terran"));
}

// The time shown has minutes, and the minute may turn while the row is being made. The clock is
// read before and after, and either text is accepted.
TEST_F(OnlineLobbyDisplay, AChallengeWithoutCreationTimeShowsTheCurrentTime) {
    Challenge c;
    c.createdTime = -1;
    const auto before = tavimore::display::components::ChatListItemRenderer::formatShortDateTime(
        std::chrono::system_clock::now());
    auto r = row(false, c);
    const auto after = tavimore::display::components::ChatListItemRenderer::formatShortDateTime(
        std::chrono::system_clock::now());
    EXPECT_TRUE(r->titleField()->text() == "Public (" + before + ")" ||
                r->titleField()->text() == "Public (" + after + ")")
        << r->titleField()->text();
}

// The row is filled first and emptied afterwards, as happens when a list reuses it, so this checks
// that the old content is cleared and not merely that a new row starts blank.
TEST_F(OnlineLobbyDisplay, AnEmptyRowShowsNothingAndItsXIsDisabled) {
    auto r = row(true, yourGames(me())[2]);
    r->setData(runtime::Value());
    EXPECT_EQ(r->titleField()->text(), "");
    EXPECT_EQ(r->stateField()->text(), "");
    EXPECT_FALSE(r->cancelButton()->isEnabled());
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(r->seatSlots()[i]->visible());
        EXPECT_FALSE(r->speciesSymbols()[i]->visible());
    }
    // A row made without the cancel flag has no X at all, rather than a disabled one.
    EXPECT_EQ(row(false, yourGames(me())[2])->cancelButton(), nullptr);
}

TEST_F(OnlineLobbyDisplay, NeedsItsBackEndNode) {
    EXPECT_ERROR(GameListItemRenderer(true, builtAssets(), texts(), nullptr), runtime::error::ArgumentError,
                 "back-end node must not be null");
    // The last argument is null in the scenes below as well and is accepted there, so the error
    // concerns the node alone.
    EXPECT_ERROR(OnlineMenuScreenSprite(1, builtAssets(), texts(), nullptr, nullptr), runtime::error::ArgumentError,
                 "back-end node must not be null");
}

namespace {

// The sprite on an engine of the in-memory platform, fitted to its stage;
// touches are played through the platform and taken at the next frame.
struct LobbyScene {
    std::shared_ptr<engine::platform::MemoryPlatform> platform;
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<OnlineMenuScreenSprite> sprite;
    // The sprite's animations run on this clock, which a test advances itself, apart from frame().
    // A slide can thus be stopped halfway and looked at.
    engine::animation::AnimationClock clock;
    std::vector<std::pair<std::string, std::string>> heard;  // event, challenge id

    LobbyScene(const std::shared_ptr<BackendNode>& backend, int w = 1024, int h = 745)
        : platform(std::make_shared<engine::platform::MemoryPlatform>(w, h)) {
        // These tests read the display objects and not the drawing calls, so the renderer need not
        // keep a record of them.
        platform->recordingRenderer().setRecording(false);
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        sprite = std::make_shared<OnlineMenuScreenSprite>(1, builtAssets(), texts(), backend, nullptr);
        sprite->setAnimationClock(clock);
        root->addChild(sprite);
        sprite->scaleToFit(w, h);
        for (const char* type : {OnlineMenuScreenSprite::AVAILABLE_GAME_TRIGGERED_EVENT,
                                 OnlineMenuScreenSprite::PLAYER_GAME_TRIGGERED_EVENT,
                                 OnlineMenuScreenSprite::PLAYER_GAME_CANCELED_EVENT}) {
            // The listener keeps a pointer to this scene, so a LobbyScene must stay where it was
            // made and not be copied or moved.
            sprite->addNoticeListener(type, [this, type](engine::notice::Notice& notice) {
                auto* n = dynamic_cast<GameListItemRenderer::ChallengeNotice*>(&notice);
                // A notice of another class is noted as "?", so the comparison in the test fails
                // with a readable list instead of crashing here.
                heard.emplace_back(type, n ? n->challenge.as<runtime::PlainObject>()->get("challengeId").toString()
                                           : "?");
            });
        }
        // One frame up front, so that a test starts from a lobby that has been laid out.
        frame();
    }
    void frame(double dt = 0.05) { platform->advanceFrame(dt); }
    // Takes a point on the stage, not in a row; use at() to convert. Press and release each get a
    // frame, so the engine sees them as two separate steps.
    void tap(const runtime::geom::Point& p) {
        platform->pointerDown(0, p.x, p.y);
        frame();
        platform->pointerUp(0, p.x, p.y);
        frame();
    }
    // A point of a row's own space on the stage.
    runtime::geom::Point at(const engine::displaylist::DisplayObject& object, double x, double y) {
        return object.localToGlobal(runtime::geom::Point(x, y));
    }
    // Validates first so that the active rows match the current items and scroll position. The
    // index is that of the item, and only rows on screen can be fetched. Fetch a row again after
    // scrolling or a new layout instead of keeping the reference.
    GameListItemRenderer& rowOf(engine::ui::ListView& list, int32_t index) {
        list.validate();
        return dynamic_cast<GameListItemRenderer&>(*list.activeRows().at(index)->display());
    }
};

}  // namespace

TEST_F(OnlineLobbyDisplay, ListsShowTheRowsInTheOrderGivenAndTheirTapsBecomeTheLobbysEvents) {
    LobbyScene scene(signedIn->backend);
    auto& all = *scene.sprite->allGamesList();
    auto& mine = *scene.sprite->playerGamesList();
    const auto games = yourGames(me());
    all.setItems(records(onlineGames()));
    mine.setItems(records(games));
    scene.frame();
    for (int32_t i = 0; i < 3; ++i) {
        auto& r = scene.rowOf(mine, i);
        EXPECT_EQ(r.data().as<runtime::PlainObject>()->get("challengeId").toString(), games[i].id);
        EXPECT_TRUE(r.cancelable());
        EXPECT_FALSE(scene.rowOf(all, i).cancelable());
        // Each row adds its height and one gap, so row 0 starts at 0 and row 2 at twice the step.
        EXPECT_DOUBLE_EQ(r.y(), i * (GameListItemRenderer::ROW_HEIGHT + GameListItemRenderer::ROW_GAP));
    }
    // The point (150, 30) lies on the row but away from its X. The taps change between the lists,
    // so the events also prove which list a tap was credited to.
    scene.tap(scene.at(scene.rowOf(mine, 1), 150, 30));
    scene.tap(scene.at(scene.rowOf(all, 2), 150, 30));
    // The X leaves the game and never opens it.
    auto& third = scene.rowOf(mine, 2);
    // Aims inside the X. The expected list holds a single cancel event for "mine"; a triggered
    // event beside it would make the comparison fail.
    scene.tap(scene.at(third, third.cancelButton()->x() + 14, third.cancelButton()->y() + 14));
    using E = OnlineMenuScreenSprite;
    EXPECT_EQ(scene.heard, (std::vector<std::pair<std::string, std::string>>{
                               {E::PLAYER_GAME_TRIGGERED_EVENT, "won"},
                               {E::AVAILABLE_GAME_TRIGGERED_EVENT, "open2"},
                               {E::PLAYER_GAME_CANCELED_EVENT, "mine"},
                           }));
    // Rows on screen follow their list's width when the lobby is laid out anew.
    EXPECT_DOUBLE_EQ(scene.rowOf(mine, 0).rowWidth(), mine.boxWidth());
    // Remembered so that the test can tell that the list really grew; otherwise equal widths could
    // mean that nothing was laid out anew.
    const double before = mine.boxWidth();
    scene.sprite->scaleToFit(1366, 768);
    scene.frame();
    EXPECT_GT(mine.boxWidth(), before);
    EXPECT_DOUBLE_EQ(scene.rowOf(mine, 0).rowWidth(), mine.boxWidth());
}

TEST_F(OnlineLobbyDisplay, ListsScrollAndADragIsNoTap) {
    LobbyScene scene(signedIn->backend);
    auto& all = *scene.sprite->allGamesList();
    // Three rounds of the seven games make 21 rows, more than fit. The suffix keeps the ids
    // distinct, so the id heard at the end names exactly one row: position 10 is "open3_1".
    std::vector<Challenge> many;
    for (int i = 0; i < 3; ++i) {
        for (auto c : onlineGames()) {
            c.id += "_" + std::to_string(i);
            many.push_back(c);
        }
    }
    all.setItems(records(many));
    scene.frame();
    const double step = GameListItemRenderer::ROW_HEIGHT + GameListItemRenderer::ROW_GAP;
    // The content counts a full step per row, the gap after the last one included; what exceeds
    // the box can be scrolled.
    EXPECT_DOUBLE_EQ(all.maxVerticalScrollPosition(), many.size() * step - all.boxHeight());
    all.validate();
    // Rows are made only for what shows.
    EXPECT_LT(all.activeRows().size(), 8u);
    // A drag over the rows scrolls the list and opens nothing.
    const auto start = scene.at(scene.rowOf(all, 3), 150, 30);
    scene.platform->pointerDown(0, start.x, start.y);
    scene.frame();
    // Six moves of 20 upwards, each with its own frame, make 120 in all. The list must follow by
    // the full distance, including the first stretch that tells a drag from a tap, and still be
    // there a frame after the release.
    for (int i = 1; i <= 6; ++i) {
        scene.platform->pointerMove(0, start.x, start.y - 20 * i);
        scene.frame();
    }
    scene.platform->pointerUp(0, start.x, start.y - 120);
    scene.frame();
    EXPECT_NEAR(all.verticalScrollPosition(), 120, 1e-9);
    EXPECT_TRUE(scene.heard.empty());
    // Scrolled, a tap opens the row under it.
    all.setVerticalScrollPosition(10 * step);
    scene.frame();
    EXPECT_EQ(all.activeRows().begin()->first, 10);
    scene.tap(scene.at(scene.rowOf(all, 10), 150, 30));
    ASSERT_EQ(scene.heard.size(), 1u);
    EXPECT_EQ(scene.heard[0].second, many[10].id);
}

TEST_F(OnlineLobbyDisplay, TheChatTabOpensAndShutsTheDrawerAndIsIgnoredWhileItSlides) {
    LobbyScene scene(signedIn->backend);
    auto& chat = *scene.sprite->chatDisplay();
    EXPECT_EQ(chat.visibility(), 0);
    EXPECT_FALSE(chat.inGameChat());
    // Shut, only its top 80 units stay in view at the bottom.
    EXPECT_NEAR(chat.getBounds(scene.sprite.get()).y, 745 - 80, 1e-9);
    scene.sprite->onChatButtonTriggered();
    // Stops partway through the slide, so that the next press comes while the drawer is moving.
    scene.clock.advanceTime(0.1);
    const double sliding = chat.visibility();
    EXPECT_GT(sliding, 0);
    EXPECT_LT(sliding, 1);
    scene.sprite->onChatButtonTriggered();  // while sliding: nothing
    // Together with the 0.1 above this makes 0.35 seconds, by which the slide is over. Had the
    // second press counted, the drawer would not stand fully open now.
    scene.clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(chat.visibility(), 1);
    // Open, it reaches from 110 below the top to the bottom, over both lists.
    const auto open = chat.getBounds(scene.sprite.get());
    EXPECT_NEAR(open.y, 110, 1e-9);
    EXPECT_NEAR(open.y + open.height, 745, 1e-9);
    // The tab itself, tapped, shuts it again.
    const auto tab = chat.chatButton()->getBounds(scene.root.get());
    scene.tap(runtime::geom::Point(tab.x + tab.width / 2, tab.y + tab.height / 2));
    scene.clock.advanceTime(0.35);
    EXPECT_DOUBLE_EQ(chat.visibility(), 0);
}

TEST_F(OnlineLobbyDisplay, LayoutAtBothSizesKeepsThePartsApart) {
    for (const auto& [w, h] : {std::pair{1024, 745}, std::pair{1366, 768}}) {
        SCOPED_TRACE(w);
        LobbyScene scene(signedIn->backend, w, h);
        auto& s = *scene.sprite;
        // The checks below use the sprite's own units, not screen pixels, so the same formulas
        // hold at both sizes.
        const double iw = s.internalWidth();
        const double ih = s.internalHeight();
        const auto left = s.allGamesPanel()->getBounds(&s);
        const auto right = s.playerGamesPanel()->getBounds(&s);
        EXPECT_NEAR(s.allGamesPanel()->x(), 40, 1e-9);
        // Half the width plus half of the gap between the panels: an internal width of 1024 gives
        // 512 + 15 = 527.
        EXPECT_NEAR(s.playerGamesPanel()->x(), std::floor(iw / 2 + 15), 1e-9);
        EXPECT_LT(left.x + left.width, right.x);
        EXPECT_NEAR(s.allGamesPanel()->y(), 130, 1e-9);
        // The panels go behind everything.
        EXPECT_EQ(s.getChildIndex(s.allGamesPanel().get()), 0);
        EXPECT_EQ(s.getChildIndex(s.playerGamesPanel().get()), 1);
        EXPECT_NEAR(s.logoutButton()->x(), 40, 1e-9);
        // The button's right edge keeps the same margin of 40 as the left side; at a width of 1024
        // its x is 804.
        EXPECT_NEAR(s.createGameButton()->x() + 180, iw - 40, 1e-9);
        // Its centre lies on the middle of the lobby, with one unit allowed for rounding.
        EXPECT_NEAR(s.refreshButton()->x() + 90, std::floor(iw / 2), 1);
        const auto back = s.logoutButton()->getBounds(&s);
        const auto refresh = s.refreshButton()->getBounds(&s);
        const auto create = s.createGameButton()->getBounds(&s);
        EXPECT_LT(back.x + back.width, refresh.x);
        EXPECT_LT(refresh.x + refresh.width, create.x);
        EXPECT_LT(back.y + back.height, left.y);
        for (const auto* list : {s.allGamesList().get(), s.playerGamesList().get()}) {
            const auto b = list->getBounds(&s);
            // Picks the panel that belongs to the list by comparing pointers; each list has to
            // stay within its own panel.
            const auto& panel = list == s.allGamesList().get() ? left : right;
            EXPECT_GE(b.x, panel.x);
            EXPECT_LE(b.x + b.width, panel.x + panel.width);
            EXPECT_GT(b.y, panel.y);
            EXPECT_LT(b.y + b.height, panel.y + panel.height);
            // The shut drawer leaves the lists in view.
            EXPECT_LT(b.y + b.height, ih - 80);
            // Rounded down twice: a width of 1024 gives 512 - 55 = 457 for the panel, and 85 % of
            // that is 388.45, so 388 for the list.
            EXPECT_DOUBLE_EQ(list->boxWidth(), std::floor(std::floor(iw / 2 - 55) * 0.85));
        }
    }
}

namespace {

struct Size {
    int32_t width;
    int32_t height;
};

// Takes over the sign-in and the UTC setting from the base fixture. GoogleTest runs the suite
// set-up for each suite, so this one signs in anew, once for both sizes.
class OnlineLobbyScreenshot : public OnlineLobbyDisplay, public ::testing::WithParamInterface<Size> {};

}  // namespace

// Look at tests/tavimore/online/reference/online_lobby_*.png.
TEST_P(OnlineLobbyScreenshot, ALobbyWithGamesInBothLists) {
    const Size size = GetParam();
    enginetest::PixelScene scene(size.width, size.height, 0x0B1021);
    // Where no picture can be drawn the test is skipped with the reason, and not counted as
    // failed.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto sprite = std::make_shared<OnlineMenuScreenSprite>(1, builtAssets(), texts(), signedIn->backend, nullptr);
    scene.root->addChild(sprite);
    sprite->scaleToFit(size.width, size.height);
    sprite->allGamesList()->setItems(records(onlineGames()));
    // The widest row too: six seats, private, with its X.
    auto games = yourGames(me());
    // Changes the game "won". With six seats, all set up, the row shows as many slots and symbols
    // as it can hold, next to its title and the X.
    games[1].isPublic = false;
    games[1].seats = 6;
    games[1].accepted = 6;
    games[1].playerData = {{"First", me(), "terran_republic"}, {"Second", "bo", "duduz"}, {"Third", "cy", "vedeviz"},
                           {"Fourth", "di", "rerudo"},         {"Fifth", "ed", "zadur"},  {"Sixth", "fa", "dazero"}};
    sprite->playerGamesList()->setItems(records(games));
    sprite->refreshButton()->setEnabled(false);
    auto& chat = *sprite->chatDisplay();
    // The number and the list of players are set separately, so keep them in agreement.
    chat.setPlayerCount(3);
    chat.setPlayerData({std::make_shared<tavimore::display::components::OnlineChatPlayer>("Anna"),
                        std::make_shared<tavimore::display::components::OnlineChatPlayer>("Bo"),
                        std::make_shared<tavimore::display::components::OnlineChatPlayer>("Cy")});
    // A fixed time instead of the present one, as the message's time is part of the picture.
    chat.addChatMessage("Who is up for a six-player game?", std::chrono::system_clock::time_point(
                                                               std::chrono::milliseconds(kNoon)),
                        "Bo");
    const std::string suffix = std::to_string(size.width) + "x" + std::to_string(size.height);
    EXPECT_TRUE(
        enginetest::matchesReference(scene.capture(), "online_lobby_" + suffix, 12, 400, "tavimore/online/reference"));
    // The drawer open, over both lists.
    chat.setVisibility(1);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "online_lobby_chat_open_" + suffix, 12, 400,
                                             "tavimore/online/reference"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OnlineLobbyScreenshot, ::testing::Values(Size{1024, 745}, Size{1366, 768}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in this part
                             // of a name and wants it unique, hence "1024x745" with a plain x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
