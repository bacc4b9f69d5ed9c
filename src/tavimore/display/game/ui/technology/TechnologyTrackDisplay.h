#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tavimore/display/game/ui/technology/TechnologyRowsDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"

namespace tavimore::display::game::ui::technology {

// A player's technology track: seven slots per category, each showing the
// discount dots and (slots 3 to 6) the victory points of its place on the
// track, and the technology researched there or an empty frame at 0.5.
class TechnologyTrackDisplay : public TechnologyRowsDisplay {
    ORVIK_CLASS(TechnologyTrackDisplay)
public:
    static constexpr int32_t SLOT_COUNT = 7;
    static constexpr int32_t FIRST_VP_SLOT = 3;
    static constexpr std::string_view POLYGON_DATA =
        "464.602,191.056 447.523,217.173 417.611,217.173 414.481,208.915 264.337,208.915 261.208,216.173 "
        "211.458,216.173 208.501,223.086 98.501,223.086 93.501,233.085 53.357,233.085 45.400,217.173 "
        "9.397,217.173 9.397,21.946 41.239,21.946 43.547,28.561 105.082,28.561 109.390,21.946 122.358,21.946 "
        "126.374,15.914 231.373,15.914 235.374,9.915 337.223,9.915 339.547,16.561 384.082,16.561 "
        "386.405,9.915 423.518,9.915 430.534,23.946 451.523,23.946 468.602,50.064 468.602,69.430 "
        "460.312,73.075 460.312,100.751 452.845,103.984 452.845,167.520 464.602,172.398";

    TechnologyTrackDisplay(const engine::assets::AssetStore& assets, const tavimore::locale::LocaleService& texts);
    ~TechnologyTrackDisplay() override;

    // A range error outside 0 to 6.
    components::ResearchedTechnologyDisplay& getTechnologyAt(int32_t index, const Category& category);
    // The slot's VP, discount and technology (none: no icon, disabled).
    void setTechnologyAt(int32_t index, int32_t vp, int32_t discount, std::optional<std::string_view> name,
                         const Category& category);
};

}  // namespace tavimore::display::game::ui::technology
