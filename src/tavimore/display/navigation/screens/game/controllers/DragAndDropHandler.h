#pragma once

#include <functional>
#include <memory>

#include "engine/notice/NoticeDispatcher.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace engine::audio {
class SoundManager;
}
namespace engine::displaylist {
class DisplayObject;
}
namespace engine::input {
class PanRecognizer;
}
namespace tavimore::display::game::ui {
class UILayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class UIControllerNode;

// The drag of a copy of an item from a HUD panel, with the finger, on the
// UI layer's drag-and-drop layer; every position is in the UI layer's
// space. A pan on the target takes only the touches whose point
// `shouldStartTracking` accepts; when it begins, the copy is made at its
// start point (`createDragged`), follows the finger and, when the finger
// lifts, the handler judges the drop (`endDrag`, which dispatches the
// verdict), then the copy goes and "click" plays. A start point with no
// item under it (the finger drifted before the pan began) starts no drag;
// a pan the engine cancels ends the drag as refused. Disabled at first.
//
// The flights of the handlers move a copy along a quadratic curve on the
// same layer: invisible for the delay, opaque from the start of the move
// (the source updater runs), landing after the duration (the destination
// updater runs, the copy goes) and reporting `finished` one delay later,
// all on the controller's clock.
class DragAndDropHandler {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::displaylist::DisplayObject>;
    using Updater = std::function<void()>;

    DragAndDropHandler(UIControllerNode& controller,
                       std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer, DisplayObjectPtr target,
                       std::shared_ptr<engine::audio::SoundManager> audioManager);
    virtual ~DragAndDropHandler();
    DragAndDropHandler(const DragAndDropHandler&) = delete;
    DragAndDropHandler& operator=(const DragAndDropHandler&) = delete;

    bool userDragEnabled() const noexcept;
    void setUserDragEnabled(bool value);
    bool tracking() const noexcept { return _dragged != nullptr; }
    const DisplayObjectPtr& dragged() const noexcept { return _dragged; }
    engine::input::PanRecognizer* dragGesture() const noexcept { return _dragGesture.get(); }

    // The hooks, in the order of a drag; the first two fail with "abstract
    // method" unless a handler provides them.
    virtual bool shouldStartTracking(double x, double y);
    virtual DisplayObjectPtr createDragged(double x, double y);
    virtual void beginDrag(double x, double y);
    virtual void changeDrag(double x, double y);
    virtual void endDrag(double x, double y);

    virtual void dispose();

    // C = M + (dy, -dx) / 3: a third of the way off the midpoint, at a right
    // angle to the left of the travel as seen on screen.
    static runtime::geom::Point leftControlPoint(const runtime::geom::Point& s, const runtime::geom::Point& e);
    // The upper side of the line when the travel has a horizontal part, the
    // left for a purely vertical one.
    static runtime::geom::Point upperControlPoint(const runtime::geom::Point& s, const runtime::geom::Point& e);

protected:
    // Whether an item lies at a start point (createDragged would succeed).
    virtual bool hasItemAt(double x, double y) = 0;
    // The verdict of a drag the engine cancelled.
    virtual void cancelDrag() = 0;

    // A point of one object's space in another's.
    static runtime::geom::Point convert(const runtime::geom::Point& point,
                                        const engine::displaylist::DisplayObject& from,
                                        const engine::displaylist::DisplayObject& to);
    // Both boxes meet, edges included.
    static bool meets(const runtime::geom::Rectangle& a, const runtime::geom::Rectangle& b) noexcept;
    // Its middle, rounded to whole units.
    static void centrePivot(engine::displaylist::DisplayObject& copy);
    // Starts a flight of `copy` from s to e around c on the drag-and-drop layer.
    void fly(DisplayObjectPtr copy, const runtime::geom::Point& s, const runtime::geom::Point& e,
             const runtime::geom::Point& c, double delay, double duration, Updater sourceUpdater,
             Updater destinationUpdater, std::function<void()> finished);

    UIControllerNode& controller() const noexcept { return *_controller; }
    const std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay>& uiLayer() const noexcept { return _uiLayer; }
    const DisplayObjectPtr& target() const noexcept { return _target; }

private:
    void onBegan();
    void onChanged();
    void onEnded();
    void onCancelled();
    void removeDragged();
    runtime::geom::Point panLocation() const;

    UIControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    DisplayObjectPtr _target;
    DisplayObjectPtr _dragged;
    std::shared_ptr<engine::input::PanRecognizer> _dragGesture;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    bool _disposed = false;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
