#pragma once

#include <string_view>

namespace tavimore::display::game::ui::popups {

// One caption of a help screen: its "help" key, its side and the point of
// the picture it names.
struct HelpScreenCaption {
    std::string_view key;
    bool alignRight;
    double x;
    double y;
};

}  // namespace tavimore::display::game::ui::popups
