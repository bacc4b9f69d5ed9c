#pragma once

#include <string>
#include <utility>

#include "engine/notice/Notice.h"
#include "runtime/Value.h"

namespace tavimore::display::game::ui::popups {

// A popup's report of the player's choice, dispatched on the popup itself
// and never bubbling. The payload is of the kind the popup's event names:
// an index (0, 1 or −1), an enumeration constant (ResourceType, ShipType,
// SpaceStructureType), a keyed record, or undefined for none.
class PopupNotice : public engine::notice::Notice {
public:
    explicit PopupNotice(std::string type, runtime::Value data = runtime::Value())
        : Notice(std::move(type)), _data(std::move(data)) {}

    const runtime::Value& data() const noexcept { return _data; }

private:
    runtime::Value _data;
};

}  // namespace tavimore::display::game::ui::popups
