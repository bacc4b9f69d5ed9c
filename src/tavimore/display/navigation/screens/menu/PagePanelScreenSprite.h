#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace orvik::geom {
class Polygon2D;
}
namespace tavimore::display::components {
class GlowPanel;
class NativeHTMLViewer;
class PanelButton;
}  // namespace tavimore::display::components

namespace tavimore::display::navigation::screens::menu {

// A menu screen's display that shows one local HTML page (the credits, the
// manual) in the web view inside a standard window panel, with BACK above
// it at the top left. The panel is made anew at every layout, 40 from the
// sides, 110 from the top and 50 from the bottom; the page lies inside it,
// 15 from its sides, 25 from its top and 30 from its bottom, carried into
// the stage's coordinates and cut to whole numbers. The page grows with the
// screen (NativeHTMLViewer::placeOver: a CSS pixel spans one design unit, or
// the page fonts' own pixel size when that is near), so a page on a high
// window reads as it does at the design size.
//
// The page shows only from showPage to hidePage: the web view lies above
// everything the display engine draws, so its screen shows it once its wipe
// in has ended and hides it before its wipe out starts. Each showPage makes
// a new viewer.
class PagePanelScreenSprite : public BaseMenuScreenSprite {
    ORVIK_CLASS(PagePanelScreenSprite)
public:
    static constexpr double PANEL_EDGE_MARGIN = 40;
    static constexpr double PANEL_TOP_MARGIN = 110;
    static constexpr double PANEL_BOTTOM_MARGIN = 50;
    static constexpr double BUTTON_EDGE_MARGIN = 40;
    static constexpr double BUTTON_TOP_MARGIN = 30;
    static constexpr double BUTTON_WIDTH = 180;
    static constexpr double PAGE_EDGE_MARGIN = 15;
    static constexpr double PAGE_TOP_MARGIN = 25;
    static constexpr double PAGE_BOTTOM_MARGIN = 30;
    static constexpr double FIRST_HORIZONTAL_REGION_SIZE = 140;
    static constexpr double SECOND_HORIZONTAL_REGION_SIZE = 238;
    static constexpr double FIRST_VERTICAL_REGION_SIZE = 42;
    static constexpr double SECOND_VERTICAL_REGION_SIZE = 406;

    // `page` is the page's path in the storage folder ("html/credits.html").
    // Argument errors name a missing texture or font.
    PagePanelScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                          std::shared_ptr<locale::LocaleService> localeService, std::filesystem::path storageFolder,
                          std::string page);
    ~PagePanelScreenSprite() override;

    const std::shared_ptr<components::PanelButton>& backButton() const noexcept { return _backButton; }
    const std::shared_ptr<components::GlowPanel>& panel() const noexcept { return _panel; }
    // The viewer of the page shown, or null.
    const std::shared_ptr<components::NativeHTMLViewer>& viewer() const noexcept { return _viewer; }
    const std::string& page() const noexcept { return _page; }

    // A new viewer on the stage with the sprite (at once when the sprite is
    // there), laid out, loading the page.
    void showPage();
    // The viewer off the stage (its web view goes with it); nothing when none shows.
    void hidePage();

    // An outline text stretched to width × height in three bands each way:
    // across, the first 140 keep their size, the next 238 stretch, the rest
    // keeps; down, likewise with 42 and 406.
    static std::shared_ptr<orvik::geom::Polygon2D> getScaledPolygon(const std::string& polygonData, double width,
                                                                    double height);

    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

protected:
    void layoutChildren(double w, double h) override;

private:
    void placeViewer();

    std::filesystem::path _storageFolder;
    std::string _page;
    std::shared_ptr<components::PanelButton> _backButton;
    std::shared_ptr<components::GlowPanel> _panel;
    std::shared_ptr<components::NativeHTMLViewer> _viewer;
    // The viewer waits for the stage to get its rectangle.
    bool _viewerPlaced = false;
};

}  // namespace tavimore::display::navigation::screens::menu
