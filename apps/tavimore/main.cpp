// The game program: starts the application (tavimore::Main) in a resizable
// window and runs the frame loop until the window is closed. An error that
// escapes an event or a frame goes to a crash log, and the loop goes on; one
// that ends the program (no window, no GPU context, a context lost for good)
// is printed and goes to a crash log too.

#include <exception>

#include "Program.h"

int main() {
    try {
        tavimore::app::Program program;
        program.start();
        program.run();
        return 0;
    } catch (...) {
        tavimore::app::Program::reportFatal(std::current_exception());
    }
    return 1;
}
