// The account screen in the whole program against the loopback server: the
// buttons' texts and states, linking each kind, unlinking, logging out, and
// the blocker during a sign-in; and how it looks at two window sizes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/HeadlessPlatform.h"
#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/TreeMap.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/DisplayPlugin.h"
#include "support/ScratchFolder.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/platform/FacebookSignIn.h"
#include "tavimore/backend/platform/GooglePlusSignIn.h"
#include "tavimore/backend/platform/NetworkMonitor.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"
#include "tavimore/display/navigation/popups/BlockScreenInteractionPopupHandler.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/online/screens/SocialMediaScreenNode.h"
#include "tavimore/server/support/TestServer.h"

namespace {

using menutest::MenuApp;
using server_test_support::TempFolder;
using server_test_support::TestServer;
using tavimore::backend::BackendNode;
using tavimore::backend::platform::FacebookSignIn;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;
using tavimore::online::screens::SocialMediaScreenNode;

// The network's state as the test sets it. start only keeps the callback, and set calls it before
// returning, on the caller's thread, whether or not the value changed.
class FakeNetwork : public tavimore::backend::platform::NetworkMonitor {
public:
    bool available() const override { return up; }
    void start(std::function<void()> changed) override { statusChanged = std::move(changed); }
    void set(bool value) {
        up = value;
        // Nothing is stored until start has run, and calling an empty std::function throws, so a
        // set before that only changes the state.
        if (statusChanged) statusChanged();
    }
    bool up = true;
    std::function<void()> statusChanged;
};

// Opens no session of its own: it records what the screen asked for and leaves the sign-in pending
// until the test calls report. Another openReadSession replaces report, so a test that needs an
// earlier one copies it first.
class FakeFacebook : public FacebookSignIn {
public:
    void init(const std::string& id) override { applicationId = id; }
    void openReadSession(const std::vector<std::string>& wanted, bool integrated, Report r) override {
        permissions = wanted;
        integratedDialog = integrated;
        report = std::move(r);
    }
    std::string applicationId;
    std::vector<std::string> permissions;
    // Starts as true so that a test expecting false passes only if the screen really handed over
    // false.
    bool integratedDialog = true;
    Report report;
};

// The set-up steps call done before they return, so a single press runs straight through to
// signIn, which holds its callback until the test answers. The silent sign-in fails at once, which
// leaves answer as the one way to succeed.
class FakeGooglePlus : public tavimore::backend::platform::GooglePlusSignIn {
public:
    void setup(const std::string&, std::function<void()> done) override { done(); }
    void silentSignIn(std::function<void(bool, std::string, std::string)> done) override { done(false, "", ""); }
    void disconnect() override { ++disconnects; }
    void setupForSignIn(const std::string& id, const std::vector<std::string>& wanted,
                        std::function<void()> done) override {
        clientId = id;
        scopes = wanted;
        done();
    }
    void signIn(std::function<void(bool, std::string, std::string)> done) override { answer = std::move(done); }
    std::string clientId;
    std::vector<std::string> scopes;
    // Empty until signIn is called. The tests pass success first and the token second, and leave
    // the third argument empty.
    std::function<void(bool, std::string, std::string)> answer;
    int disconnects = 0;
};

// The fakes only record these two ids. The tests compare them to show that the screen hands each
// to its own platform unchanged.
constexpr const char* kAppId = "1234567890123456";
constexpr const char* kClientId = "123456789012-abcdefghijklmnopqrstuvwxyz012345.apps.googleusercontent.com";

// The program with a back-end node on the loopback server and the account
// screen pushed on the play menu's place.
class AccountScreen {
public:
    // If the program does not start, the constructor returns early and leaves backend and screen
    // null, so a caller has to check started before it uses anything else here.
    AccountScreen(TestServer& server, const std::filesystem::path& folder,
                  std::shared_ptr<engine::platform::Platform> platform = nullptr, double width = 1024,
                  double height = 768)
        : app(tavimore::StorageFolder(folder / "storage"), width, height, std::move(platform)) {
        started = app.start();
        if (!started) return;
        app.settle();
        tavimore::backend::BackendSettings settings;
        settings.endpoint = server.endpoint();
        settings.apiSecret = server.secret();
        settings.certificateFile = server.certificate();
        // The node gets the same fakes that this class keeps, so what a test does to network or
        // googlePlus reaches the running program directly. Google+ is shared between the back-end
        // and the screen.
        BackendNode::Platform devices;
        devices.network = network;
        devices.googlePlus = googlePlus;
        backend = quandrel::core::Node::create<BackendNode>(settings, tavimore::StorageFolder(folder / "storage"),
                                                            folder / "keys", devices);
        // The node joins the scene before the screen is made and pushed, because the screen's
        // constructor is given no back-end of its own.
        app.main->scene()->addNode(backend);
        screen = quandrel::core::Node::create<SocialMediaScreenNode>(
            app.main->scales().uiScale, app.main->scales().uiAssetScale, app.main->audioManager(),
            SocialMediaScreenNode::SignIns{facebook, googlePlus, kAppId, kClientId});
        app.navigator().pushScreen(screen, true);
        app.settle();
    }

