#pragma once

#include <memory>

#include "engine/displaylist/Sprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::text {
class TextField;
}
namespace tavimore::display::components {
class GlowFrameTextButton;
class GlowPanel;
}  // namespace tavimore::display::components
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::menus {

struct OptionSettings;

// One row of the game options list on its glow window: the title (left, in
// "hero_glow_30pt"), the explanation below it (word-wrapped in
// "hero_glow_18pt") and, top right, the 200 × 55 value button showing the
// value in effect. The row is as wide as it is told and as high as its
// texts need; the window is rebuilt only when that size changes by 1 or more.
class OptionItemRenderer : public engine::displaylist::Sprite {
    ORVIK_CLASS(OptionItemRenderer)
public:
    static constexpr double FIRST_HORIZONTAL_REGION_SIZE = 140;
    static constexpr double SECOND_HORIZONTAL_REGION_SIZE = 238;
    static constexpr double FIRST_VERTICAL_REGION_SIZE = 42;
    static constexpr double SECOND_VERTICAL_REGION_SIZE = 406;
    static constexpr double TOP_OFFSET = 30;
    static constexpr double BOTTOM_OFFSET = 30;
    static constexpr double EDGE_OFFSET = 25;
    static constexpr double VALUE_WIDTH = 200;
    static constexpr double VALUE_HEIGHT = 55;
    static const char* standardPolygonData();

    OptionItemRenderer(std::shared_ptr<engine::assets::AssetStore> assets,
                       std::shared_ptr<const locale::LocaleService> texts);
    ~OptionItemRenderer() override;

    // The row shown (null: three empty texts).
    const std::shared_ptr<OptionSettings>& data() const noexcept { return _data; }
    void setData(std::shared_ptr<OptionSettings> data);
    const std::shared_ptr<display::components::GlowFrameTextButton>& button() const noexcept { return _button; }
    int32_t index = -1;

    void setRowWidth(double width);
    double rowWidth() const noexcept { return _width; }
    double rowHeight() const noexcept { return _height; }
    const std::shared_ptr<display::components::GlowPanel>& background() const noexcept { return _background; }

private:
    void layout();
    void redrawBackground();

    std::shared_ptr<engine::assets::AssetStore> _assets;
    std::shared_ptr<OptionSettings> _data;
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<engine::text::TextField> _description;
    std::shared_ptr<display::components::GlowFrameTextButton> _button;
    std::shared_ptr<display::components::GlowPanel> _background;
    double _width = 0;
    double _height = 0;
    double _backgroundWidth = 0;
    double _backgroundHeight = 0;
};

}  // namespace tavimore::menus
