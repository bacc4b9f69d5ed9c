#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/KeyCodeNotice.h"
#include "engine/notice/Notice.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/HeadlessPlatform.h"
#include "runtime/error/Error.h"

using engine::core::Engine;
using engine::notice::Notice;
using engine::platform::SdlPlatform;

namespace {

// A headless platform, or null when SDL has no headless driver here.
std::shared_ptr<SdlPlatform> headless(std::string& why) {
    auto platform = enginetest::headlessPlatform(320, 200, why);
    return platform;
}

// The dt of a few frames of a started engine on a headless platform paced to
// 60 frames a second, at a time scale (empty when SDL has no headless driver).
std::vector<double> pacedSteps(double timeScale, std::string& why) {
    auto platform = enginetest::headlessPlatform(320, 200, why, 60, false, timeScale);
    if (!platform) return {};
    Engine engine(platform, [] { return std::make_shared<engine::displaylist::Sprite>(); });
    std::vector<double> steps;
    engine.addFrameListener([&](double dt) { steps.push_back(dt); });
    engine.start();
    for (int i = 0; i < 4; ++i) platform->runOnce();
    return steps;
}

void pushWindowEvent(const SdlPlatform&, Uint8 kind) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = kind;
    ev.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&ev);
}

}  // namespace

TEST(SdlPlatform, HeadlessEngineStepsFramesWithPositiveDt) {
    std::string why;
    auto platform = headless(why);
    if (!platform) {
        GTEST_SKIP() << "SDL cannot start a headless video driver: " << why;
    }
    EXPECT_TRUE(platform->videoDriver() == "offscreen" || platform->videoDriver() == "dummy")
        << platform->videoDriver();
    EXPECT_EQ(platform->stageWidth(), 320);
    EXPECT_EQ(platform->stageHeight(), 200);

    Engine engine(platform, [] { return std::make_shared<engine::displaylist::Sprite>(); });
    engine.stage()->setColor(0x3366CC);
    std::vector<double> steps;
    engine.addFrameListener([&](double dt) { steps.push_back(dt); });
    engine.start();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(platform->runOnce());
    }
    ASSERT_EQ(steps.size(), 5u);
    for (double dt : steps) {
        EXPECT_GT(dt, 0);
        EXPECT_LT(dt, 5);
    }
    ASSERT_NE(engine.root(), nullptr);

    if (platform->hasGraphics()) {
        engine.render();
        uint32_t pixel = 0;
        ASSERT_TRUE(platform->renderer().readPixel(10, 10, pixel));
        EXPECT_EQ(pixel, 0x3366CCFFu) << platform->renderer().description();
    } else {
        std::cout << "[ note ] " << platform->videoDriver() << " driver: no GL context, frames ran without drawing\n";
    }
}

// Paced frames stand at least a few milliseconds of wall time apart: at a
// scale of 1000 each later frame's dt is seconds, at a scale that is no
// number the clock runs as at 1.
TEST(SdlPlatform, TheTimeScaleMultipliesEveryFramesDt) {
    std::string why;
    const auto fast = pacedSteps(1000, why);
    if (!why.empty()) {
        GTEST_SKIP() << "SDL cannot start a headless video driver: " << why;
    }
    ASSERT_EQ(fast.size(), 4u);
    for (size_t i = 1; i < fast.size(); ++i) EXPECT_GT(fast[i], 1) << i;
    const auto plain = pacedSteps(std::nan(""), why);
    ASSERT_EQ(plain.size(), 4u);
    for (double dt : plain) {
        EXPECT_GT(dt, 0);
        EXPECT_LT(dt, 5);
    }
}