    // Runs the program by hand until done holds: each round waits briefly for a notice, delivers
    // what has come on this thread, and runs frames. The condition is tested before the clock, so
    // one that already holds succeeds without waiting. Success settles the program afterwards
    // without testing done again; a timeout returns false and settles nothing.
    bool pumpUntil(const std::function<bool()>& done, int waitMs = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        auto queue = quandrel::concurrency::NoticeQueue::current();
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // The wait is kept to 2 ms a round so that frames go on running, and done goes on
            // being tested, while no notice arrives.
            queue->waitFor(std::chrono::milliseconds(2));
            queue->deliver();
            app.frames();
        }
        app.settle();
        return true;
    }
    // The static cast checks nothing: it relies on the account screen's sprite being a
    // ButtonsMenuScreenSprite.
    std::string text(const std::shared_ptr<tavimore::display::components::PanelButton>& button) const {
        return std::static_pointer_cast<ButtonsMenuScreenSprite>(screen->sprite())->getButtonText(*button);
    }
    // The confirmation popup on show, or null.
    std::shared_ptr<tavimore::display::game::ui::popups::ConfirmationPopupDisplay> confirmation() const {
        // No handler, a handler without a popup and a popup of another kind all end as null, since
        // dynamic_pointer_cast passes a null pointer through.
        auto handler = app.navigator().currentPopupHandler();
        return std::dynamic_pointer_cast<tavimore::display::game::ui::popups::ConfirmationPopupDisplay>(
            handler ? handler->popup() : nullptr);
    }
    // Looks at the handler's type, not at its popup, and only at the current handler. A blocker
    // still waiting behind a confirmation therefore counts as not shown.
    bool blockerShown() const {
        return std::dynamic_pointer_cast<tavimore::display::navigation::popups::BlockScreenInteractionPopupHandler>(
                   app.navigator().currentPopupHandler()) != nullptr;
    }
    // Settles after the press, so what a test reads next is the state at rest. Tests that must see
    // the moment right after a press call MenuApp::press themselves.
    void press(const std::shared_ptr<tavimore::display::components::PanelButton>& button) {
        MenuApp::press(*button);
        app.settle();
    }
    // Links Facebook through the fake extension and waits for the sign-in.
    bool linkFacebook(TestServer& server, const std::string& id) {
        press(screen->facebookButton());
        if (!facebook->report) return false;
        facebook->report(FacebookSignIn::Outcome::Opened, server.token("FB", id, "Fay"));
        // Both halves are needed. Beside an account that is already linked, authenticated holds
        // from the start, and the end of the block alone would also follow a refusal.
        return pumpUntil([&] { return backend->authenticated() && !screen->interactionDisabled(); });
    }
    // Searches the whole trace for a part of a line, so a line left by an earlier step of the same
    // test counts as well.
    bool traced(const std::string& part) const {
        for (const auto& line : app.trace) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Members are destroyed in reverse order: the screen and the back-end pointers go first, then
    // the program, and the fakes last, so the program never outlives this class's hold on them.
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    std::shared_ptr<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
    std::shared_ptr<FakeGooglePlus> googlePlus = std::make_shared<FakeGooglePlus>();
    MenuApp app;
    bool started = false;
    std::shared_ptr<BackendNode> backend;
    std::shared_ptr<SocialMediaScreenNode> screen;
};

class SocialMediaScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server has to run before the account is built, because the constructor reads its
        // endpoint, secret and certificate.
        server.start();
        account = std::make_unique<AccountScreen>(server, scratch.path);
        ASSERT_TRUE(account->started);
    }
    // Ends the program while the server and the scratch folder are still there.
    void TearDown() override { account.reset(); }

    TestServer server;
    TempFolder scratch;
    std::unique_ptr<AccountScreen> account;
};

