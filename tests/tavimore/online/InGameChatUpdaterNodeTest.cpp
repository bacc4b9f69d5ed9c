/*
 * Runs an InGameChatUpdaterNode against a real back-end client whose transport is replaced by one
 * in memory, and checks what the chat panel shows and what goes out. ChatScene builds the node
 * tree and does the handshake; addUpdater() then puts the node under test in it. The server's
 * words go in through says(), which also runs the notice queue, and requests are read back from
 * the transport. Slides move only when a test advances the shared main AnimationClock, so no test
 * waits in real time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/notice/Notice.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "orvik/geom/Point2D.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponse.h"
#include "tavimore/backend/BackendSettings.h"
#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/client/ClientTransport.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/display/components/NoDiacriticsTextInput.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/OnlineChatMessage.h"
#include "tavimore/display/components/OnlineChatPlayer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IRoundOrderPanel.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"
#include "tavimore/online/InGameChatUpdaterNode.h"
#include "tavimore/online/NetworkGameRootNode.h"

namespace {

namespace wire = tavimore::backend::protocol::wire;
namespace controllers = tavimore::display::navigation::screens::game::controllers;
using tavimore::backend::BackendNode;
using tavimore::backend::protocol::WireMessage;
using tavimore::display::components::OnlineChatDisplay;
using tavimore::display::game::ui::UILayerDisplay;
using tavimore::online::InGameChatUpdaterNode;

// The connection's far end, driven by the test: what the node sent is
// kept, what the server says reaches the client at once.
class ChatTransport : public tavimore::backend::client::ClientTransport {
public:
    // The client's callbacks are kept because says() and close() have to call them. says() calls
    // without looking, so it needs an open() before it and no close() in between.
    void open(const std::string&, const std::string&, Events e) override { events = std::move(e); }
    // Frames are kept parsed, so that the tests can look up their members by key.
    void send(std::string text) override { sent.push_back(WireMessage::parse(text, 1 << 20)); }
    void close() override {
        if (events.closed) {
            // The callback is moved out of reach before it runs: events is emptied first, so a
            // close() from within the callback, or a second one later, finds nothing to call. The
            // copy keeps the function alive while its original is wiped.
            auto closed = events.closed;
            events = {};
            closed("closed");
        }
    }
    void says(const std::string& json) { events.received(json); }

    // The requests of one event key, oldest first.
    std::vector<WireMessage> requests(const std::string& eventKey) const {
        // The matches are copied out, so a list taken earlier stays as it was while the node sends
        // more.
        std::vector<WireMessage> out;
        for (const auto& m : sent) {
            if (m.string(wire::EVENT_KEY) == eventKey) out.push_back(m);
        }
        return out;
    }

    Events events;
    std::vector<WireMessage> sent;
};

// The HUD layer as the sprite holds it, nothing else.
class ChatSprite : public controllers::IGameScreenSprite, public controllers::IRoundOrderPanel {
public:
    // The HUD is shared with ChatScene, which keeps its own pointer to dispose of it at the end.
    explicit ChatSprite(std::shared_ptr<UILayerDisplay> hud) : hud(std::move(hud)) {}
    std::shared_ptr<tavimore::display::game::board::base::HexGridDisplay> normalHexGrid() const override { return {}; }
    std::shared_ptr<tavimore::display::game::board::base::HexLayerDisplay> normalHexLayer() const override { return {}; }
    std::shared_ptr<tavimore::display::game::board::base::HexInfluenceLayerDisplay> normalHexInfluence() const override {
        return {};
    }
    std::shared_ptr<tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> normalHexStatsLayer()
        const override {
        return {};
    }
    std::shared_ptr<engine::displaylist::Sprite> normalHexAnimationLayer() const override { return {}; }
    std::shared_ptr<tavimore::display::game::board::base::HexGridDisplay> smallHexGrid() const override { return {}; }
    std::shared_ptr<tavimore::display::game::board::base::HexLayerDisplay> smallHexLayer() const override { return {}; }
    std::shared_ptr<tavimore::display::game::board::base::HexInfluenceLayerDisplay> smallHexInfluence() const override {
        return {};
    }
    std::shared_ptr<tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> smallHexStatsLayer()
        const override {
        return {};
    }
    std::shared_ptr<engine::displaylist::Sprite> smallHexAnimationLayer() const override { return {}; }
    double horizontalScrollPosition() const override { return 0; }
    void setHorizontalScrollPosition(double) override {}
    double verticalScrollPosition() const override { return 0; }
    void setVerticalScrollPosition(double) override {}
    double horizontalScrollMin() const override { return 0; }
    double horizontalScrollMax() const override { return 0; }
    double verticalScrollMin() const override { return 0; }
    double verticalScrollMax() const override { return 0; }
    double smallLayersVisibility() const override { return 0; }
    void setSmallLayersVisibility(double) override {}
    // A reference is returned, so the point has to be a member that lives as long as the sprite.
    orvik::geom::Point2D& centerOffset() override { return _center; }
    // The same 1024 by 745 that ChatScene scales the HUD to; the two have to be changed together.
    double w() const override { return 1024; }
    double h() const override { return 745; }
    // The class implements both interfaces and hands out itself, so the reference is good for as
    // long as the sprite is and no second object needs an owner.
    controllers::IRoundOrderPanel& roundOrderPanel() override { return *this; }
    int32_t getPlayerIndexAtLocation(double, double) const override { return -1; }
    // The setter below drops its value, so this stays -1 whatever gets selected.
    int32_t selectedPlayerIndex() const override { return -1; }
    void setSelectedPlayerIndex(int32_t) override {}
    void addKeyListener(const void*, KeyListener) override {}
    void removeKeyListener(const void*) override {}
    std::shared_ptr<UILayerDisplay> uiLayer() const override { return hud; }

    std::shared_ptr<UILayerDisplay> hud;

private:
    orvik::geom::Point2D _center;
};

class ChatScreen : public quandrel::core::Node, public controllers::IGameScreen {
    ORVIK_CLASS(ChatScreen)
public:
    ChatScreen() : Node("GameScreen") {}
    // Null until the constructor of ChatScene has set the sprite, which it does before the screen
    // enters the scene.
    std::shared_ptr<controllers::IGameScreenSprite> display() override { return sprite; }
    std::shared_ptr<ChatSprite> sprite;
};

ORVIK_DEFINE_CLASS(ChatScreen, "tests.online::ChatScreen", quandrel::core::Node)

// The recording UI controller that keeps the panels' input switch.
class ChatUIController : public humantest::FakeUIController {
    ORVIK_CLASS(ChatUIController)
public:
    bool userPanelInteractionEnabled() const override { return panels; }
    void setUserPanelInteractionEnabled(bool value) override { panels = value; }
    // Opens the panel the way the game's controller does, by event and not by the panel's own
    // button. The listeners have run when dispatchEvent() returns, so a test can check the result
    // on its next line without deliver().
    void chatSelected() {
        quandrel::event::Event event(controllers::event::UIControllerEvent::CHAT_SELECTED);
        dispatchEvent(event);
    }
    // Starts as true. The updater turns it false when the panel opens and true when the panel's
    // button is pressed; the tests also set it by hand to see whether it gets switched.
    bool panels = true;
};

ORVIK_DEFINE_CLASS(ChatUIController, "tests.online::ChatUIController", humantest::FakeUIController)

// Plain values of a JSON text, as the back-end node hands records on.
runtime::Value valueOf(const std::string& json) {
    rapidjson::Document document;
    // The text "null" is a whole JSON document too, which is how a test gets a record that is no
    // object at all.
    document.Parse(json.c_str());
    return tavimore::backend::BackendResponse::toValue(document);
}

// Milliseconds of a time of 30 Dec 2026 (UTC).
double at(int hour, int minute) { return 1798588800000.0 + (hour * 60 + minute) * 60000.0; }

// Calls of this and of array() can be nested, so a record is spelled out as the tree it is, as
// challenge() does.
runtime::Value object(std::initializer_list<std::pair<const char*, runtime::Value>> members) {
    auto o = std::make_shared<runtime::PlainObject>();
    for (const auto& [key, value] : members) o->set(key, value);
    return runtime::Value(o);
}

runtime::Value array(std::initializer_list<runtime::Value> items) {
    return runtime::Value(std::make_shared<runtime::Array>(items));
}

// A seat's row as setupPlayer stores it: the profile as an object stream document.
runtime::Value seat(const std::string& name, const std::string& player) {
    // The profile goes in as text, not as a nested object: whoever reads the row has to parse that
    // text again to get at the name.
    orvik::object::ObjectOutputStream output;
    output.writeObject(object({{"name", runtime::Value(name)}, {"species", runtime::Value("terran_republic")}}),
                       "playerData");
    return object({{"profile", runtime::Value(output.saveToJSONString())}, {"playerId", runtime::Value(player)}});
}

// The form of a message stored in the record. A live one comes through push() instead and names
// its challenge as well, by "challengeInstanceId".
runtime::Value line(const std::string& text, double time, const std::string& player) {
    return object({{"message", runtime::Value(text)}, {"time", runtime::Value(time)}, {"playerId", runtime::Value(player)}});
}

// A game of three ready seats (Anna, Boris, Chen as "p1" to "p3") and one
// set-up seat not ready (Dora, "p4"), with two stored messages, the older first.
runtime::Value challenge() {
    return object(
        {{"challengeId", runtime::Value("c1")},
         {"scriptData",
          object({{"readyNames", array({runtime::Value("First"), runtime::Value("Second"), runtime::Value("Third")})},
                  {"playerData", object({{"First", seat("Anna", "p1")},
                                         {"Second", seat("Boris", "p2")},
                                         {"Third", seat("Chen", "p3")},
                                         {"Fourth", seat("Dora", "p4")}})},
                  {"chatMessages", array({line("gl hf", at(9, 0), "p1"), line("you too", at(9, 1), "p2")})}})}});
}

std::string push(const std::string& extCode, const std::string& data) {
    // The data is spliced in as raw JSON, so it must be one complete value, and extCode must need
    // no escaping. push("requestsSent", "{}") gives
    // {"type":"message","kind":"scriptMessage","extCode":"requestsSent","data":{}}.
    return R"({"type":"message","kind":"scriptMessage","extCode":")" + extCode + R"(","data":)" + data + "}";
}

// The scene as an online game screen has it: the back-end node on a
// transport the test drives, the navigator with the game screen whose HUD
// holds the shut chat panel, "GameRoot" with the UI and board controllers
// and the updater in "Updaters", and the audio manager.
struct ChatScene {
    // The members with initializers exist when the body starts; the body adds what depends on
    // them, in order: the text bundles, the HUD and panel built with these texts, the sprite
    // around the HUD, the connected back-end, and last the node tree.
    ChatScene() {
        texts->loadBundle("en_US", "menu");
        texts->loadBundle("en_US", "action_bar_ui");
        texts->loadBundle("en_US", "ship_ui");
        hud = std::make_shared<UILayerDisplay>(*art, *texts, 1);
        hud->scaleToFit(1024, 745);
        chat = std::make_shared<OnlineChatDisplay>(1024, 768, 768, art, texts);
        chat->setInGameChat(true);
        hud->setChatDisplay(chat);
        screen->sprite = std::make_shared<ChatSprite>(hud);
        // Only success is taken from loadSound(): the first sound of a fresh device is counted as
        // number 1, and clicks() looks for that number in the device's log.
        clickId = audio->loadSound("click", "sound/click.wav", engine::audio::SoundKind::Effect) ? 1 : 0;
        scene->addObject(runtime::Value(audio), "AudioManager");

        std::filesystem::create_directories(folder);
        tavimore::backend::BackendSettings settings;
        settings.endpoint = "wss://localhost:1/k/KEY";
        settings.apiSecret = "secret";
        BackendNode::Platform platform;
        // The transport stays shared with the scene, so the tests can go on talking to the client
        // after the node has taken it.
        platform.transport = transport;
        backend = quandrel::core::Node::create<BackendNode>(settings, tavimore::StorageFolder(folder), folder / "keys",
                                                            platform);
        scene->addNode(backend);
        // The client has to open the transport before the server can say anything, as open() is
        // what hands over the callbacks. The nonce and the ready message then complete the
        // handshake, and deliver() runs what they queued.
        backend->client().connect();
        transport->says(R"({"type":"nonce","nonce":"n0nce"})");
        transport->says(R"({"type":"ready","ready":true})");
        deliver();

        // The screen and both controllers are in place before any updater is added, so
        // addUpdater() finds everything the updater refers to.
        scene->addNode(navigator);
        navigator->addNode(screen);
        scene->addNode(root);
        root->addNode(controllersNode);
        controllersNode->addNode(ui);
        controllersNode->addNode(board);
        root->addNode(updaters);
    }
    // The order matters: the nodes leave first and let go of the panel and the back-end while
    // these still exist, and the HUD is disposed of only when nothing animates it any more.
    ~ChatScene() {
        while (scene->nodeCount() > 0) scene->getNodeAt(0)->removeFromParent();
        // The main clock is shared by all tests of the process. Running it far ahead and purging
        // it keeps a slide of this scene from going on in the next one.
        engine::animation::AnimationClock::main().advanceTime(1000000);
        engine::animation::AnimationClock::main().purge();
        hud->dispose();
        // With an error code, remove_all() doesn't throw on a file system error, which would end
        // the process if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void deliver() {
        // What goes over the back-end may wait in this thread's queue. says() calls this itself;
        // after a direct call on the node or the back-end a test has to call it before it checks.
        auto queue = quandrel::concurrency::NoticeQueue::current();
        queue->deliver();
    }
    void says(const std::string& json) {
        transport->says(json);
        deliver();
    }
    // Adds the updater of the challenge; its group is complete at once.
    std::shared_ptr<InGameChatUpdaterNode> addUpdater() {
        // Every call makes a fresh record, so no test sees changes another one made to it.
        updater = quandrel::core::Node::create<InGameChatUpdaterNode>(challenge());
        updaters->addNode(updater);
        // After this the updater's first "getLobbyPlayers" is with the transport, ready for
        // lobbyAnswer().
        deliver();
        return updater;
    }
    // Answers the node's latest "getLobbyPlayers" with these players, or
    // with an error.
    void lobbyAnswer(const std::string& playerData, bool error = false) {
        // Needs a request sent before. The ASSERT leaves only this function, so without a request
        // the calling test goes on and reports its own failures too.
        auto asked = transport->requests("getLobbyPlayers");
        ASSERT_FALSE(asked.empty());
        // An answer belongs to a request by its id, so the id is copied from the newest request,
        // which may be one the test sent itself.
        const int64_t id = *asked.back().integer(wire::ID);
        // Either "errors" or "scriptData" is sent, not both: lobbyAnswer("", true) ignores its
        // first argument, while lobbyAnswer("[]") would answer with an empty lobby.
        says(R"({"type":"response","id":)" + std::to_string(id) + R"(,"kind":"logEvent",)" +
             (error ? std::string(R"("errors":{"eventKey":"unavailable"}})")
                    : R"("scriptData":{"playerData":)" + playerData + "}}"));
    }
    // One full duration brings a slide that has just begun to its end, so visibility is then
    // exactly 1 or 0.
    void slide() { engine::animation::AnimationClock::main().advanceTime(InGameChatUpdaterNode::CHAT_SHOW_HIDE_DURATION); }
    int clicks() const {
        int n = 0;
        // rfind() with position 0 tests for a prefix and searches no further. The space after the
        // number keeps sound 1 from matching a line such as "play 10 ". The comparison adds 1 or 0
        // to the count.
        for (const auto& line : device->log()) n += line.rfind("play " + std::to_string(clickId) + " ", 0) == 0;
        return n;
    }
    // One line per message, top row first, as "text / name". A sender with no name shows as "?",
    // as in "who / ?". The underscore keeps the name apart from the texts member.
    std::vector<std::string> texts_() const {
        std::vector<std::string> out;
        for (const auto& m : chat->messages()) out.push_back(m->text.value_or("") + " / " + m->playerName.value_or("?"));
        return out;
    }
    // Pairs of name and presence in the order of the panel's list. A presence that was not set
    // reads as false, like a player who is away.
    std::vector<std::pair<std::string, bool>> players() const {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& item : chat->playerList()->items()) {
            auto p = item.as<tavimore::display::components::OnlineChatPlayer>();
            out.emplace_back(p->displayName.value_or("?"), p->isInLobby.value_or(false));
        }
        return out;
    }

    // The address of the scene keeps the folders of scenes that live at the same time in one
    // process apart. The destructor removes the folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("chat_updater_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::shared_ptr<engine::assets::AssetStore> art = displaytest::hudArt();
    std::shared_ptr<tavimore::locale::LocaleService> texts = displaytest::hudTexts();
    // Members are initialized in the order of their declaration, so the device has to stand before
    // the sound manager that is made from it.
    std::shared_ptr<engine::audio::RecordingAudioDevice> device = std::make_shared<engine::audio::RecordingAudioDevice>();
    std::shared_ptr<engine::audio::SoundManager> audio = std::make_shared<engine::audio::SoundManager>(device);
    uint32_t clickId = 0;
    std::shared_ptr<UILayerDisplay> hud;
    std::shared_ptr<OnlineChatDisplay> chat;
    std::shared_ptr<ChatTransport> transport = std::make_shared<ChatTransport>();
    std::shared_ptr<BackendNode> backend;
    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<quandrel::core::ContainerNode> navigator =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    std::shared_ptr<ChatScreen> screen = quandrel::core::Node::create<ChatScreen>();
    std::shared_ptr<quandrel::core::ContainerNode> root =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("GameRoot");
    std::shared_ptr<quandrel::core::ContainerNode> controllersNode =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
    std::shared_ptr<quandrel::core::ContainerNode> updaters =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Updaters");
    std::shared_ptr<ChatUIController> ui = quandrel::core::Node::create<ChatUIController>();
    // Unbound (the root has no model): only its input switch is used.
    std::shared_ptr<controllers::BoardControllerNode> board = quandrel::core::Node::create<controllers::BoardControllerNode>();
    std::shared_ptr<InGameChatUpdaterNode> updater;
};

TEST(InGameChatUpdaterNode, AChallengeWithoutIdIsRefused) {
    // No id, an empty id and no record at all have to fail with the same message.
    for (const char* json : {R"({"scriptData":{}})", R"({"challengeId":""})", R"(null)"}) {
        SCOPED_TRACE(json);
        // The exception is caught by hand because its message is checked as well as its type.
        // ADD_FAILURE does not throw, so the loop goes on to the next record.
        try {
            quandrel::core::Node::create<InGameChatUpdaterNode>(valueOf(json));
            ADD_FAILURE() << "no error";
        } catch (const runtime::error::ArgumentError& e) {
            EXPECT_EQ(e.message(), "the challenge record has no \"challengeId\"");
        }
    }
}

TEST(InGameChatUpdaterNode, TheNetworkRootMakesItWithItsChallenge) {
    const auto folder = std::filesystem::temp_directory_path() / "chat_updater_root";
    auto root = quandrel::core::Node::create<tavimore::online::NetworkGameRootNode>(challenge(), 1, false,
                                                                                  tavimore::StorageFolder(folder));
    // The root is in no scene, so nothing has run but the factory method itself. That the updater
    // knows "c1" shows that the root passed its own record on, and its chat is still to be filled.
    auto made = std::dynamic_pointer_cast<InGameChatUpdaterNode>(root->createInGameChatUpdater());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "InGameChatUpdater");
    EXPECT_EQ(made->challengeId(), "c1");
    EXPECT_FALSE(made->chatInitialized());
}

// The first opening fills the panel with the stored messages, the newest on
// top and below any live one that came earlier; later openings only slide.
TEST(InGameChatUpdaterNode, TheFirstOpeningShowsTheStoredMessagesThenItOnlySlides) {
    ChatScene s;
    s.addUpdater();
    EXPECT_EQ(s.updater->playerNames().size(), 3u);  // the ready seats only
    EXPECT_EQ(s.updater->playerNames().at("p2"), std::optional<std::string>("Boris"));
    // A message that arrives while the panel is shut goes in at once, although the stored ones
    // have not been filled in yet. It also fixes the order checked after the opening.
    s.says(push("challengeChatMessage", R"({"challengeInstanceId":"c1","message":"early","time":1,"playerId":"p3"})"));
    EXPECT_EQ(s.texts_(), (std::vector<std::string>{"early / Chen"}));
    EXPECT_DOUBLE_EQ(s.chat->visibility(), 0);

    s.ui->chatSelected();
    EXPECT_TRUE(s.updater->chatInitialized());
    // Index 0 is the top row. The stored messages go in above what is there already, "gl hf" first
    // and "you too" over it, so the live "early" ends lowest.
    EXPECT_EQ(s.texts_(), (std::vector<std::string>{"you too / Boris", "gl hf / Anna", "early / Chen"}));
    // The tick of system_clock differs between platforms, so the milliseconds are converted to its
    // duration before the two are compared.
    EXPECT_EQ(s.chat->messages()[0]->date.time_since_epoch(),
              std::chrono::duration_cast<std::chrono::system_clock::duration>(
                  std::chrono::milliseconds(static_cast<int64_t>(at(9, 1)))));
    // While the panel is open, both the other panels and the board are closed to the player's
    // input.
    EXPECT_FALSE(s.ui->panels);
    EXPECT_FALSE(s.board->userBoardInteractionEnabled());
    // Less than a whole slide, so the panel has to stand strictly between shut and open.
    engine::animation::AnimationClock::main().advanceTime(0.1);
    const double midway = s.chat->visibility();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    // A press while it slides changes nothing, though the input was switched.
    engine::notice::Notice early(engine::ui::Button::TRIGGERED);
    // This press gives the input back but does not turn the slide round: the panel still ends up
    // open after slide().
    s.chat->chatButton()->dispatchNotice(early);
    EXPECT_TRUE(s.ui->panels);
    EXPECT_DOUBLE_EQ(s.chat->visibility(), midway);
    s.slide();
    EXPECT_DOUBLE_EQ(s.chat->visibility(), 1);

    // The panel's own button shuts it with a click and gives input back.
    s.ui->panels = false;
    // The early press had already switched the input on, so both switches are set back by hand;
    // otherwise the checks below would hold even if this press did nothing.
    s.board->setUserBoardInteractionEnabled(false);
    engine::notice::Notice press(engine::ui::Button::TRIGGERED);
    s.chat->chatButton()->dispatchNotice(press);
    // The press during the slide made the first click and this one the second. Opening by
    // chatSelected() makes none.
    EXPECT_EQ(s.clicks(), 2);
    EXPECT_TRUE(s.ui->panels);
    EXPECT_TRUE(s.board->userBoardInteractionEnabled());
    s.slide();
    EXPECT_DOUBLE_EQ(s.chat->visibility(), 0);
    s.ui->chatSelected();
    s.slide();
    EXPECT_DOUBLE_EQ(s.chat->visibility(), 1);
    // Two stored messages and the live one. The third opening event must not add the stored ones
    // again, which chatInitialized() records.
    EXPECT_EQ(s.chat->messages().size(), 3u);  // not filled twice
}

TEST(InGameChatUpdaterNode, LiveMessagesOfThisChallengeAreAddedOthersIgnored) {
    ChatScene s;
    s.addUpdater();
    // Opening first puts the two stored messages into the panel, so the counts below start at 2.
    s.ui->chatSelected();
    struct Case {
        const char* what;
        std::string message;
        size_t count;
        const char* top;
    };
    // All cases run on one scene, so the counts build on each other and the order matters: 2 and 2
    // for the messages passed over, then 3 and 4. A message from an unknown sender is still shown,
    // only without a name.
    for (const Case& c : {
             Case{"another challenge", push("challengeChatMessage", R"({"challengeInstanceId":"c2","message":"x","time":1,"playerId":"p1"})"), 2, "you too / Boris"},
             Case{"another kind", push("requestsSent", R"({"challengeInstanceId":"c1","message":"x","time":1,"playerId":"p1"})"), 2, "you too / Boris"},
             Case{"this challenge", push("challengeChatMessage", R"({"challengeInstanceId":"c1","message":"hi all","time":5,"playerId":"p3"})"), 3, "hi all / Chen"},
             Case{"an unknown sender", push("challengeChatMessage", R"({"challengeInstanceId":"c1","message":"who","time":6,"playerId":"p9"})"), 4, "who / ?"},
         }) {
        SCOPED_TRACE(c.what);
        s.says(c.message);
        EXPECT_EQ(s.chat->messages().size(), c.count);
        EXPECT_EQ(s.texts_().front(), c.top);
    }
}

// Every ready seat is listed, absent ones dimmed; the count counts those
// in the lobby, from the first answer on and at every change.
TEST(InGameChatUpdaterNode, LobbyPresenceFromTheAnswerAndItsChanges) {
    ChatScene s;
    s.addUpdater();
    // Joining the scene sends exactly one question; nothing has been asked twice.
    ASSERT_EQ(s.transport->requests("getLobbyPlayers").size(), 1u);
    // An erroneous answer is passed over and the updater keeps listening.
    s.lobbyAnswer("", true);
    EXPECT_TRUE(s.players().empty());
    // The test asks again itself, which gives lobbyAnswer() a newer request to answer. That the
    // updater takes this answer shows that the error did not end its listening.
    s.backend->getLobbyPlayers();
    s.deliver();
    s.lobbyAnswer(R"([{"playerId":"p2"},{"playerId":"p4"},{"playerId":"x"}])");
    // "p4" is a seat that is not ready and "x" is no seat, so of the three ids only Boris's
    // counts.
    EXPECT_EQ(s.players(), (std::vector<std::pair<std::string, bool>>{{"Anna", false}, {"Boris", true}, {"Chen", false}}));
    EXPECT_EQ(s.chat->playerCountField()->text(), "1 PLAYER IN GAME");

    struct Case {
        const char* data;
        const char* count;
    };
    // The cases follow each other on one list, starting from Boris alone: Anna comes and makes 2,
    // Dora is passed over, Boris leaves and makes 1, Chen comes and makes 2.
    for (const Case& c : {Case{R"({"playerId":"p1","isInLobby":true})", "2 PLAYERS IN GAME"},
                          Case{R"({"playerId":"p4","isInLobby":true})", "2 PLAYERS IN GAME"},  // not ready: ignored
                          Case{R"({"playerId":"p2","isInLobby":false})", "1 PLAYER IN GAME"},
                          Case{R"({"playerId":"p3","isInLobby":true})", "2 PLAYERS IN GAME"}}) {
        SCOPED_TRACE(c.data);
        s.says(push("lobbyPlayerChanged", c.data));
        EXPECT_EQ(s.chat->playerCountField()->text(), c.count);
    }
    EXPECT_EQ(s.players(), (std::vector<std::pair<std::string, bool>>{{"Anna", true}, {"Boris", false}, {"Chen", true}}));
    // Once answered it listens no more: a later answer changes nothing.
    s.backend->getLobbyPlayers();
    s.deliver();
    // Boris has left by now, so this answer would turn his entry true again if it were still
    // heard.
    s.lobbyAnswer(R"([{"playerId":"p2"}])");
    EXPECT_FALSE(s.updater->playerLobby().at("p2"));
}

// What is typed goes to the back-end as this challenge's chat event and is
// shown only when it comes back.
TEST(InGameChatUpdaterNode, ATypedMessageIsSentAndShownOnlyWhenEchoed) {
    ChatScene s;
    s.addUpdater();
    s.ui->chatSelected();
    s.slide();
    s.chat->textInput()->setText("my turn soon");
    // The text field reports the end of typing by this notice; setting the text alone sends
    // nothing.
    engine::notice::Notice enter(engine::ui::TextInput::ENTER);
    s.chat->textInput()->dispatchNotice(enter);
    s.deliver();
    auto sent = s.transport->requests("challengeChatMessage");
    // An ASSERT, as the lines below read the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].string(wire::TYPE), "request");
    EXPECT_EQ(sent[0].string(wire::KIND), wire::CHALLENGE_EVENT);
    EXPECT_EQ(sent[0].string(wire::CHALLENGE_INSTANCE_ID), "c1");
    const auto* attributes = sent[0].member(wire::ATTRIBUTES);
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(tavimore::backend::protocol::stringMember(*attributes, "message"), "my turn soon");
    // Still only the two stored messages: the typed one is not shown ahead of its echo.
    EXPECT_EQ(s.chat->messages().size(), 2u);
    // The name shown comes from the "playerId" of the echo, so "p1" makes it Anna's message.
    s.says(push("challengeChatMessage", R"({"challengeInstanceId":"c1","message":"my turn soon","time":9,"playerId":"p1"})"));
    EXPECT_EQ(s.texts_().front(), "my turn soon / Anna");
}

// A lost reference lets go of everything: no listener stays on the
// back-end, the controller or the panel, and the maps are empty.
TEST(InGameChatUpdaterNode, TeardownLetsGoOfEveryListener) {
    ChatScene s;
    s.addUpdater();
    s.ui->chatSelected();
    s.slide();
    // A listener on the updater itself, to see that it drops those too. It is never called; only
    // its presence counts.
    s.updater->addEventListener("x", quandrel::event::Listener::keyed(&s, [](quandrel::event::Event&) {}));
    // Taking the screen away is enough: the updater stays in its own place in the tree and still
    // has to let go.
    s.navigator->removeNode(s.screen);
    EXPECT_EQ(s.updater->chatDisplay(), nullptr);
    EXPECT_TRUE(s.updater->playerNames().empty());
    EXPECT_TRUE(s.updater->playerLobby().empty());
    EXPECT_FALSE(s.updater->hasEventListener("x"));

    // Set to true first, because a listener left on the controller would show itself by switching
    // it to false.
    s.ui->panels = true;
    s.ui->chatSelected();
    EXPECT_TRUE(s.ui->panels);
    engine::notice::Notice press(engine::ui::Button::TRIGGERED);
    s.chat->chatButton()->dispatchNotice(press);
    EXPECT_EQ(s.clicks(), 0);
    // Letting go does not shut the panel: it stays open as it was, and the press on its button has
    // no effect.
    EXPECT_DOUBLE_EQ(s.chat->visibility(), 1);
    s.says(push("challengeChatMessage", R"({"challengeInstanceId":"c1","message":"late","time":9,"playerId":"p1"})"));
    EXPECT_EQ(s.chat->messages().size(), 2u);
    engine::notice::Notice enter(engine::ui::TextInput::ENTER);
    s.chat->textInput()->dispatchNotice(enter);
    s.deliver();
    EXPECT_TRUE(s.transport->requests("challengeChatMessage").empty());
    // Answers the request from before the teardown. No answer had come until now, so Anna could
    // turn true only through a listener that was still there.
    s.lobbyAnswer(R"([{"playerId":"p1"}])");
    EXPECT_EQ(s.players(), (std::vector<std::pair<std::string, bool>>{{"Anna", false}, {"Boris", false}, {"Chen", false}}));

    // Back again: the group is complete and it asks the lobby anew.
    s.navigator->addNode(s.screen);
    s.deliver();
    // The one from the start and a new one; no other request of this kind was sent in between.
    EXPECT_EQ(s.transport->requests("getLobbyPlayers").size(), 2u);
    EXPECT_EQ(s.updater->playerNames().size(), 3u);
}

// The open panel with its history and players at the HUD's design size:
// look at tests/tavimore/online/reference/in_game_chat.png.
TEST(InGameChatUpdaterNodeScreenshot, TheOpenPanelWithMessagesAndPlayers) {
    enginetest::PixelScene pixels(1024, 745, 0x02040A);
    // Without a renderer the test ends at this line, before any scene is built.
    if (!pixels.available()) GTEST_SKIP() << pixels.why();
    ChatScene s;
    s.addUpdater();
    s.lobbyAnswer(R"([{"playerId":"p1"},{"playerId":"p3"}])");
    s.ui->chatSelected();
    s.slide();
    // The time is cast to a whole number because to_string() of a double would write six decimals:
    // at(9, 4) has to appear as 1798621440000.
    s.says(push("challengeChatMessage", R"({"challengeInstanceId":"c1","message":"Attacking the centre next round","time":)" +
                                            std::to_string(static_cast<int64_t>(at(9, 4))) + R"(,"playerId":"p3"})"));
    // The HUD is lent to the pixel scene for the capture and taken out again at the end, so it has
    // no parent left when the destructor of ChatScene disposes of it.
    s.hud->removeFromParent();
    pixels.root->addChild(s.hud);
    EXPECT_TRUE(enginetest::matchesReference(pixels.capture(), "in_game_chat", 8, 80, "tavimore/online/reference"));
    s.hud->removeFromParent();
}

}  // namespace
