#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/ClassDecl.h"
#include "tavimore/display/components/PagingSprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
}
namespace engine::ui {
class ThreeSliceImage;
}

namespace tavimore::display::game::battle::center {

// The centre panel's paged list of shots, in rows spread evenly over each
// page. Each shot draws a trail from its entry edge to its centre, with a
// dot on every die column it has passed; one line image and one dot image
// serve every trail.
class ShotResultsSprite : public components::PagingSprite {
    ORVIK_CLASS(ShotResultsSprite)
public:
    static constexpr double MIN_SHOT_SPACING = 0;

    ShotResultsSprite(double w, double h, engine::assets::AssetStore& assets);
    ~ShotResultsSprite() override;

    const std::string& hAlign() const noexcept { return _hAlign; }
    // "left" or "right" (an argument error otherwise); the next layout uses it.
    void setHAlign(std::string_view value);
    void setH(double h) override;
    // Pages that hold shots; 0 until the first layout with shots.
    int32_t verticalPageCount() const noexcept { return _verticalPageCount; }
    int32_t shotsPerPage() const noexcept { return _shotsPerPage; }
    double shotSpacing() const noexcept { return _shotSpacing; }
    // The list's layout runs again at the next drawing (a shot was added or removed).
    void invalidateLayout() noexcept { _layoutValid = false; }
    // Lays the list out now when a change waits.
    void validateLayout();
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    void internalRender(engine::render::RenderState& state, double parentAlpha) override;

private:
    void drawLine(engine::render::RenderState& state, double x0, double x1, double y, double alpha);

    std::string _hAlign = "left";
    int32_t _shotsPerPage = 0;
    double _shotSpacing = 0;
    int32_t _verticalPageCount = 0;
    bool _layoutValid = false;
    std::shared_ptr<engine::ui::ThreeSliceImage> _lineImage;
    std::shared_ptr<engine::displaylist::Image> _dotImage;
};

}  // namespace tavimore::display::game::battle::center