TEST_F(SocialMediaScreenTest, SignedOutItOffersEveryLinkAndNoLogOutAndKeepsTheBackEndUpWhileShown) {
    auto& a = *account;
    EXPECT_TRUE(a.backend->setupActive());
    EXPECT_EQ(a.text(a.screen->googlePlayButton()), "CONNECT GOOGLE PLAY");
    EXPECT_EQ(a.text(a.screen->facebookButton()), "CONNECT FACEBOOK");
    EXPECT_EQ(a.text(a.screen->googlePlusButton()), "CONNECT GOOGLE+");
    EXPECT_EQ(a.text(a.screen->logOutButton()), "LOG OUT");
    EXPECT_EQ(a.text(a.screen->backButton()), "BACK");
    EXPECT_TRUE(a.screen->googlePlayButton()->isEnabled());
    EXPECT_TRUE(a.screen->facebookButton()->isEnabled());
    EXPECT_TRUE(a.screen->googlePlusButton()->isEnabled());
    EXPECT_FALSE(a.screen->logOutButton()->isEnabled());
    // BACK leaves, and the back-end may be let go in the background again.
    a.press(a.screen->backButton());
    // The fixture still holds the screen after it has left, so this compares with a real node and
    // not with null.
    EXPECT_NE(a.app.navigator().currentScreen(), a.screen);
    EXPECT_FALSE(a.backend->setupActive());
}

TEST_F(SocialMediaScreenTest, WithoutNetworkOnlyBackWorksAndTheButtonsFollowTheNetwork) {
    auto& a = *account;
    // The fake reports the change within this call, so running frames is enough to bring it to the
    // buttons and no wait for the server is needed.
    a.network->set(false);
    a.app.frames();
    EXPECT_FALSE(a.screen->googlePlayButton()->isEnabled());
    EXPECT_FALSE(a.screen->facebookButton()->isEnabled());
    EXPECT_FALSE(a.screen->googlePlusButton()->isEnabled());
    // LOG OUT was off before the network went, since nobody is signed in; the three link buttons
    // are the ones that change here.
    EXPECT_FALSE(a.screen->logOutButton()->isEnabled());
    EXPECT_TRUE(a.screen->backButton()->isEnabled());
    a.network->set(true);
    a.app.frames();
    EXPECT_TRUE(a.screen->facebookButton()->isEnabled());
}

