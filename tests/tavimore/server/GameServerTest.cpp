/*
 * Talks to a running server through real client connections and checks its answers, its refusals
 * and the messages it sends unasked. Each test starts a server of its own; a client connects,
 * signs up or signs in, and only then sends other requests. Refusals come back as ordinary
 * responses whose errors are mostly compared as exact JSON text, while news from other players is
 * collected with waitForMessage. Several tests also search the server's log to show that passwords
 * and tokens are not written there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvik/object/RapidJson.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/support/ChallengeFlow.h"
#include "tavimore/server/support/RecordedGame.h"
#include "tavimore/server/net/SelfSignedCertificate.h"
#include "tavimore/server/support/TestServer.h"

namespace {

namespace wire = tavimore::backend::protocol::wire;
using namespace server_test_support;

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override { server.start(); }

    // Connects but does not sign in. The check is an EXPECT because GoogleTest's ASSERT macros
    // return without a value and cannot stand in a function that returns one; after a failure the
    // unconnected client is still handed back.
    std::unique_ptr<TestClient> client() {
        auto c = std::make_unique<TestClient>(server.endpoint(), server.secret(), server.certificate());
        EXPECT_TRUE(c->connect());
        return c;
    }

    // Returns the whole response, errors included, so the caller has to check it. errorOnSwitch
    // asks the server to refuse when the account belongs to another player than the one signed in.
    WireMessage socialSignIn(TestClient& c, const std::string& kind, const std::string& token,
                             const std::string& secret = "", bool errorOnSwitch = false) {
        WireMessage fields;
        fields.set(wire::SOCIAL, kind).set(wire::SYNC_DISPLAY_NAME, true).set(wire::ERROR_ON_SWITCH, errorOnSwitch);
        // The kind decides which field carries the token: the signature for GC, the session ticket
        // for ST and the access token for the rest, an unknown kind included.
        if (kind == "GC") {
            fields.set(wire::SIGNATURE, token);
        } else if (kind == "ST") {
            fields.set(wire::SESSION_TICKET, token);
        } else {
            fields.set(wire::ACCESS_TOKEN, token);
        }
        if (!secret.empty()) fields.set(wire::ACCESS_SECRET, secret);
        return c.request(wire::AUTHENTICATION, fields);
    }

    TestServer server;
};

TEST_F(GameServerTest, TheHandshakeNeedsTheApiSecretAndTheApiKey) {
    auto good = client();
    EXPECT_TRUE(good->available());

    TestClient wrongSecret(server.endpoint(), "not the secret at all, not at all", server.certificate());
    EXPECT_FALSE(wrongSecret.connect());
    // The client was refused before any word of its availability reached it, unlike the good
    // client above.
    EXPECT_TRUE(wrongSecret.availability.empty());

    std::string endpoint = server.endpoint();
    // Replaces all that follows the last slash, which is where the endpoint holds the key; the + 1
    // keeps the slash itself.
    endpoint.replace(endpoint.rfind('/') + 1, std::string::npos, "WRONGKEY0000");
    TestClient wrongKey(endpoint, server.secret(), server.certificate());
    EXPECT_FALSE(wrongKey.connect());

    // A certificate the client does not trust: no connection either.
    TempFolder other;
    // A freshly written certificate that the server does not use, so the client trusts something,
    // only not this server.
    tavimore::server::net::SelfSignedCertificate::write(other.path / "c.pem", other.path / "k.pem");
    TestClient untrusted(server.endpoint(), server.secret(), (other.path / "c.pem").string());
    EXPECT_FALSE(untrusted.connect());
}

TEST_F(GameServerTest, EveryRequestButTheSignInNeedsASignedInPlayer) {
    auto c = client();
    // The client has passed the handshake, so what is refused here is the missing player and not
    // the connection.
    for (const char* kind : {wire::ACCOUNT_DETAILS, wire::FRIENDS_LIST, wire::CREATE_CHALLENGE, wire::LOG_EVENT}) {
        WireMessage response = c->request(kind);
        EXPECT_EQ(errorText(response), R"({"authentication":"NOTAUTHORIZED"})") << kind;
    }
}

TEST_F(GameServerTest, UserNameAndPasswordSignIn) {
    auto a = client();
    ASSERT_FALSE(a->signUp("ann", "correct horse").empty());
    auto taken = client();
    WireMessage fields;
    fields.set(wire::USER_NAME, "ann").set(wire::PASSWORD, "another password");
    EXPECT_EQ(errorText(taken->request(wire::REGISTRATION, fields)), R"({"USERNAME":"TAKEN"})");

    auto b = client();
    WireMessage login;
    login.set(wire::SOCIAL, "login").set(wire::USER_NAME, "ann").set(wire::PASSWORD, "correct horse");
    WireMessage ok = b->request(wire::AUTHENTICATION, login);
    // The same player comes back on a second connection, while the first is still signed in.
    EXPECT_EQ(ok.string(wire::USER_ID), a->playerId);

    // Wrong passwords are refused alike for known and unknown names, then
    // the name is locked for a while.
    WireMessage wrong;
    wrong.set(wire::SOCIAL, "login").set(wire::USER_NAME, "ann").set(wire::PASSWORD, "wrong horse");
    // Five wrong tries all get the same answer. The sixth request carries the right password and
    // is still refused, as LOCKED.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(errorText(b->request(wire::AUTHENTICATION, wrong)), R"({"DETAILS":"UNRECOGNISED"})");
    EXPECT_EQ(errorText(b->request(wire::AUTHENTICATION, login)), R"({"DETAILS":"LOCKED"})");
    WireMessage unknown;
    unknown.set(wire::SOCIAL, "login").set(wire::USER_NAME, "nobody").set(wire::PASSWORD, "correct horse");
    // The lock belongs to the name and not to the connection: the same client, asking for another
    // name right afterwards, gets the ordinary refusal.
    EXPECT_EQ(errorText(b->request(wire::AUTHENTICATION, unknown)), R"({"DETAILS":"UNRECOGNISED"})");

    for (const std::string& line : server.logLines()) {
        // One word finds both the right and the wrong password, since each of them ends in
        // "horse".
        EXPECT_EQ(line.find("horse"), std::string::npos) << line;
    }
}

TEST_F(GameServerTest, EverySocialKindSignsInThroughTheProvider) {
    struct Case {
        const char* kind;
        const char* secret;
    };
    for (const Case& k : {Case{"FB", ""}, Case{"TW", "tw-secret"}, Case{"GP", ""}, Case{"GY", ""}, Case{"GC", ""},
                          Case{"ST", ""}}) {
        SCOPED_TRACE(k.kind);
        auto c = client();
        // Each kind gets an outside id of its own, such as "ext-FB", so the first sign-in of each
        // round has to make a new player and the second, with the same token, has to find that
        // player again.
        const std::string token = server.token(k.kind, std::string("ext-") + k.kind, std::string("Name ") + k.kind, {}, k.secret);
        WireMessage first = socialSignIn(*c, k.kind, token, k.secret);
        ASSERT_FALSE(hasErrors(first)) << errorText(first);
        EXPECT_EQ(first.boolean(wire::NEW_PLAYER), true);
        EXPECT_EQ(first.string(wire::DISPLAY_NAME), std::string("Name ") + k.kind);
        auto again = client();
        WireMessage second = socialSignIn(*again, k.kind, token, k.secret);
        EXPECT_EQ(second.string(wire::USER_ID), first.string(wire::USER_ID));
        EXPECT_EQ(second.boolean(wire::NEW_PLAYER), false);
        for (const std::string& line : server.logLines()) EXPECT_EQ(line.find(token), std::string::npos);
    }
    auto c = client();
    // Forged, expired and other kinds' tokens are refused.
    std::string forged = server.token("FB", "x", "X");
    // Not the last character: its low bits may be the encoding's padding,
    // which one in sixteen tokens would leave the signature unchanged.
    char& c5 = forged[forged.size() - 5];
    // The character always changes: an 'A' becomes 'B' and anything else becomes 'A'. Writing one
    // fixed letter would leave a token that already had it there untouched.
    c5 = c5 == 'A' ? 'B' : 'A';
    EXPECT_EQ(errorText(socialSignIn(*c, "FB", forged)), R"({"accessToken":"NOTAUTHENTICATED"})");
    EXPECT_EQ(errorText(socialSignIn(*c, "FB", server.token("FB", "x", "X", {}, "", -1000))),
              R"({"accessToken":"NOTAUTHENTICATED"})");
    // A genuine Facebook token offered as a Google+ one: the kind is checked as well as the
    // signature.
    EXPECT_EQ(errorText(socialSignIn(*c, "GP", server.token("FB", "x", "X"))), R"({"accessToken":"NOTAUTHENTICATED"})");
    // The token was made with the secret "right", so the token alone does not sign in when another
    // secret comes with it.
    EXPECT_EQ(errorText(socialSignIn(*c, "TW", server.token("TW", "x", "X", {}, "right"), "wrong")),
              R"({"accessToken":"NOTAUTHENTICATED"})");
    EXPECT_TRUE(hasErrors(socialSignIn(*c, "XX", "tst1.a.b")));
}

TEST_F(GameServerTest, AccountsLinkKindsListFriendsAndCloseWithTheirLastLink) {
    auto ann = client();
    WireMessage signedIn = socialSignIn(*ann, "FB", server.token("FB", "fb-ann", "Ann"));
    const std::string annId = signedIn.string(wire::USER_ID).value_or("");
    // A second kind while signed in is linked to the same player.
    WireMessage linked = socialSignIn(*ann, "GY", server.token("GY", "gy-ann", "Ann"));
    EXPECT_EQ(linked.string(wire::USER_ID), annId);
    WireMessage details = ann->request(wire::ACCOUNT_DETAILS);
    EXPECT_EQ(tavimore::backend::protocol::jsonText(*details.member(wire::EXTERNAL_IDS)),
              R"({"FB":"fb-ann","GY":"gy-ann"})");

    // Bob's Facebook friends include Ann: both see each other.
    auto bob = client();
    // Bob's token names two friends, but no player has signed in as "fb-nobody", so his list holds
    // Ann alone.
    socialSignIn(*bob, "FB", server.token("FB", "fb-bob", "Bob", {"fb-ann", "fb-nobody"}));
    WireMessage friends = bob->request(wire::FRIENDS_LIST);
    // A reference into the response, so friends has to live as long as list is read.
    const rapidjson::Value& list = *friends.member(wire::FRIENDS);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(std::string(list[0]["id"].GetString()), annId);
    EXPECT_TRUE(list[0]["online"].GetBool());
    // Ann's own token named no friends; Bob's naming her is enough for both lists.
    EXPECT_EQ(ann->request(wire::FRIENDS_LIST).member(wire::FRIENDS)->Size(), 1u);

    // Switching to another player's account: refused when asked so.
    WireMessage refused = socialSignIn(*ann, "FB", server.token("FB", "fb-bob", "Bob"), "", true);
    EXPECT_EQ(errorText(refused), R"({"authentication":"the account belongs to another player"})");

    WireMessage unlink;
    unlink.set("socialID", "GY");
    EXPECT_FALSE(hasErrors(ann->request(wire::SOCIAL_DISCONNECT, unlink)));
    // Facebook is still linked, so the name stays. Only removing the last link turns it into
    // DELETED_PLAYER, and the connection still answers after that.
    EXPECT_EQ(ann->request(wire::ACCOUNT_DETAILS).string(wire::DISPLAY_NAME), "Ann");
    unlink.set("socialID", "FB");
    ann->request(wire::SOCIAL_DISCONNECT, unlink);
    EXPECT_EQ(ann->request(wire::ACCOUNT_DETAILS).string(wire::DISPLAY_NAME), "DELETED_PLAYER");
}

TEST_F(GameServerTest, AchievementsAndDeviceTokens) {
    auto c = client();
    c->signUp("cara");
    WireMessage award;
    award.set("achievementID", "AI_EASY_DEFEATED");
    EXPECT_FALSE(hasErrors(c->logEvent("awardAchievement", award)));
    // Awarding the same achievement twice is no error, yet the list below holds it once. The
    // refused id does not appear there either.
    EXPECT_FALSE(hasErrors(c->logEvent("awardAchievement", award)));
    award.set("achievementID", "not an id; DROP TABLE players");
    EXPECT_TRUE(hasErrors(c->logEvent("awardAchievement", award)));
    WireMessage details = c->request(wire::ACCOUNT_DETAILS);
    EXPECT_EQ(tavimore::backend::protocol::jsonText(*details.member(wire::ACHIEVEMENTS)), R"(["AI_EASY_DEFEATED"])");
    WireMessage push;
    push.set(wire::PUSH_ID, "device-token-123").set(wire::DEVICE_OS, "android");
    EXPECT_FALSE(hasErrors(c->request(wire::PUSH_REGISTRATION, push)));
    for (const std::string& line : server.logLines()) EXPECT_EQ(line.find("device-token-123"), std::string::npos);
}

TEST_F(GameServerTest, TheLobbyShowsItsPlayersAndCarriesItsChat) {
    auto a = client();
    auto b = client();
    a->signUp("alice");
    b->signUp("bruno");
    WireMessage enter;
    enter.set("action", "enter");
    EXPECT_FALSE(hasErrors(a->logEvent("lobbyEvent", enter)));
    EXPECT_FALSE(hasErrors(b->logEvent("lobbyEvent", enter)));
    // Everyone in the lobby hears of each entry, their own included.
    auto changed = a->waitForMessage("lobbyPlayerChanged");
    ASSERT_TRUE(changed);
    EXPECT_EQ(tavimore::backend::protocol::stringMember(*changed->member(wire::DATA), "playerId"), a->playerId);
    // Alice entered first, so her own entry is the first message and Bruno's the second; the two
    // checks rely on that order.
    changed = a->waitForMessage("lobbyPlayerChanged");
    ASSERT_TRUE(changed);
    EXPECT_EQ(tavimore::backend::protocol::stringMember(*changed->member(wire::DATA), "playerId"), b->playerId);
    WireMessage players = a->logEvent("getLobbyPlayers");
    EXPECT_EQ(tavimore::backend::protocol::findMember(*players.member(wire::SCRIPT_DATA), "playerData")->Size(), 2u);
    WireMessage chat;
    chat.set("message", "hello\x01 there");
    EXPECT_FALSE(hasErrors(b->logEvent("lobbyChatMessage", chat)));
    auto line = a->waitForMessage("lobbyChatMessage");
    ASSERT_TRUE(line);
    // The control character is gone by the time Alice reads the line, while the space after it
    // stays.
    EXPECT_EQ(tavimore::backend::protocol::stringMember(*line->member(wire::DATA), "message"), "hello there");
    // Leaving by losing the connection tells the others.
    b->disconnect();
    auto left = a->waitForMessage("lobbyPlayerChanged");
    ASSERT_TRUE(left);
    EXPECT_EQ(tavimore::backend::protocol::booleanMember(*left->member(wire::DATA), "isInLobby"), false);
}

TEST_F(GameServerTest, TwoPlayersSetUpAndPlayAChallengeWhoseAnswersTheGameChecks) {
    auto a = client();
    auto b = client();
    a->signUp("ann");
    b->signUp("bob");
    // The lobby lists the open game for Bob, not for Ann who made it.
    StartedGame game = startGame(*a, *b);
    ASSERT_FALSE(game.challenge.empty());
    WireMessage record = challengeRecord(*a, game.challenge);
    EXPECT_EQ(record.string(wire::STATE), "RUNNING");
    EXPECT_EQ(requestCount(record), 0);

    // The game is recorded from the same rows and seed that the server's game was started with, so
    // its answers fit that game in order.
    const auto log = recordGame(game.rows, game.seed, 80);
    ASSERT_GE(log.size(), 60u);
    // Counts how many answers at the start come from one seat. With the seats First, First, Second
    // it ends at 2: answers 0 and 1 are sent first, and answer 2 is the other player's.
    size_t firstRun = 1;
    while (log[firstRun].seat == log[0].seat) ++firstRun;
    EXPECT_EQ(sendAnswers(game, log, 0, firstRun, *a, *b), 0);
    // The other seat hears of them.
    TestClient& other = log[0].seat == "First" ? *b : *a;
    TestClient& mover = log[0].seat == "First" ? *a : *b;
    auto sent = other.waitForMessage("requestsSent");
    ASSERT_TRUE(sent);
    EXPECT_EQ(tavimore::backend::protocol::integerMember(*sent->member(wire::DATA), "firstIndex"), 0);

    // Out of turn: the seat that just moved answers again. Refused, log unchanged.
    const int32_t next = static_cast<int32_t>(firstRun);
    // The mover speaks for its own seat, at the right position, but the turn has passed to the
    // other. The next case turns this round: the seat is right and the client is the wrong one.
    WireMessage outOfTurn = mover.challengeEvent("sendRequests", game.challenge,
                                                 answersMessage(log[0].seat, next, {log[next].document}));
    EXPECT_TRUE(hasErrors(outOfTurn));
    EXPECT_EQ(requestCount(challengeRecord(*a, game.challenge)), static_cast<int64_t>(firstRun));
    // Another player's seat, by the wrong device: refused.
    WireMessage foreign = mover.challengeEvent("sendRequests", game.challenge,
                                               answersMessage(log[next].seat, next, {log[next].document}));
    EXPECT_EQ(errorText(foreign), "{\"playerName\":\"answers for " + log[next].seat + " come from its own player\"}");
    // A gap, a document that is no answer, an answer that does not fit.
    EXPECT_TRUE(hasErrors(other.challengeEvent("sendRequests", game.challenge,
                                               answersMessage(log[next].seat, next + 5, {log[next].document}))));
    EXPECT_TRUE(hasErrors(other.challengeEvent("sendRequests", game.challenge,
                                               answersMessage(log[next].seat, next, {"{\"not\": \"a document\"}"}))));
    EXPECT_TRUE(hasErrors(other.challengeEvent("sendRequests", game.challenge,
                                               answersMessage(log[next].seat, next, {log[0].document}))));
    // None of the refused calls may have left anything behind, so the log is still as long as the
    // first run.
    EXPECT_EQ(requestCount(challengeRecord(*a, game.challenge)), static_cast<int64_t>(firstRun));

    // Repeating known answers is harmless; then the rest is taken.
    WireMessage again = mover.challengeEvent("sendRequests", game.challenge, answersMessage(log[0].seat, 0, {log[0].document}));
    // Position 0 already holds this very document, so the repeat is accepted without being added;
    // the final count equals the log's length and would show an extra entry.
    EXPECT_FALSE(hasErrors(again)) << errorText(again);
    EXPECT_EQ(sendAnswers(game, log, firstRun, log.size(), *a, *b), 0);
    record = challengeRecord(*b, game.challenge);
    EXPECT_EQ(requestCount(record), static_cast<int64_t>(log.size()));
    const rapidjson::Value* script = record.member(wire::SCRIPT_DATA);
    EXPECT_TRUE(tavimore::backend::protocol::stringMember(*script, "currentPlayer").has_value());

    // The game's chat and presence.
    WireMessage chat;
    chat.set("message", "good luck");
    EXPECT_FALSE(hasErrors(a->challengeEvent("challengeChatMessage", game.challenge, chat)));
    ASSERT_TRUE(b->waitForMessage("challengeChatMessage"));
    WireMessage ask;
    ask.set("playerName", "Second");
    WireMessage online = a->challengeEvent("isOnlineByName", game.challenge, ask);
    EXPECT_EQ(tavimore::backend::protocol::jsonText(*online.member(wire::SCRIPT_DATA)),
              "{\"playerName\":\"Second\",\"challengeInstanceId\":\"" + game.challenge +
                  "\",\"isInLobby\":true,\"isOnline\":true}");
    // A game that is not over has no outcome yet.
    WireMessage outcome;
    outcome.set("playerName", "First");
    WireMessage scores;
    scores.set("First", int64_t{10}).set("Second", int64_t{5});
    outcome.setValue("outcome", scores.root());
    // The recorded answers stop before the game's end, so the server refuses for that reason,
    // whatever scores are sent.
    EXPECT_EQ(errorText(a->challengeEvent("finishChallenge", game.challenge, outcome)),
              R"({"outcome":"the game is not over"})");
    // A stranger reads nothing of a running game.
    auto stranger = client();
    stranger->signUp("sly");
    // The stranger gets an empty object here, with not even an error in it.
    EXPECT_TRUE(challengeRecord(*stranger, game.challenge).root().ObjectEmpty());
}

TEST_F(GameServerTest, MalformedAndOversizedMessagesAreRefused) {
    auto c = client();
    c->signUp("mal");
    WireMessage noKind = c->request("");
    EXPECT_TRUE(hasErrors(noKind));
    WireMessage create;
    create.set(wire::SHORT_CODE, "publicChallenge4").set(wire::ACCESS_TYPE, "FRIENDS");
    create.set(wire::MIN_PLAYERS, int64_t{2}).set(wire::MAX_PLAYERS, int64_t{2});
    EXPECT_EQ(errorText(c->request(wire::CREATE_CHALLENGE, create)), R"({"shortCode":"INVALID"})");
    // set replaces the earlier values in the same message. With PUBLIC the short code is no longer
    // what is refused, and the answer now names the number of players.
    create.set(wire::ACCESS_TYPE, "PUBLIC").set(wire::MAX_PLAYERS, int64_t{9});
    EXPECT_EQ(errorText(c->request(wire::CREATE_CHALLENGE, create)), R"({"maxPlayers":"INVALID"})");
    // More than the server reads closes the connection; the request ends in an error.
    WireMessage huge;
    // 2 << 20 is 2097152 characters. This case comes last because the client's connection is lost
    // with it.
    huge.set("padding", std::string(2 << 20, 'x'));
    WireMessage answer = c->request(wire::ACCOUNT_DETAILS, huge);
    EXPECT_EQ(errorText(answer), R"({"connection":"the connection was lost"})");
}

}  // namespace
