#pragma once

#include <exception>
#include <memory>

namespace engine::platform {
class SdlPlatform;
}
namespace tavimore {
class Main;
}

namespace tavimore::app {

// The game program as `main` runs it: the resizable window of 1280 × 800 on
// SDL (the person's display, or the driver SDL_VIDEODRIVER names), the
// sound output (silent where none opens), the application folder, the
// back-end of the person's configuration, and tavimore::Main on them. The
// end-to-end tests start the very same program and drive it pass by pass.
class Program {
public:
    // Errors of the platform (no window, no GPU context) leave the constructor.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts the application; frames begin with the next pass.
    void start();
    // One pass of the frame loop. An error that escapes an event or a frame
    // goes to the crash log and the program goes on; one that ends it (a
    // GPU context lost for good) is thrown. False once the window is closed.
    bool pass();
    // Passes until the window is closed, then stops the display.
    void run();
    // Lets the display go once the loop has ended (not after an error that
    // ended the program).
    void stop();

    Main& main() const noexcept { return *_main; }
    engine::platform::SdlPlatform& platform() const noexcept { return *_platform; }

    // The error that ends the program: in the terminal and in a crash log.
    static void reportFatal(const std::exception_ptr& error);

private:
    std::shared_ptr<engine::platform::SdlPlatform> _platform;
    std::unique_ptr<Main> _main;
    bool _stopped = false;
};

}  // namespace tavimore::app