TEST_F(SocialMediaScreenTest, FacebookLinksWithoutAskingBlocksUntilSignedInAndNeverTracesTheToken) {
    auto& a = *account;
    a.press(a.screen->facebookButton());
    EXPECT_EQ(a.confirmation(), nullptr);
    EXPECT_TRUE(a.screen->interactionDisabled());
    EXPECT_TRUE(a.blockerShown());
    EXPECT_EQ(a.facebook->applicationId, kAppId);
    // The vectors are compared element by element, so the order of the permissions counts too.
    EXPECT_EQ(a.facebook->permissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_FALSE(a.facebook->integratedDialog);
    // A second press while blocked starts nothing more.
    auto first = a.facebook->report;
    // Calls the handler directly, past the button and the blocker, so the screen itself has to
    // turn the second press away. The copied first report must then still complete the sign-in.
    a.screen->onFacebook();
    // Kept in a variable so that the whole trace can be searched for this exact text at the end.
    const std::string token = server.token("FB", "fb-fay", "Fay");
    first(FacebookSignIn::Outcome::Opened, token);
    ASSERT_TRUE(a.pumpUntil([&] { return a.backend->authenticated() && !a.screen->interactionDisabled(); }));
    EXPECT_FALSE(a.blockerShown());
    EXPECT_EQ(a.text(a.screen->facebookButton()), "DISCONNECT FACEBOOK");
    EXPECT_EQ(a.text(a.screen->googlePlayButton()), "CONNECT GOOGLE PLAY");
    EXPECT_TRUE(a.screen->logOutButton()->isEnabled());
    // Later outcomes of the same session are not listened to.
    first(FacebookSignIn::Outcome::Closed, "");
    // The name would stand in the trace if the second report had been taken, as it does for the
    // outcomes in the next test.
    EXPECT_FALSE(a.traced("facebook sign-in: closed"));
    EXPECT_FALSE(a.traced(token));
}

TEST_F(SocialMediaScreenTest, ASignInThePlatformEndsWithoutATokenUnblocksAtOnceAndTracesOnlyItsName) {
    auto& a = *account;
    struct Case {
        FacebookSignIn::Outcome outcome;
        std::string token;
        std::string trace;
    };
    // Every round presses the button again, so it also shows that the round before left the screen
    // usable. The last case reports Opened with an empty token: the platform calls it a success,
    // but there is nothing to sign in with. No expected line is part of another, so one case
    // cannot pass on the trace of an earlier one.
    for (const Case& c : {Case{FacebookSignIn::Outcome::Cancelled, "", "facebook sign-in: cancelled"},
                          Case{FacebookSignIn::Outcome::OpenError, "", "facebook sign-in: openError"},
                          Case{FacebookSignIn::Outcome::SignInDisabled, "", "facebook sign-in: signInDisabled"},
                          Case{FacebookSignIn::Outcome::Opened, "", "facebook sign-in: opened without a token"}}) {
        a.press(a.screen->facebookButton());
        ASSERT_TRUE(a.screen->interactionDisabled());
        a.facebook->report(c.outcome, c.token);
        // Settling is enough here, because these outcomes end in the screen and no answer from the
        // server is awaited.
        a.app.settle();
        EXPECT_FALSE(a.screen->interactionDisabled()) << c.trace;
        EXPECT_FALSE(a.blockerShown()) << c.trace;
        EXPECT_TRUE(a.traced(c.trace)) << c.trace;
    }
    // Google+ refused by the person, too.
    a.press(a.screen->googlePlusButton());
    ASSERT_TRUE(a.screen->interactionDisabled());
    a.googlePlus->answer(false, "", "");
    a.app.settle();
    EXPECT_FALSE(a.screen->interactionDisabled());
    EXPECT_TRUE(a.traced("google+ sign-in: failed"));
    EXPECT_EQ(a.text(a.screen->googlePlusButton()), "CONNECT GOOGLE+");
}

TEST_F(SocialMediaScreenTest, LeavingDuringASignInTakesTheBlockerAlongAndALateAnswerIsIgnored) {
    auto& a = *account;
    a.press(a.screen->facebookButton());
    ASSERT_TRUE(a.screen->interactionDisabled());
    // The callback is copied so that it can still be called after the screen has been destroyed.
    auto report = a.facebook->report;
    a.app.navigator().popScreen(true);
    a.app.settle();
    EXPECT_FALSE(a.blockerShown());
    EXPECT_FALSE(a.backend->setupActive());
    // The fixture's own pointer has to go as well. Only if the weak pointer has then expired is
    // the late report really made for a screen that no longer exists.
    std::weak_ptr<SocialMediaScreenNode> gone = a.screen;
    a.screen.reset();
    ASSERT_TRUE(gone.expired());
    // The platform answers for a screen that is no more: nothing happens.
    report(FacebookSignIn::Outcome::Opened, server.token("FB", "fb-late", "Lee"));
    a.app.settle();
    // The token was a good one of the provider, so a report that was still listened to could have
    // signed Lee in.
    EXPECT_FALSE(a.backend->authenticated());
    EXPECT_EQ(a.app.navigator().currentPopupHandler(), nullptr);
}

TEST_F(SocialMediaScreenTest, ASignInTheServerRefusesUnblocksAndLeavesTheTextsAsTheyWere) {
    auto& a = *account;
    a.press(a.screen->facebookButton());
    // The text is not empty, so it passes the screen's check for a missing token and the refusal
    // has to come from the server.
    a.facebook->report(FacebookSignIn::Outcome::Opened, "not a token of the provider");
    // Waits for the unblocking alone, since this sign-in never becomes authenticated.
    ASSERT_TRUE(a.pumpUntil([&] { return !a.screen->interactionDisabled(); }));
    EXPECT_FALSE(a.backend->authenticated());
    EXPECT_EQ(a.text(a.screen->facebookButton()), "CONNECT FACEBOOK");
    EXPECT_FALSE(a.screen->logOutButton()->isEnabled());
}

TEST_F(SocialMediaScreenTest, GooglePlusAsksForItsScopesAndLinksWithTheIdToken) {
    auto& a = *account;
    a.press(a.screen->googlePlusButton());
    EXPECT_EQ(a.confirmation(), nullptr);
    EXPECT_EQ(a.googlePlus->clientId, kClientId);
    EXPECT_EQ(a.googlePlus->scopes,
              (std::vector<std::string>{"profile", "https://www.googleapis.com/auth/plus.login",
                                        "https://www.googleapis.com/auth/plus.me"}));
    // Stops the test if the screen never reached signIn, since calling an empty std::function
    // throws.
    ASSERT_TRUE(a.googlePlus->answer);
    a.googlePlus->answer(true, server.token("GP", "gp-gil", "Gil"), "");
    ASSERT_TRUE(a.pumpUntil([&] { return a.backend->authenticated() && !a.screen->interactionDisabled(); }));
    EXPECT_EQ(a.text(a.screen->googlePlusButton()), "DISCONNECT GOOGLE+");
}

TEST_F(SocialMediaScreenTest, GooglePlayAsksFirstWhileNothingIsLinkedAndSignsInAtOnceBesideAnotherAccount) {
    auto& a = *account;
    a.press(a.screen->googlePlayButton());
    auto popup = a.confirmation();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleField()->text(), "Connect Google Play");
    EXPECT_FALSE(a.screen->interactionDisabled());
    // LATER closes it and starts nothing.
    MenuApp::press(*popup->cancelButton());
    a.app.settle();
    EXPECT_EQ(a.confirmation(), nullptr);
    EXPECT_FALSE(a.screen->interactionDisabled());
    // SIGN IN starts it: this build's game services hold no token, so the
    // server refuses, and the screen is usable again.
    a.press(a.screen->googlePlayButton());
    ASSERT_NE(a.confirmation(), nullptr);
    // Pressed without settling, so that the block is seen before frames can bring in the server's
    // refusal.
    MenuApp::press(*a.confirmation()->confirmButton());
    EXPECT_TRUE(a.screen->interactionDisabled());
    ASSERT_TRUE(a.pumpUntil([&] { return !a.screen->interactionDisabled(); }));
    // A refusal faster than the confirmation's close finds the blocker still
    // waiting behind it: it comes and goes, and never stays.
    ASSERT_TRUE(a.pumpUntil([&] { return !a.blockerShown(); }));
    EXPECT_EQ(a.text(a.screen->googlePlayButton()), "CONNECT GOOGLE PLAY");
    // Beside a linked account it does not ask.
    ASSERT_TRUE(a.linkFacebook(server, "fb-fay"));
    // A bare press again: settling could let the refusal arrive and lift the block before the next
    // two checks.
    MenuApp::press(*a.screen->googlePlayButton());
    EXPECT_EQ(a.confirmation(), nullptr);
    EXPECT_TRUE(a.screen->interactionDisabled());
    ASSERT_TRUE(a.pumpUntil([&] { return !a.screen->interactionDisabled(); }));
}

