#include "tavimore/display/game/ui/PopupModalityMode.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui {

namespace {
const orvik::enum_::EnumTable<PopupModalityMode>& table() {
    static const orvik::enum_::EnumTable<PopupModalityMode> t{
        {"AllTouchesDisabled", std::make_shared<PopupModalityMode>()},
        {"ActionBarTouchesEnabled", std::make_shared<PopupModalityMode>()},
        {"ActionBarAndDiplomacyPanelTouchesEnabled", std::make_shared<PopupModalityMode>()},
        {"ItemInfo", std::make_shared<PopupModalityMode>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(PopupModalityMode, "com.veltrane.display.game.ui::PopupModalityMode", orvik::enum_::Enum,
                   .tag("Order", {"AllTouchesDisabled", "ActionBarTouchesEnabled",
                                  "ActionBarAndDiplomacyPanelTouchesEnabled", "ItemInfo"})
                       .staticInit([] { table(); }))

const std::shared_ptr<PopupModalityMode>& PopupModalityMode::AllTouchesDisabled() {
    static const auto& c = table().byName("AllTouchesDisabled");
    return c;
}
const std::shared_ptr<PopupModalityMode>& PopupModalityMode::ActionBarTouchesEnabled() {
    static const auto& c = table().byName("ActionBarTouchesEnabled");
    return c;
}
const std::shared_ptr<PopupModalityMode>& PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled() {
    static const auto& c = table().byName("ActionBarAndDiplomacyPanelTouchesEnabled");
    return c;
}
const std::shared_ptr<PopupModalityMode>& PopupModalityMode::ItemInfo() {
    static const auto& c = table().byName("ItemInfo");
    return c;
}

const std::vector<std::shared_ptr<PopupModalityMode>>& PopupModalityMode::all() {
    return table().all();
}

}  // namespace tavimore::display::game::ui
