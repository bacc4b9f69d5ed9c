#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "runtime/geom/Point.h"

namespace engine::displaylist {
class DisplayObject;
class Stage;
}  // namespace engine::displaylist
namespace tavimore::display::game::battle {
class BattleLayerDisplay;
}
namespace tavimore::logic::player::human::plugin::combat {
class HumanPlayerAssignHitsRequestPluginNode;
}

namespace e2e {

// The person's hand on a salvo's shots: one shot not tried yet, found in the
// battle layer's centre panel, dragged onto each enemy ship in turn until
// the hits plugin takes it (a drop the shot cannot hit is taken back by the
// battle layer). The drag itself is given: the end-to-end run's SDL events
// at the program's window, or a test's pointer events on an in-memory stage.
// The places come from the display list, in the stage's space.
class ShotDragger {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::displaylist::DisplayObject>;
    // A press at `from`, moves to `to`, a release there, and the frames that let the drop land.
    using Drag = std::function<void(runtime::geom::Point from, runtime::geom::Point to)>;

    ShotDragger(engine::displaylist::Stage& stage, Drag drag);

    // The centre panel's shots free to drag: fully bright, and a touch at
    // their centre reaches the battle layer (which drags them) and no button over them.
    std::vector<DisplayObjectPtr> shots(const tavimore::display::game::battle::BattleLayerDisplay& layer) const;
    // The ships a shot of that side may be dropped on: the other side's ships still in the battle.
    static std::vector<DisplayObjectPtr> targets(const tavimore::display::game::battle::BattleLayerDisplay& layer,
                                                 bool attacker);
    // Drags one shot not tried yet onto the targets in turn until the plugin
    // has placed one hit more; false when every shot has been tried.
    bool dragOne(const std::vector<DisplayObjectPtr>& shots, const std::vector<DisplayObjectPtr>& targets,
                 const tavimore::logic::player::human::plugin::combat::HumanPlayerAssignHitsRequestPluginNode& hits);
    // A new salvo: every shot may be tried again.
    void forget() { _tried.clear(); }

    // The last drop that placed a hit: the shot dragged and the ship it went to (null before one).
    const DisplayObjectPtr& lastShot() const noexcept { return _lastShot; }
    const DisplayObjectPtr& lastTarget() const noexcept { return _lastTarget; }

    // An object's centre in the stage's space.
    runtime::geom::Point centre(const engine::displaylist::DisplayObject& object) const;

private:
    // Whether a touch at the object's centre reaches it or `answering`, which takes touches for it.
    bool reachable(const engine::displaylist::DisplayObject& object,
                   const engine::displaylist::DisplayObject& answering) const;

    engine::displaylist::Stage& _stage;
    Drag _drag;
    std::set<const engine::displaylist::DisplayObject*> _tried;
    DisplayObjectPtr _lastShot;
    DisplayObjectPtr _lastTarget;
};

}  // namespace e2e
