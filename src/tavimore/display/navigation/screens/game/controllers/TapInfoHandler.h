#pragma once

namespace tavimore::display::navigation::screens::game::controllers {

// One of the popup controller's tap-to-info handlers: turns a single tap on
// its display (the board, a research or technology track, the ships panel)
// into an information popup. `onTap` takes the tap's stage location; the
// handler's own tap gesture calls it, and so may a test.
class TapInfoHandler {
public:
    virtual ~TapInfoHandler() = default;
    virtual void onTap(double stageX, double stageY) = 0;
    // Stops listening and drops the gestures and displays.
    virtual void dispose() = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
