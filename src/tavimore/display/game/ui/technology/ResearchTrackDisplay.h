#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tavimore/display/game/ui/technology/TechnologyRowsDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"

namespace tavimore::display::game::ui::technology {

// The research track: one research tile per technology of the game's deck,
// in one row per category (as many tiles per row as there are military
// symbols), hidden until filled. The shown glows of visible tiles are a
// glow batch of the track's own, drawn under the tiles at the shared
// pulse − 0.3, so the pulse never rebuilds a batch.
class ResearchTrackDisplay : public TechnologyRowsDisplay {
    ORVIK_CLASS(ResearchTrackDisplay)
public:
    static constexpr std::string_view POLYGON_DATA =
        "502.602,186.056 486.523,212.173 448.610,212.173 445.481,203.915 250.337,203.915 247.208,211.173 "
        "205.458,211.173 202.501,218.086 98.501,218.086 93.501,228.085 53.357,228.085 45.400,212.173 "
        "9.398,212.173 9.398,17.946 79.739,17.946 82.738,25.031 141.265,25.031 144.890,17.946 258.358,17.946 "
        "262.374,9.915 466.518,9.915 470.534,17.946 486.523,17.946 502.602,44.064 502.602,92.106 "
        "495.001,97.797 495.001,147.239 502.602,152.398";

    ResearchTrackDisplay(const engine::assets::AssetStore& assets, const tavimore::locale::LocaleService& texts);
    ~ResearchTrackDisplay() override;

    // Tile `index` of the row shows "<category>/<name>", glow off, named and visible.
    void setupTechnologyAt(const std::string& name, int32_t index, const Category& category);
    // On the tile set up for `name`.
    void setTechnologyStats(bool enabled, int32_t cost, int32_t minCost, int32_t discount, int32_t count,
                            const std::string& name, const Category& category);
    void setGlowVisible(bool visible, const std::string& name, const Category& category);
    components::UnresearchedTechnologyDisplay& tileAt(int32_t index, const Category& category);
    tavimore::display::components::MultiQuadBatch* glowBatch() noexcept { return _glowBatch.get(); }

    void invalidateContents() override;
    void dispose() override;

protected:
    void batchTile(tavimore::display::components::MultiQuadBatch& batch, components::TechnologyDisplay& tile) override;
    void renderGlows(engine::render::RenderState& state, double alpha) override;

private:
    components::UnresearchedTechnologyDisplay& tileFor(const std::string& name, const Category& category);

    std::unique_ptr<tavimore::display::components::MultiQuadBatch> _glowBatch;
    // Names are unique across categories.
    std::map<std::string, size_t, std::less<>> _indexes;
};

}  // namespace tavimore::display::game::ui::technology
