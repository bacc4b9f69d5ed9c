#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/GpuHandle.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class QuadBatch;
}
namespace engine::text {
class TextField;
}
namespace engine::ui {
class ThreeSliceImage;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::game::ui::ships {

// The HUD panel of one player's fleet design: 33 spare-part slots in three
// columns, the monolith and orbital rows with their costs, and the four
// blueprint cards (one per ship type, in type order) right of them. It
// shows only what it is told and answers the hit tests the drags and taps
// use. Drawing: the three window backgrounds merged into one draw and one
// frame batch (built at the first drawing and again in a new graphics
// context); then, unless collapsed, the hide button, the title, the glows
// of slots and blueprint slots at the shared pulse − 0.3 from a glow batch
// of their own, and everything else from one contents batch (additive, then
// normal) that cards and slots feed with their cached batches. Collapsed,
// only the backgrounds and the show button are drawn.
class ShipsPanelDisplay : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(ShipsPanelDisplay)
public:
    using ShipType = tavimore::model::ship::ShipType;

    static constexpr int32_t UNUSED_PART_COUNT = 33;
    static constexpr int32_t SCHEME_COUNT = 4;
    static constexpr double SCHEME_X = 128;
    static constexpr double SCHEME_TOP = 12;
    static constexpr double SCHEME_PITCH = 117;
    static constexpr std::string_view UPGRADES_POLYGON_DATA =
        "9.195,396.190 16.194,393.190 16.194,189.046 9.195,186.046 9.195,42.048 25.274,11.931 69.470,11.931 "
        "73.167,19.323 128.321,19.323 128.321,420.306 9.195,420.306 9.195,396.190";
    static constexpr std::string_view MONOLITH_ORBITAL_POLYGON_DATA =
        "116.504,495.175 58.177,495.175 54.686,502.157 24.274,502.157 9.195,472.041 9.195,426.781 "
        "128.321,426.781 128.321,502.157 119.995,502.157 116.504,495.175";
    static constexpr std::string_view SHIPS_POLYGON_DATA =
        "400.396,498.157 392.440,514.069 352.296,514.069 347.295,505.070 306.296,505.070 303.339,498.157 "
        "278.983,498.157 275.484,491.159 148.328,491.159 143.828,502.157 124.797,502.157 124.797,19.323 "
        "132.629,19.323 136.167,26.399 274.478,26.399 279.298,16.761 355.687,16.761 359.102,9.931 "
        "418.797,9.931 418.797,498.157";

    ShipsPanelDisplay(const engine::assets::AssetStore& assets, const tavimore::locale::LocaleService& texts);
    ~ShipsPanelDisplay() override;

    const std::shared_ptr<tavimore::display::components::PanelButton>& hideButton() const noexcept {
        return _hideButton;
    }
    const std::shared_ptr<tavimore::display::components::PanelButton>& showButton() const noexcept {
        return _showButton;
    }
    bool hidden() const noexcept { return _hidden; }
    void setHidden(bool value) noexcept { _hidden = value; }
    // True while a holder draws the window, the glows and the contents
    // merged with other panels'; the panel then draws only its buttons.
    bool mergedByHolder() const noexcept { return _mergedByHolder; }
    void setMergedByHolder(bool value) noexcept { _mergedByHolder = value; }

    // Label, cost and image at 1, or 0.4 when not available.
    void setMonolithAvailable(bool value);
    void setMonolithCost(const std::string& value);
    void setOrbitalAvailable(bool value);
    void setOrbitalCost(const std::string& value);

