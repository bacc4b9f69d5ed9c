#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/Sprite.h"
#include "engine/render/GpuHandle.h"
#include "engine/texture/Texture.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
class Quad;
class QuadBatch;
}
namespace engine::texture {
class Texture;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::display::components {
class FixedSizeSprite;
class MultiQuadBatch;
class OnlineChatDisplay;
}

namespace tavimore::display::game::ui {

class PopupDisplay;
namespace actions {
class ActionBarDisplay;
}
namespace diplomacy {
class DiplomacyTrackDisplay;
}
namespace resources {
class ResourcesDisplay;
}
namespace round {
class RoundOrderDisplay;
}
namespace ships {
class ShipsPanelDisplay;
}
namespace technology {
class ResearchTrackDisplay;
class TechnologyTrackDisplay;
}  // namespace technology

// The whole head-up display above the board: the seven panels, the dim
// beneath a popup, the drag-and-drop layer, an online game's chat drawer and
// one popup at a time. It
// never reads the game model; its owners fill the panels and animate its
// numeric properties (the four panel slides and the popup reveal).
//
// Work is deferred to the next drawing: the modality order, the layout and
// the merged panel background are brought up to date once per frame
// whatever was written. The six glow backgrounds of the resources bar and
// the round order are drawn as one mesh draw from buffers of the layer's
// own plus one frame batch, made again after every layout and in a new
// graphics context (the handles' validity, no listener).
class UILayerDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(UILayerDisplay)
public:
    using ModePtr = std::shared_ptr<PopupModalityMode>;

    static constexpr double TARGET_WIDTH = 1024;
    static constexpr double TARGET_HEIGHT = 745;
    static constexpr double TARGET_RATIO = 1.374496644295302;
    static constexpr double POPUP_BACKGROUND_ALPHA = 0.7;
    static constexpr double RESEARCH_TRACK_HIDDEN_OFFSET = -461;
    static constexpr double RESEARCH_TRACK_VISIBLE_OFFSET = -1;
    static constexpr double TECHNOLOGY_TRACK_HIDDEN_OFFSET = -420;
    static constexpr double TECHNOLOGY_TRACK_VISIBLE_OFFSET = -1;
    static constexpr double DIPLOMACY_TRACK_HIDDEN_OFFSET = -367;
    static constexpr double DIPLOMACY_TRACK_VISIBLE_OFFSET = -1;
    static constexpr double SHIPS_TRACK_HIDDEN_OFFSET = 392;
    static constexpr double SHIPS_TRACK_VISIBLE_OFFSET = 18;
    static constexpr double CHAT_TOP_MARGIN = 0;
    static constexpr double CHAT_HIDDEN_BOTTOM_MARGIN = -20;
    // Below this reveal progress the popup is not drawn.
    static constexpr double POPUP_DRAW_THRESHOLD = 0.0125;

    // The names by which the controllers' tweens address the animated properties.
    static constexpr std::string_view RESEARCH_TRACK_VISIBILITY = "researchTrackVisibility";
    static constexpr std::string_view TECHNOLOGY_TRACK_VISIBILITY = "technologyTrackVisibility";
    static constexpr std::string_view DIPLOMACY_TRACK_VISIBILITY = "diplomacyTrackVisibility";
    static constexpr std::string_view SHIPS_PANEL_VISIBILITY = "shipsPanelVisibility";
    static constexpr std::string_view POPUP_VISIBILITY = "popupVisibility";

    UILayerDisplay(engine::assets::AssetStore& assets, tavimore::locale::LocaleService& texts, double maxScale,
                   engine::animation::AnimationClock& clock = engine::animation::AnimationClock::main());
    ~UILayerDisplay() override;

    double maxScale() const noexcept { return _maxScale; }
    double internalWidth() const noexcept { return _internalWidth; }
    double internalHeight() const noexcept { return _internalHeight; }
    const std::shared_ptr<resources::ResourcesDisplay>& resourcesDisplay() const noexcept { return _resources; }
    const std::shared_ptr<technology::ResearchTrackDisplay>& researchTrackDisplay() const noexcept {
        return _research;
    }
    const std::shared_ptr<technology::TechnologyTrackDisplay>& technologyTrackDisplay() const noexcept {
        return _technology;
    }
    const std::shared_ptr<diplomacy::DiplomacyTrackDisplay>& diplomacyTrackDisplay() const noexcept {
        return _diplomacy;
    }
    const std::shared_ptr<round::RoundOrderDisplay>& roundOrderDisplay() const noexcept { return _roundOrder; }
    const std::shared_ptr<ships::ShipsPanelDisplay>& shipsPanelDisplay() const noexcept { return _ships; }
    const std::shared_ptr<actions::ActionBarDisplay>& actionBarDisplay() const noexcept { return _actionBar; }
    const std::shared_ptr<components::FixedSizeSprite>& dragAndDropLayer() const noexcept { return _dragAndDrop; }
    const std::shared_ptr<engine::displaylist::Quad>& popupBackground() const noexcept { return _dim; }

