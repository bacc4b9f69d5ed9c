#pragma once

#include <array>
#include <string_view>

namespace tavimore::display::game::ui {

// The bundle "resource_ui", whose keys are the resource types' names
// ("money", "science", "materials") and "universal" for a planet of no
// particular resource.
class ResourceConst {
public:
    ResourceConst() = delete;

    static constexpr std::string_view RESOURCE_UI_BUNDLE = "resource_ui";
};

}  // namespace tavimore::display::game::ui