TEST_F(SocialMediaScreenTest, UnlinkingTheLastAccountWarnsWithItsOwnTextsAndOneOfTwoWithThePlainOnes) {
    auto& a = *account;
    ASSERT_TRUE(a.linkFacebook(server, "fb-fay"));
    a.press(a.screen->googlePlusButton());
    a.googlePlus->answer(true, server.token("GP", "gp-fay", "Fay"), "");
    // Counts the linked ids, because authenticated has been true since the Facebook sign-in and
    // would not show that Google+ was added.
    ASSERT_TRUE(a.pumpUntil([&] { return a.backend->socialIDs().size() == 2 && !a.screen->interactionDisabled(); }));
    ASSERT_EQ(a.text(a.screen->googlePlusButton()), "DISCONNECT GOOGLE+");
    ASSERT_EQ(a.text(a.screen->facebookButton()), "DISCONNECT FACEBOOK");

    // One of two: the plain texts; KEEP leaves both.
    a.press(a.screen->googlePlusButton());
    ASSERT_NE(a.confirmation(), nullptr);
    EXPECT_EQ(a.confirmation()->titleField()->text(), "Disconnect this account?");
    MenuApp::press(*a.confirmation()->cancelButton());
    a.app.settle();
    EXPECT_EQ(a.backend->socialIDs().size(), 2u);
    a.press(a.screen->googlePlusButton());
    MenuApp::press(*a.confirmation()->confirmButton());
    a.app.settle();
    // Unlike linking, unlinking puts up no block, so the wait that follows watches the ids
    // instead.
    EXPECT_FALSE(a.screen->interactionDisabled());
    ASSERT_TRUE(a.pumpUntil([&] { return a.backend->socialIDs().size() == 1; }));
    EXPECT_EQ(a.text(a.screen->googlePlusButton()), "CONNECT GOOGLE+");
    EXPECT_EQ(a.text(a.screen->facebookButton()), "DISCONNECT FACEBOOK");

    // The last one: its own warning.
    a.press(a.screen->facebookButton());
    ASSERT_NE(a.confirmation(), nullptr);
    EXPECT_EQ(a.confirmation()->titleField()->text(), "Disconnect your last account?");
    EXPECT_EQ(a.confirmation()->confirmButton() != nullptr, true);
    MenuApp::press(*a.confirmation()->confirmButton());
    a.app.settle();
    // Either sign ends the wait: the player is signed out, or no linked id is left.
    ASSERT_TRUE(a.pumpUntil([&] { return !a.backend->authenticated() || a.backend->socialIDs().empty(); }));
    a.app.settle();
    EXPECT_EQ(a.text(a.screen->facebookButton()), "CONNECT FACEBOOK");
}