    double researchTrackVisibility() const noexcept { return _researchVisibility; }
    void setResearchTrackVisibility(double value);
    double technologyTrackVisibility() const noexcept { return _technologyVisibility; }
    void setTechnologyTrackVisibility(double value);
    double diplomacyTrackVisibility() const noexcept { return _diplomacyVisibility; }
    void setDiplomacyTrackVisibility(double value);
    double shipsPanelVisibility() const noexcept { return _shipsVisibility; }
    void setShipsPanelVisibility(double value);
    // The animated properties by name; an argument error "unknown property: <name>".
    double numericProperty(std::string_view name) const;
    void setNumericProperty(std::string_view name, double value);

    const std::shared_ptr<PopupDisplay>& popupDisplay() const noexcept { return _popup; }
    void setPopupDisplay(std::shared_ptr<PopupDisplay> popup);
    double popupVisibility() const noexcept { return _popupVisibility; }
    void setPopupVisibility(double value);
    const ModePtr& popupModality() const noexcept { return _modality; }
    void setPopupModality(ModePtr mode);
    // The popup's bounds in stage space at its last placement.
    const runtime::geom::Rectangle& popupClipRect() const noexcept { return _popupClip; }

    // The chat drawer of an online game (none offline). A new drawer is
    // appended on top, shut (visibility 0), and sized to the layer at once;
    // the one replaced is disposed.
    const std::shared_ptr<components::OnlineChatDisplay>& chatDisplay() const noexcept { return _chat; }
    void setChatDisplay(std::shared_ptr<components::OnlineChatDisplay> chat);

    void scaleToFit(double newWidth, double newHeight);

    // How often the merged background was built.
    int32_t backgroundBuilds() const noexcept { return _backgroundBuilds; }
    // How often the side panels' merged glows and contents were gathered.
    int32_t panelBatchBuilds() const noexcept { return _panelBatchBuilds; }
    const std::shared_ptr<engine::displaylist::QuadBatch>& frameBatch() const noexcept { return _frameBatch; }
    // The two flicker lines of the reveal (not children).
    const std::shared_ptr<engine::displaylist::Image>& topPopupLine() const noexcept { return _topLine; }
    const std::shared_ptr<engine::displaylist::Image>& bottomPopupLine() const noexcept { return _bottomLine; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

private:
    void placeResearch();
    void placeTechnology();
    void placeDiplomacy();
    void placeShips();
    void layout();
    void placePopup();
    void orderModality();
    void moveBeneathDim(const engine::displaylist::DisplayObjectPtr& child);
    void moveAboveDim(const engine::displaylist::DisplayObjectPtr& child);
    void rebuildBackground(engine::render::Renderer& renderer);
    void renderPopup(engine::render::RenderState& state, double alpha);
    void updatePanelMerge(bool hasContext);
    void rebuildPanelBatches();
    bool isMerged(const engine::displaylist::DisplayObject& panel) const;

    double _maxScale;
    double _internalWidth = TARGET_WIDTH;
    double _internalHeight = TARGET_HEIGHT;
    std::shared_ptr<resources::ResourcesDisplay> _resources;
    std::shared_ptr<technology::ResearchTrackDisplay> _research;
    std::shared_ptr<technology::TechnologyTrackDisplay> _technology;
    std::shared_ptr<diplomacy::DiplomacyTrackDisplay> _diplomacy;
    std::shared_ptr<round::RoundOrderDisplay> _roundOrder;
    std::shared_ptr<ships::ShipsPanelDisplay> _ships;
    std::shared_ptr<actions::ActionBarDisplay> _actionBar;
    std::shared_ptr<engine::displaylist::Quad> _dim;
    std::shared_ptr<components::FixedSizeSprite> _dragAndDrop;
    std::shared_ptr<PopupDisplay> _popup;
    std::shared_ptr<components::OnlineChatDisplay> _chat;
    std::shared_ptr<engine::displaylist::Image> _topLine;
    std::shared_ptr<engine::displaylist::Image> _bottomLine;
    engine::texture::TexturePtr _gradientTexture;
    double _researchVisibility = 1;
    double _technologyVisibility = 1;
    double _diplomacyVisibility = 1;
    double _shipsVisibility = 1;
    double _popupVisibility = -1;
    ModePtr _modality;
    runtime::geom::Rectangle _popupClip;
    std::vector<float> _vertices;
    std::vector<uint16_t> _indices;
    std::shared_ptr<engine::displaylist::QuadBatch> _frameBatch;
    engine::render::GpuHandle _vertexBuffer;
    engine::render::GpuHandle _indexBuffer;
    int32_t _indexCount = 0;
    int32_t _backgroundBuilds = 0;
    // The side panels drawn merged (their windows in the background above,
    // their glows and contents in these two batches), with their hidden
    // states at the last rebuild; a panel above the dim, faded or out of
    // sight draws itself.
    std::vector<std::pair<bool, bool>> _mergedPanels;
    std::unique_ptr<components::MultiQuadBatch> _panelGlows;
    std::unique_ptr<components::MultiQuadBatch> _panelContents;
    int32_t _panelBatchBuilds = 0;
    bool _panelsValid = false;
    bool _modalityValid = false;
    bool _layoutValid = false;
    bool _backgroundValid = false;
    bool _disposed = false;
};

}  // namespace tavimore::display::game::ui