TEST(SdlPlatform, WindowEventsBecomeApplicationNotices) {
    std::string why;
    auto platform = headless(why);
    if (!platform) {
        GTEST_SKIP() << "SDL cannot start a headless video driver: " << why;
    }
    if (!platform->hasGraphics()) {
        GTEST_SKIP() << "the window id is reached through the GL context, which the dummy driver lacks";
    }
    Engine engine(platform, [] { return std::make_shared<engine::displaylist::Sprite>(); });
    engine.setSuspendOnDeactivate(true);
    std::vector<std::string> notices;
    for (const char* type : {Notice::ACTIVATE, Notice::DEACTIVATE, Notice::EXITING}) {
        platform->addNoticeListener(type, [&notices](Notice& e) { notices.push_back(e.type()); });
    }
    int steps = 0;
    engine.addFrameListener([&](double) { ++steps; });
    engine.start();
    ASSERT_TRUE(platform->runOnce());
    EXPECT_EQ(steps, 1);

    pushWindowEvent(*platform, SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(platform->runOnce());
    EXPECT_FALSE(platform->active());
    EXPECT_FALSE(platform->framesWanted());
    ASSERT_TRUE(platform->runOnce());  // waits briefly for news, draws nothing
    EXPECT_EQ(steps, 1);

    pushWindowEvent(*platform, SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(platform->runOnce());
    EXPECT_EQ(steps, 2);

    pushWindowEvent(*platform, SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(platform->runOnce());
    pushWindowEvent(*platform, SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(platform->runOnce());

    pushWindowEvent(*platform, SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(platform->runOnce());
    EXPECT_TRUE(platform->quitRequested());
    EXPECT_EQ(notices, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate", "exiting"}));
}

TEST(SdlPlatform, OnlyOneAtATime) {
    std::string why;
    auto platform = headless(why);
    if (!platform) {
        GTEST_SKIP() << "SDL cannot start a headless video driver: " << why;
    }
    std::string refused;
    EXPECT_EQ(headless(refused), nullptr);
    EXPECT_EQ(refused, "only one SDL platform can exist at a time");
    platform.reset();
    EXPECT_NE(headless(why), nullptr);
}

TEST(SdlPlatform, BoardKeysGoDownAndUpOnTheStageWithTheirCodes) {
    std::string why;
    auto platform = headless(why);
    if (!platform) {
        GTEST_SKIP() << "SDL cannot start a headless video driver: " << why;
    }
    Engine engine(platform, [] { return std::make_shared<engine::displaylist::Sprite>(); });
    std::vector<std::string> keys;
    for (const char* type : {engine::notice::KeyCodeNotice::KEY_CODE_DOWN, engine::notice::KeyCodeNotice::KEY_CODE_UP}) {
        engine.stage()->addNoticeListener(type, [&keys](Notice& n) {
            auto& key = static_cast<engine::notice::KeyCodeNotice&>(n);
            keys.push_back(std::to_string(key.keyCode()) + (key.down() ? " down" : " up"));
        });
    }
    engine.start();
    auto push = [](Uint32 type, SDL_Keycode sym, Uint8 repeat) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.keysym.sym = sym;
        ev.key.repeat = repeat;
        SDL_PushEvent(&ev);
    };
    push(SDL_KEYDOWN, SDLK_LSHIFT, 0);
    push(SDL_KEYDOWN, SDLK_LSHIFT, 1);  // held: not repeated
    push(SDL_KEYUP, SDLK_LSHIFT, 0);
    push(SDL_KEYDOWN, SDLK_F1, 0);  // not a board key
    ASSERT_TRUE(platform->runOnce());
    // While a text field takes typing, keys go up but never down.
    platform->setTextInputActive(true);
    push(SDL_KEYDOWN, SDLK_w, 0);
    push(SDL_KEYUP, SDLK_w, 0);
    ASSERT_TRUE(platform->runOnce());
    platform->setTextInputActive(false);
    EXPECT_EQ(keys, (std::vector<std::string>{"16 down", "16 up", "87 up"}));
}

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

}  // namespace

// A window that gets no GPU context would stay black: outside headless mode
// the platform refuses to start and says why (here Mesa finds no driver).
TEST(SdlPlatform, AWindowWithoutAGpuContextIsRefusedWithTheReason) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    ScopedEnvironment noGlDrivers("LIBGL_DRIVERS_PATH", "/nonexistent-gl-drivers");
    ScopedEnvironment noSoftware("LIBGL_ALWAYS_SOFTWARE", "0");
    SdlPlatform::Options options;
    options.width = 320;
    options.height = 200;
#if defined(__SANITIZE_ADDRESS__)
    // Mesa keeps a block of its failed start-up and is unloaded before the
    // leak check can name it: not the platform's to free.
    __lsan::ScopedDisabler mesaFailedStartUp;
#endif
    try {
        SdlPlatform platform(options);
        if (!platform.hasGraphics()) FAIL() << "a window without a GPU context was opened";
        GTEST_SKIP() << "the GL driver loaded without its driver folder";
    } catch (const runtime::error::Error& e) {
        EXPECT_NE(e.message().find("cannot make the GPU context (OpenGL ES 2.0) of the window: "), std::string::npos)
            << e.message();
    }
}

// A lost context that SDL could not make again leaves nothing to draw with:
// the next pass throws the reason, and the platform says it is lost for good.
TEST(SdlPlatform, AContextLostForGoodIsReportedAndRemembered) {
    std::string why;
    auto platform = headless(why);
    if (!platform) {
        GTEST_SKIP() << "SDL cannot start a headless video driver: " << why;
    }
    if (!platform->hasGraphics()) {
        GTEST_SKIP() << "the dummy driver has no GPU context to lose";
    }
    EXPECT_FALSE(platform->graphicsLost());
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_Event ev{};
    ev.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&ev);
    try {
        platform->runOnce();
        FAIL() << "a lost context went unreported";
    } catch (const runtime::error::Error& e) {
        EXPECT_NE(e.message().find("the GPU context was lost and no new one could be made"), std::string::npos)
            << e.message();
    }
    EXPECT_TRUE(platform->graphicsLost());
}
