/*
 * Turns a scroll position into a small set of live rows. measure() asks one spare renderer per
 * factory for heights and stores running tops, which the scroll limit, rowAt() and validate()
 * read. validate(), run before each drawing, returns rows outside the view to their pools and then
 * fills the visible range from them. Touches only change the scroll position or the selection;
 * rows move at the next layout. Each live row has an entry in both _active and _activeFactory, and
 * the two must change together.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/TouchNotice.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace engine::ui {

ORVIK_DEFINE_CLASS(ListView, "engine.ui::ListView", displaylist::DisplayObjectContainer)

namespace {

constexpr double kDragThreshold = 10;

}  // namespace

ListView::ListView(double width, double height) : _width(width), _height(height) {
    addNoticeListener(input::TouchNotice::TOUCH, [this](notice::Notice& n) { onTouch(n); });
}

ListView::~ListView() = default;

void ListView::setRowFactory(const std::string& id, RowFactory make) {
    if (!make) {
        throw runtime::error::ArgumentError("row factory must not be empty");
    }
    Factory& f = _factories[id];
    f.make = std::move(make);
    f.pool.clear();
    f.measurer.reset();
    _measured = false;
}

void ListView::setFactoryIdFunction(FactoryIdFunction function) {
    _factoryId = std::move(function);
    _measured = false;
}

void ListView::setItems(std::vector<runtime::Value> items) {
    _items = std::move(items);
    _measured = false;
    // Every row shows another item now.
    for (auto& [index, row] : _active) {
        removeChild(row->display());
        // The items are already replaced here, so the row's pool comes from the id recorded when
        // it was shown, not from factoryIdOf().
        factory(_activeFactory[index]).pool.push_back(row);
    }
    _active.clear();
    _activeFactory.clear();
    // A selection still in range keeps its index though the item may differ; one out of range is
    // cleared without a CHANGE notice.
    if (_selectedIndex >= numItems()) {
        _selectedIndex = -1;
    }
    // This measures the new items, so a list with items needs its factories set first, or
    // factory() throws.
    _scroll = std::clamp(_scroll, 0.0, std::max(0.0, maxVerticalScrollPosition()));
}

void ListView::invalidateRow(int32_t index) {
    if (index >= 0 && index < numItems()) {
        _measured = false;
    }
}

void ListView::setSelectedIndex(int32_t index) {
    if (index < -1 || index >= numItems()) {
        throw runtime::error::RangeError("invalid item index: " + std::to_string(index));
    }
    if (index == _selectedIndex) {
        return;
    }
    _selectedIndex = index;
    // Rows are updated before the notice, so a listener finds the index and the rows in agreement.
    for (auto& [i, row] : _active) {
        row->setSelected(i == index);
    }
    notice::Notice change(CHANGE);
    dispatchNotice(change);
}

std::string ListView::factoryIdOf(int32_t index) const {
    return _factoryId ? _factoryId(_items[static_cast<size_t>(index)], index) : std::string("default");
}

ListView::Factory& ListView::factory(const std::string& id) {
    auto it = _factories.find(id);
    if (it == _factories.end() || !it->second.make) {
        throw runtime::error::ArgumentError("no row factory named " + id);
    }
    return it->second;
}

void ListView::measure() {
    if (_measured) {
        return;
    }
    _heights.assign(_items.size(), 0);
    // One entry more than the items: heights 20, 30 and 10 give tops 0, 20, 50 and 60, the last
    // being the full content height. An empty list still has the single 0, so back() is valid.
    _tops.assign(_items.size() + 1, 0);
    for (int32_t i = 0; i < numItems(); ++i) {
        Factory& f = factory(factoryIdOf(i));
        if (!f.measurer) {
            f.measurer = f.make();
        }
        f.measurer->setData(_items[static_cast<size_t>(i)]);
        f.measurer->setIndex(i);
        f.measurer->setOwner(this);
        // Negative heights count as 0, which keeps the tops in rising order for the binary search
        // in rowAt().
        _heights[static_cast<size_t>(i)] = std::max(0.0, f.measurer->rowHeight(_width));
        _tops[static_cast<size_t>(i) + 1] = _tops[static_cast<size_t>(i)] + _heights[static_cast<size_t>(i)];
    }
    // Set last, so a factory or renderer that throws leaves the list unmeasured and the next call
    // starts over.
    _measured = true;
}

double ListView::maxVerticalScrollPosition() {
    measure();
    return std::max(0.0, _tops.back() - _height);
}

void ListView::setVerticalScrollPosition(double position) {
    _scroll = std::clamp(position, 0.0, maxVerticalScrollPosition());
}

double ListView::rowTop(int32_t index) {
    measure();
    if (index < 0 || index >= numItems()) {
        throw runtime::error::RangeError("invalid item index: " + std::to_string(index));
    }
    return _tops[static_cast<size_t>(index)];
}

int32_t ListView::rowAt(double y) {
    measure();
    if (y < 0 || _items.empty() || y >= _tops.back()) {
        return -1;
    }
    // Finds the first top beyond y and steps back one. With tops 0, 20, 50 and 60, a y of 20 gives
    // row 1 and 19 gives row 0; a row of height 0 is never returned.
    auto it = std::upper_bound(_tops.begin(), _tops.end(), y);
    return static_cast<int32_t>(it - _tops.begin()) - 1;
}

void ListView::setWidth(double width) {
    _width = width;
    _measured = false;
}

void ListView::setHeight(double height) {
    _height = height;
    _scroll = std::clamp(_scroll, 0.0, maxVerticalScrollPosition());
}

void ListView::validate() {
    measure();
    // These start values form an empty range, so when nothing shows, every live row is released
    // and the fill loop does not run.
    int32_t first = numItems();
    int32_t last = -1;
    for (int32_t i = 0; i < numItems(); ++i) {
        double top = _tops[static_cast<size_t>(i)] - _scroll;
        double bottom = top + _heights[static_cast<size_t>(i)];
        if (bottom > 0 && top < _height) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    }
    // Rows that left the view go back to their pools.
    for (auto it = _active.begin(); it != _active.end();) {
        if (it->first < first || it->first > last) {
            removeChild(it->second->display());
            factory(_activeFactory[it->first]).pool.push_back(it->second);
            // Must come before the erase from _active, which invalidates the iterator that holds
            // the key.
            _activeFactory.erase(it->first);
            it = _active.erase(it);
        } else {
            ++it;
        }
    }
    for (int32_t i = first; i <= last; ++i) {
        auto found = _active.find(i);
        std::shared_ptr<ListRowRenderer> row;
        if (found == _active.end()) {
            std::string id = factoryIdOf(i);
            Factory& f = factory(id);
            if (f.pool.empty()) {
                row = f.make();
            } else {
                row = f.pool.back();
                f.pool.pop_back();
            }
            // setData() comes last here, but measure() calls it before setIndex() and setOwner(),
            // so a renderer cannot rely on either being set by then.
            row->setOwner(this);
            row->setFactoryId(id);
            row->setIndex(i);
            row->setData(_items[static_cast<size_t>(i)]);
            _active[i] = row;
            _activeFactory[i] = id;
            addChild(row->display());
        } else {
            row = found->second;
        }
        // Done for rows that stayed too: the scroll position may have changed, and a pooled row
        // may carry an old selection.
        row->setSelected(i == _selectedIndex);
        row->display()->setPosition(0, _tops[static_cast<size_t>(i)] - _scroll);
    }
}

runtime::geom::Rectangle ListView::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double xs[4] = {0, _width, 0, _width};
    const double ys[4] = {0, 0, _height, _height};
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, m.transformX(xs[i], ys[i]));
        maxX = std::max(maxX, m.transformX(xs[i], ys[i]));
        minY = std::min(minY, m.transformY(xs[i], ys[i]));
        maxY = std::max(maxY, m.transformY(xs[i], ys[i]));
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

displaylist::DisplayObject* ListView::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    // Tested before the children, so the clipped part of a row takes no hits; a NaN coordinate
    // fails too.
    if (!(p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height)) {
        return nullptr;
    }
    DisplayObject* hit = DisplayObjectContainer::hitTest(p, forTouch);
    return hit ? hit : this;
}

void ListView::render(render::RenderState& state, double parentAlpha) {
    validate();
    state.pushClipRect(getBounds(nullptr));
    DisplayObjectContainer::render(state, parentAlpha);
    state.popClipRect();
}

void ListView::onTouch(notice::Notice& n) {
    auto* touches = dynamic_cast<input::TouchNotice*>(&n);
    if (!touches) {
        return;
    }
    input::Touch* touch = touches->touch(*this);
    if (!touch) {
        return;
    }
    runtime::geom::Point p = touch->location(this);
    switch (touch->phase()) {
        case input::TouchPhase::Began:
            if (_touchId < 0) {
                _touchId = touch->id();
                _dragging = false;
                _touchStartY = p.y;
                _scrollStart = _scroll;
            }
            break;
        case input::TouchPhase::Moved:
            if (touch->id() == _touchId) {
                if (!_dragging && std::abs(p.y - _touchStartY) > kDragThreshold) {
                    _dragging = true;
                }
                if (_dragging) {
                    // Measured from the start of the touch, not from the last move: from y 100 and
                    // scroll 50, a move to 85 asks for scroll 65.
                    setVerticalScrollPosition(_scrollStart - (p.y - _touchStartY));
                }
            }
            break;
        case input::TouchPhase::Ended:
            if (touch->id() == _touchId) {
                _touchId = -1;
                if (!_dragging && _selectable && p.x >= 0 && p.x < _width && p.y >= 0 && p.y < _height) {
                    // p.y is relative to the view while rowAt() takes a content height. A touch
                    // below the last row gives -1 and keeps the selection.
                    int32_t row = rowAt(p.y + _scroll);
                    if (row >= 0) {
                        setSelectedIndex(row);
                    }
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace engine::ui