    const components::ShipSchemeDisplayPtr& getScheme(const ShipType& shipType) const;
    int32_t unusedPartCount() const noexcept { return UNUSED_PART_COUNT; }
    // A name shows "ui/ships/parts/normal/<name>" on the slot; none hides it.
    // A range error "Index: i, Size: 33" outside the slots.
    void setupUnusedPartAt(int32_t index, std::optional<std::string_view> name);
    void setupUnusedPartStatsAt(int32_t index, bool available);
    void setupUnusedPartGlowAt(int32_t index, bool visible);
    const components::ShipPartDisplayPtr& unusedPartAt(int32_t index) const;
    const std::optional<std::string>& unusedPartNameAt(int32_t index) const;
    // The first shown slot named so, or null.
    components::ShipPartDisplayPtr getUnusedPartByName(std::string_view partName) const;
    // The name of the shown slot whose box holds the point (left and top
    // edges in, right and bottom out), or none.
    std::optional<std::string> getUnusedPartNameAt(double x, double y) const;
    // The card that overlaps the rectangle (positive width and height) with
    // the nearest centre, the later one on a tie; null for none.
    std::shared_ptr<ShipType> getIntersectingShipType(const runtime::geom::Rectangle& rect) const;
    // The same over the visible slots of that card; −1 for none.
    int32_t getIntersectingPartSlotIndex(const runtime::geom::Rectangle& rect, const ShipType& shipType) const;

    const std::shared_ptr<engine::text::TextField>& monolithCostText() const noexcept { return _monolithCost; }
    const std::shared_ptr<engine::text::TextField>& orbitalCostText() const noexcept { return _orbitalCost; }
    const std::array<tavimore::display::components::GlowPanelPtr, 3>& backgrounds() const noexcept {
        return _backgrounds;
    }
    tavimore::display::components::MultiQuadBatch* glowBatch() noexcept { return _glowBatch.get(); }
    // How often the merged background was built (once, and once per new graphics context).
    int32_t backgroundBuilds() const noexcept { return _backgroundBuilds; }

    void invalidateContents() override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

protected:
    // Already invalid: the batch is empty, a rebuild is due and every holder
    // has heard; a further change below adds nothing.
    void onChildContentsInvalidated(engine::notice::Notice& notice) override;
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;

private:
    struct StructureRow {
        std::shared_ptr<engine::text::TextField> label;
        std::shared_ptr<engine::text::TextField> cost;
        std::shared_ptr<engine::displaylist::Image> image;
    };
    size_t checkedSlot(int32_t index) const;
    void setRowAvailable(const StructureRow& row, bool value);
    void setRowCost(const StructureRow& row, const std::string& value);
    StructureRow makeRow(const std::string& label, double labelWidth, const char* cost, const char* image, double top);
    void rebuildBackground(engine::render::Renderer& renderer);

    const engine::assets::AssetStore* _assets;
    std::array<tavimore::display::components::GlowPanelPtr, 3> _backgrounds;
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<tavimore::display::components::PanelButton> _hideButton;
    std::shared_ptr<tavimore::display::components::PanelButton> _showButton;
    StructureRow _monolith;
    StructureRow _orbital;
    std::shared_ptr<engine::text::TextField> _monolithCost;
    std::shared_ptr<engine::text::TextField> _orbitalCost;
    std::shared_ptr<engine::ui::ThreeSliceImage> _structureSeparator;
    std::vector<components::ShipPartDisplayPtr> _slots;
    std::vector<std::optional<std::string>> _slotNames;
    std::array<components::ShipSchemeDisplayPtr, SCHEME_COUNT> _schemes;
    std::array<std::shared_ptr<engine::ui::ThreeSliceImage>, SCHEME_COUNT - 1> _separators;
    std::unique_ptr<tavimore::display::components::MultiQuadBatch> _glowBatch;
    std::shared_ptr<engine::displaylist::QuadBatch> _frameBatch;
    engine::texture::TexturePtr _gradientTexture;
    std::vector<float> _vertices;
    std::vector<uint16_t> _indices;
    engine::render::GpuHandle _vertexBuffer;
    engine::render::GpuHandle _indexBuffer;
    int32_t _indexCount = 0;
    int32_t _backgroundBuilds = 0;
    bool _hidden = false;
    bool _mergedByHolder = false;
    bool _disposed = false;
};

}  // namespace tavimore::display::game::ui::ships