TEST_F(SocialMediaScreenTest, LogOutSignsOutAtOnceAndForgetsEveryRecord) {
    auto& a = *account;
    ASSERT_TRUE(a.linkFacebook(server, "fb-fay"));
    // The Facebook sign-in has left one record, so the count of zero after logging out shows a
    // removal and not a list that was empty all along.
    EXPECT_EQ(a.backend->loginRecords()->size(), 1);
    a.press(a.screen->logOutButton());
    EXPECT_EQ(a.confirmation(), nullptr);
    ASSERT_TRUE(a.pumpUntil([&] { return !a.backend->connected(); }));
    EXPECT_EQ(a.backend->loginRecords()->size(), 0);
    EXPECT_FALSE(a.screen->logOutButton()->isEnabled());
    EXPECT_EQ(a.text(a.screen->facebookButton()), "CONNECT FACEBOOK");
    // Logging out drops the connection but leaves linking on offer, unlike the loss of the
    // network, which turns these buttons off.
    EXPECT_TRUE(a.screen->facebookButton()->isEnabled());
}

// How it looks, signed out and with Facebook linked, at the design size and
// on a wide laptop screen, against tests/tavimore/online/screens/reference.
struct Size {
    int32_t width;
    int32_t height;
    // Tells the reference pictures of the sizes apart: 1024 by 745 gives "_1024x745", so the
    // signed-out picture is named "account_signed_out_1024x745".
    std::string suffix() const { return "_" + std::to_string(width) + "x" + std::to_string(height); }
};

