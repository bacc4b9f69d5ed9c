#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::display::game::ui {

// What stays usable above the dim while a popup is shown, where the UI layer
// puts the popup and whether it is revealed band by band:
//   AllTouchesDisabled: only the popup (and the chat drawer); centred;
//     revealed. The UI layer's first mode and the default of popups.
//   ActionBarTouchesEnabled: the action bar too; centred, then raised to
//     keep 20 clear of the bar's top; revealed.
//   ActionBarAndDiplomacyPanelTouchesEnabled: the action bar and the
//     diplomacy track; also moved right to keep 20 clear of the track;
//     revealed.
//   ItemInfo: only the popup; at (0, 0) over the layer's whole size, shown
//     whole from its first frame.
// Constants compare by their index, in this order.
class PopupModalityMode : public orvik::enum_::Enum {
    ORVIK_CLASS(PopupModalityMode)
public:
    PopupModalityMode() = default;
    static const std::shared_ptr<PopupModalityMode>& AllTouchesDisabled();
    static const std::shared_ptr<PopupModalityMode>& ActionBarTouchesEnabled();
    static const std::shared_ptr<PopupModalityMode>& ActionBarAndDiplomacyPanelTouchesEnabled();
    static const std::shared_ptr<PopupModalityMode>& ItemInfo();
    // All constants in order.
    static const std::vector<std::shared_ptr<PopupModalityMode>>& all();
};

using PopupModalityModePtr = std::shared_ptr<PopupModalityMode>;

}  // namespace tavimore::display::game::ui
