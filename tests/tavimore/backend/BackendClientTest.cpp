/*
 * Drives BackendClient without a network or real time: FakeTransport stands in for the connection
 * and the fixture's now for the clock. A test calls the client, plays the server's part through
 * handshake(), answer() or lose(), moves now forward and calls poll(), then checks what was sent,
 * opened and reported. The transport and the notices both call back within the same call, so
 * results can be checked on the next line. Requests reach the transport after the handshake has
 * ended, which is why the tests connect and shake hands in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/client/ClientTransport.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/Wire.h"

namespace {

namespace wire = tavimore::backend::protocol::wire;
using tavimore::backend::client::BackendClient;
using tavimore::backend::client::ClientTransport;
using tavimore::backend::protocol::Crypto;
using tavimore::backend::protocol::WireMessage;

// A transport the test drives by hand; reports reach the client at once.
class FakeTransport : public ClientTransport {
public:
    void open(const std::string&, const std::string&, Events e) override {
        ++opens;
        events = std::move(e);
    }
    void send(std::string text) override { sent.push_back(WireMessage::parse(text, 1 << 20)); }
    // The handlers are emptied before closed is called, so handlers set by an open() from inside
    // the callback are not wiped, and a second close() reports nothing.
    void close() override {
        if (events.closed) {
            auto closed = events.closed;
            events = {};
            closed("closed");
        }
    }

    // Needs an open() with no close() since, as close() empties the handlers this calls.
    void serverSays(const WireMessage& message) { events.received(message.toJSONString()); }
    void lose() { close(); }
    // The client sends its HMAC between the two messages, so that is the first entry a handshake
    // adds to sent.
    void handshake() {
        WireMessage nonce;
        nonce.set(wire::TYPE, wire::NONCE).set(wire::NONCE, "n0nce");
        serverSays(nonce);
        WireMessage ready;
        ready.set(wire::TYPE, wire::READY).set(wire::READY, true);
        serverSays(ready);
    }
    // A response without errors. The id must be the one the client put in its request, which the
    // tests read back from sent.
    void answer(int64_t id) {
        WireMessage response;
        response.set(wire::TYPE, wire::RESPONSE).set(wire::ID, id).set(wire::KIND, "accountDetails");
        serverSays(response);
    }

    int opens = 0;
    Events events;
    std::vector<WireMessage> sent;
};

class BackendClientTest : public ::testing::Test {
protected:
    // The clock is a lambda reading now, so time moves when a test changes it. The last argument
    // runs each notice at once instead of queuing it.
    BackendClientTest() {
        BackendClient::Settings settings;
        settings.endpoint = "wss://localhost:1/k/KEY";
        settings.apiSecret = "secret";
        settings.requestTimeoutMs = 5000;
        client = std::make_unique<BackendClient>(
            settings, [this](bool up) { availability.push_back(up); },
            [this](const WireMessage& m) { messages.push_back(m); }, [this] { return now; }, transport,
            [](std::function<void()> notice) { notice(); });
    }

    void send(std::vector<WireMessage>& into) {
        client->send("accountDetails", {}, [&into](const WireMessage& r) { into.push_back(r); });
    }

    int64_t now = 1000;
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    std::vector<bool> availability;
    std::vector<WireMessage> messages;
    std::unique_ptr<BackendClient> client;
};

// The request is made before connect() and must be held back: sent stays empty until the
// handshake, then holds the HMAC answer and, after it, the request.
TEST_F(BackendClientTest, AnswersTheNonceWithTheSecretsHmacAndSendsWhatWaited) {
    std::vector<WireMessage> responses;
    send(responses);
    client->connect();
    EXPECT_TRUE(transport->sent.empty());
    transport->handshake();
    ASSERT_EQ(transport->sent.size(), 2u);
    EXPECT_EQ(transport->sent[0].string(wire::HMAC), Crypto::handshakeAnswer("secret", "n0nce"));
    EXPECT_EQ(transport->sent[1].string(wire::KIND), "accountDetails");
    EXPECT_EQ(availability, std::vector<bool>{true});
    transport->answer(*transport->sent[1].integer(wire::ID));
    EXPECT_EQ(responses.size(), 1u);
    WireMessage push;
    push.set(wire::TYPE, wire::MESSAGE).set(wire::KIND, wire::SCRIPT_MESSAGE);
    transport->serverSays(push);
    EXPECT_EQ(messages.size(), 1u);
}

// Sent at 1000 with a limit of 5000 ms: a poll at 5999 leaves the request open, one at 6000 ends
// it.
TEST_F(BackendClientTest, ARequestWithoutAnswerEndsInOneTimeOut) {
    client->connect();
    transport->handshake();
    std::vector<WireMessage> responses;
    send(responses);
    now += 4999;
    client->poll();
    EXPECT_TRUE(responses.empty());
    now += 1;
    client->poll();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].toJSONString().find("\"timeout\"") != std::string::npos, true);
    // A late answer changes nothing.
    transport->answer(*transport->sent.back().integer(wire::ID));
    client->poll();
    EXPECT_EQ(responses.size(), 1u);
}

// The loss at 1000 allows the next attempt at 2000, not at 1999. That attempt is lost too, so the
// wait doubles and the third opening comes at 4000, not at 3999.
TEST_F(BackendClientTest, AConnectionLostMidRequestGivesExactlyOneResponseAndReconnectsWithBackOff) {
    client->connect();
    transport->handshake();
    std::vector<WireMessage> out;
    send(out);
    transport->lose();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].toJSONString().find("\"connection\""), std::string::npos);
    EXPECT_EQ(availability, (std::vector<bool>{true, false}));
    // Queued while down: waits, is sent after the reconnection.
    std::vector<WireMessage> queued;
    send(queued);
    EXPECT_EQ(transport->opens, 1);
    now += 999;
    client->poll();
    EXPECT_EQ(transport->opens, 1);
    now += 1;
    client->poll();
    EXPECT_EQ(transport->opens, 2);
    transport->lose();  // the attempt fails: twice as long now
    now += 1999;
    client->poll();
    EXPECT_EQ(transport->opens, 2);
    now += 1;
    client->poll();
    EXPECT_EQ(transport->opens, 3);
    const size_t before = transport->sent.size();
    transport->handshake();
    // Two more messages: the new HMAC answer and the queued request. The request that was cut off
    // has had its error response and is not sent again.
    ASSERT_EQ(transport->sent.size(), before + 2);
    transport->answer(*transport->sent.back().integer(wire::ID));
    EXPECT_EQ(queued.size(), 1u);
    EXPECT_FALSE(queued[0].has(wire::ERRORS));
    EXPECT_EQ(out.size(), 1u);
}

// The wait of 100000 ms is far beyond the first back-off of 1000 ms, so a reconnection still
// planned would show as a second opening.
TEST_F(BackendClientTest, DisconnectStopsReconnecting) {
    client->connect();
    transport->handshake();
    client->disconnect();
    EXPECT_EQ(availability, (std::vector<bool>{true, false}));
    now += 100000;
    client->poll();
    EXPECT_EQ(transport->opens, 1);
}

}  // namespace
