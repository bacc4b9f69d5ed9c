#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::display::navigation {

// Where the navigator display places the popup of its popup place, once it
// is centred and fitted: Center keeps it centred; Right moves it 20 from the
// right edge; Top to 60 from the top; Bottom 20 from the bottom; HelpScreen
// keeps it centred and draws it whole, without the reveal band and its
// edge lines. Constants compare by their index, in this order.
class PopupAlignment : public orvik::enum_::Enum {
    ORVIK_CLASS(PopupAlignment)
public:
    PopupAlignment() = default;
    static const std::shared_ptr<PopupAlignment>& Center();
    static const std::shared_ptr<PopupAlignment>& Right();
    static const std::shared_ptr<PopupAlignment>& Top();
    static const std::shared_ptr<PopupAlignment>& Bottom();
    static const std::shared_ptr<PopupAlignment>& HelpScreen();
    static const std::vector<std::shared_ptr<PopupAlignment>>& all();
};

using PopupAlignmentPtr = std::shared_ptr<PopupAlignment>;

}  // namespace tavimore::display::navigation
