#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "runtime/geom/Rectangle.h"

namespace engine::input {
class Touch;
}

namespace engine::displaylist {

// The top of the engine's display tree. Its logical size (stage units) is
// what the application lays out in; the viewport is the part of the window
// (in window units) into which the stage is drawn. The engine's root object
// is the stage's first child. The stage reports the window's resizes with a
// "resize" notice (notice::ResizeNotice) and changes nothing by itself.
class Stage : public DisplayObjectContainer {
    ORVIK_CLASS(Stage)
public:
    Stage() = default;
    Stage(double stageWidth, double stageHeight, uint32_t color = 0);

    double stageWidth() const noexcept { return _stageWidth; }
    void setStageWidth(double w) noexcept { _stageWidth = w; }
    double stageHeight() const noexcept { return _stageHeight; }
    void setStageHeight(double h) noexcept { _stageHeight = h; }
    // The colour (0xRRGGBB) the window is cleared with every frame.
    uint32_t color() const noexcept { return _color; }
    void setColor(uint32_t c) noexcept { _color = c & 0xFFFFFF; }

    // In window units; the engine draws the stage's whole extent into it.
    const runtime::geom::Rectangle& viewPort() const noexcept { return _viewPort; }
    void setViewPort(const runtime::geom::Rectangle& r);
    // Device pixels per window unit, as the engine uses them (1 without high-resolution support).
    double nativeContentScaleFactor() const noexcept { return _nativeContentScaleFactor; }
    void setNativeContentScaleFactor(double f) noexcept { _nativeContentScaleFactor = f; }
    // Device pixels per stage unit: viewport width × native factor ÷ stage width (1 for an empty stage).
    double contentScaleFactor() const noexcept;

    // The object that typed text and keys go to (a text input), or null.
    // Setting one turns the platform's text input on, clearing it off.
    std::shared_ptr<DisplayObject> focus() const noexcept { return _focus.lock(); }
    void setFocus(const std::shared_ptr<DisplayObject>& object);
    // Told whether text input is wanted when the focus changes (the engine sets it).
    void setFocusHandler(std::function<void(bool)> handler) { _focusHandler = std::move(handler); }

    // Hears every touch that changes, just before its notice is sent, whatever
    // the notice's listeners then stop: the feed of the gesture input. One
    // at a time (empty: none).
    using TouchObserver = std::function<void(const std::shared_ptr<input::Touch>&)>;
    void setTouchObserver(TouchObserver observer) { _touchObserver = std::move(observer); }
    const TouchObserver& touchObserver() const noexcept { return _touchObserver; }

    // The stage's extent (0, 0, stageWidth, stageHeight), whatever its children draw.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // A child hit at the point, else the stage itself within its extent (touches
    // that meet no object still reach the stage); null outside it.
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;

protected:
    Stage* asStage() noexcept override { return this; }

private:
    double _stageWidth = 0;
    double _stageHeight = 0;
    uint32_t _color = 0;
    runtime::geom::Rectangle _viewPort;
    double _nativeContentScaleFactor = 1;
    std::weak_ptr<DisplayObject> _focus;
    std::function<void(bool)> _focusHandler;
    TouchObserver _touchObserver;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace engine::displaylist
