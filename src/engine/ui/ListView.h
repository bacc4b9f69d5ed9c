#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "runtime/Value.h"

namespace engine::ui {

class ListView;

// A row of a list: one display object that shows one item. The list hands a
// renderer its item, the item's index, itself, the factory identifier that
// made it and whether the item is selected, and asks it for its height at
// the list's width (rows may differ in height).
class ListRowRenderer {
public:
    virtual ~ListRowRenderer() = default;
    virtual displaylist::DisplayObjectPtr display() = 0;
    virtual void setData(const runtime::Value& data) = 0;
    virtual void setIndex(int32_t) {}
    virtual void setOwner(ListView*) {}
    virtual void setFactoryId(const std::string&) {}
    virtual void setSelected(bool) {}
    // The height of the row for the data it holds.
    virtual double rowHeight(double width) = 0;
};

// A vertical list of items that makes rows only for what shows: rows that
// scroll out go back to a pool of their factory and are used again. Items
// are values of any kind; a factory identifier function picks the factory
// of each item ("default" when none is set). Row heights are asked once per
// item and kept until the items change or a row is invalidated. The list
// draws clipped to its box, scrolls when a touch drags it more than 10
// units, and selects the row under a touch that goes up without dragging
// ("change" when the selection changes).
class ListView : public displaylist::DisplayObjectContainer {
    ORVIK_CLASS(ListView)
public:
    static constexpr const char* CHANGE = "change";
    using RowFactory = std::function<std::shared_ptr<ListRowRenderer>()>;
    using FactoryIdFunction = std::function<std::string(const runtime::Value& item, int32_t index)>;

    ListView(double width, double height);
    ~ListView() override;

    void setRowFactory(RowFactory factory) { setRowFactory("default", std::move(factory)); }
    void setRowFactory(const std::string& id, RowFactory factory);
    void setFactoryIdFunction(FactoryIdFunction function);

    const std::vector<runtime::Value>& items() const noexcept { return _items; }
    void setItems(std::vector<runtime::Value> items);
    int32_t numItems() const noexcept { return static_cast<int32_t>(_items.size()); }
    // The item's height is asked again at the next layout.
    void invalidateRow(int32_t index);

    // -1: none. A range error outside -1 … numItems - 1.
    int32_t selectedIndex() const noexcept { return _selectedIndex; }
    void setSelectedIndex(int32_t index);
    bool selectable() const noexcept { return _selectable; }
    void setSelectable(bool value) noexcept { _selectable = value; }

    double verticalScrollPosition() const noexcept { return _scroll; }
    // Kept within 0 … maxVerticalScrollPosition.
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition();
    // The top of a row in the list's content, and the row at a content height (-1 past the end).
    double rowTop(int32_t index);
    int32_t rowAt(double contentY);

    double boxWidth() const noexcept { return _width; }
    double boxHeight() const noexcept { return _height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    // Makes and places the rows that show now.
    void validate();
    // The rows that exist now (showing), by item index.
    const std::map<int32_t, std::shared_ptr<ListRowRenderer>>& activeRows() const noexcept { return _active; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(render::RenderState& state, double parentAlpha) override;

private:
    struct Factory {
        RowFactory make;
        std::vector<std::shared_ptr<ListRowRenderer>> pool;
        std::shared_ptr<ListRowRenderer> measurer;
    };
    std::string factoryIdOf(int32_t index) const;
    Factory& factory(const std::string& id);
    void measure();
    void onTouch(notice::Notice& notice);

    double _width;
    double _height;
    std::vector<runtime::Value> _items;
    std::map<std::string, Factory> _factories;
    FactoryIdFunction _factoryId;
    std::vector<double> _heights;
    std::vector<double> _tops;
    bool _measured = false;
    std::map<int32_t, std::shared_ptr<ListRowRenderer>> _active;
    std::map<int32_t, std::string> _activeFactory;
    int32_t _selectedIndex = -1;
    bool _selectable = true;
    double _scroll = 0;
    int32_t _touchId = -1;
    bool _dragging = false;
    double _touchStartY = 0;
    double _scrollStart = 0;
};

}  // namespace engine::ui
