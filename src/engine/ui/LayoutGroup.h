#pragma once

#include <cstdint>
#include <memory>

#include "engine/displaylist/DisplayObjectContainer.h"

namespace engine::ui {

// A container that places its children in a row or a column, in child
// order: `gap` between them, padding around, and across the line at the
// start, the centre or the end of the group's box. The box is the size set
// (width and height set it, not the scale) or, where none is set, what the
// children take with the padding. The layout runs before every drawing and
// on validate(); children are placed by their bounds in the group.
class LayoutGroup : public displaylist::DisplayObjectContainer {
    ORVIK_CLASS(LayoutGroup)
public:
    enum class Direction : uint8_t { Horizontal, Vertical };
    enum class Align : uint8_t { Start, Center, End };

    explicit LayoutGroup(Direction direction = Direction::Vertical);

    Direction direction() const noexcept { return _direction; }
    void setDirection(Direction d) noexcept { _direction = d; }
    double gap() const noexcept { return _gap; }
    void setGap(double gap) noexcept { _gap = gap; }
    void setPadding(double all) noexcept { _top = _right = _bottom = _left = all; }
    void setPadding(double top, double right, double bottom, double left) noexcept;
    // Where children sit across the line.
    Align align() const noexcept { return _align; }
    void setAlign(Align align) noexcept { _align = align; }

    void setWidth(double width) override { _explicitWidth = width; }
    void setHeight(double height) override { _explicitHeight = height; }
    // Places the children now.
    void validate();
    // The group's box after the last layout.
    double boxWidth() const noexcept { return _boxWidth; }
    double boxHeight() const noexcept { return _boxHeight; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(render::RenderState& state, double parentAlpha) override;

private:
    Direction _direction;
    Align _align = Align::Start;
    double _gap = 0;
    double _top = 0;
    double _right = 0;
    double _bottom = 0;
    double _left = 0;
    double _explicitWidth = -1;
    double _explicitHeight = -1;
    double _boxWidth = 0;
    double _boxHeight = 0;
};

}  // namespace engine::ui