class SocialMediaScreenshot : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        std::string why;
        auto platform = enginetest::headlessPlatform(GetParam().width, GetParam().height, why, 60);
        // GTEST_SKIP leaves SetUp at once and the test body does not run. The null check has to
        // come first, because the next line calls into the platform.
        if (!platform) GTEST_SKIP() << why;
        if (!platform->hasGraphics()) GTEST_SKIP() << "the " << platform->videoDriver() << " video driver has no GL";
        // Kept under its own type, since expectScreen needs the drawable size and the renderer,
        // while AccountScreen takes only the base class.
        sdl = platform;
        server.start();
        account = std::make_unique<AccountScreen>(server, scratch.path, platform, GetParam().width, GetParam().height);
        ASSERT_TRUE(account->started);
        account->app.main->displayPlugin()->engine()->stage()->setColor(0x0B1021);
    }
    // GoogleTest calls TearDown after a skipped SetUp too; account is null then and the reset does
    // nothing.
    void TearDown() override { account.reset(); }

    // Draws the current state once, reads the picture back and compares it with the reference of
    // this name and size. The program has to be at rest before the call, because nothing is
    // settled here.
    void expectScreen(const std::string& name) {
        account->app.main->displayPlugin()->engine()->render();
        engine::texture::Bitmap b;
        // Reads in drawable pixels, whose number can differ from the window's size.
        b.width = sdl->drawableWidth();
        b.height = sdl->drawableHeight();
        sdl->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
        // Makes every pixel opaque, so that only colour is compared. With four bytes a pixel the
        // alpha bytes are 3, 7, 11 and so on; 1024 by 745 pixels take 3051520 bytes, the last of
        // them an alpha byte.
        for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
        EXPECT_TRUE(enginetest::matchesReference(b, name + GetParam().suffix(), 12, 400,
                                                 "tavimore/online/screens/reference"));
    }

    TestServer server;
    TempFolder scratch;
    std::shared_ptr<engine::platform::SdlPlatform> sdl;
    std::unique_ptr<AccountScreen> account;
};

TEST_P(SocialMediaScreenshot, SignedOut) {
    expectScreen("account_signed_out");
}

TEST_P(SocialMediaScreenshot, WithFacebookLinked) {
    // linkFacebook ends by settling the program, so the picture is taken with the blocker gone and
    // the new text in place.
    ASSERT_TRUE(account->linkFacebook(server, "fb-fay"));
    expectScreen("account_facebook_linked");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SocialMediaScreenshot, ::testing::Values(Size{1024, 745}, Size{1366, 768}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the size is written as "w1024h745". Two tests at two
                             // sizes make four pictures.
                             return "w" + std::to_string(info.param.width) + "h" + std::to_string(info.param.height);
                         });

}  // namespace
