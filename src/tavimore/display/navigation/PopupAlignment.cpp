#include "tavimore/display/navigation/PopupAlignment.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation {

namespace {
const orvik::enum_::EnumTable<PopupAlignment>& table() {
    static const orvik::enum_::EnumTable<PopupAlignment> t{
        {"Center", std::make_shared<PopupAlignment>()},     {"Right", std::make_shared<PopupAlignment>()},
        {"Top", std::make_shared<PopupAlignment>()},        {"Bottom", std::make_shared<PopupAlignment>()},
        {"HelpScreen", std::make_shared<PopupAlignment>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(PopupAlignment, "com.veltrane.display.navigation::PopupAlignment", orvik::enum_::Enum,
                   .tag("Order", {"Center", "Right", "Top", "Bottom", "HelpScreen"}).staticInit([] { table(); }))

const std::shared_ptr<PopupAlignment>& PopupAlignment::Center() {
    static const auto& c = table().byName("Center");
    return c;
}
const std::shared_ptr<PopupAlignment>& PopupAlignment::Right() {
    static const auto& c = table().byName("Right");
    return c;
}
const std::shared_ptr<PopupAlignment>& PopupAlignment::Top() {
    static const auto& c = table().byName("Top");
    return c;
}
const std::shared_ptr<PopupAlignment>& PopupAlignment::Bottom() {
    static const auto& c = table().byName("Bottom");
    return c;
}
const std::shared_ptr<PopupAlignment>& PopupAlignment::HelpScreen() {
    static const auto& c = table().byName("HelpScreen");
    return c;
}
const std::vector<std::shared_ptr<PopupAlignment>>& PopupAlignment::all() {
    return table().all();
}

}  // namespace tavimore::display::navigation
