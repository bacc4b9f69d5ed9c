#pragma once

#include <cstdint>
#include <memory>

namespace engine::displaylist {
class DisplayObject;
}

namespace tavimore::display::navigation::screens::game::controllers {

// What the board controller uses of the HUD's round-order panel (bottom
// left of the UI layer): which player symbol lies under a point of the
// panel's space (the nearest hit centre, the later on a tie; −1 for none)
// and which slot shows enlarged as the selected player (−1 for none).
class IRoundOrderPanel {
public:
    virtual ~IRoundOrderPanel() = default;

    virtual int32_t getPlayerIndexAtLocation(double x, double y) const = 0;
    virtual int32_t selectedPlayerIndex() const = 0;
    virtual void setSelectedPlayerIndex(int32_t index) = 0;

    // The panel's display, whose "touch" notices (its own and its children's)
    // the board reads, and whose space getPlayerIndexAtLocation takes; null: none.
    virtual std::shared_ptr<engine::displaylist::DisplayObject> touchDisplay() const { return nullptr; }
};

}  // namespace tavimore::display::navigation::screens::game::controllers
