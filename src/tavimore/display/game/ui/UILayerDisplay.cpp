/*
 * Lays out and draws the game's HUD: side tracks, ships panel, action bar, dim, popup and chat.
 * Most setters only store a value and clear a validity flag; render then brings things up to date
 * in a fixed order: child order, layout, the choice of merged panels, their batches, the
 * background buffers. Panels beneath the dim are drawn together from shared batches that hold
 * their geometry in layer coordinates, so whatever moves or changes such a panel must clear
 * _backgroundValid or _panelsValid. The popup is a child too, but is drawn last and by a path of
 * its own.
 */
#include "tavimore/display/game/ui/UILayerDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/game/ui/HudPanelParts.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/util/DesignFit.h"

namespace tavimore::display::game::ui {

ORVIK_DEFINE_CLASS(UILayerDisplay, "com.veltrane.display.game.ui::UILayerDisplay", engine::displaylist::Sprite)

using engine::displaylist::Image;
using engine::render::BlendMode;
using runtime::geom::Rectangle;

namespace {

// Fixed heights in layer units; only the x of these four panels changes as they slide.
constexpr double kResearchY = 108;
constexpr double kTechnologyY = 328;
constexpr double kDiplomacyY = 563;
constexpr double kShipsY = 131;
// A popup kept 20 clear of the diplomacy track keeps clear of the ships
// panel's tab at the right edge too, drawn no smaller than this to do so.
constexpr double kPopupTrackClearance = 20;
constexpr double kPopupRightClearance = 40;
// At this limit the popup may still be wider than the room left for it.
constexpr double kPopupMinFitScale = 0.5;

// Kept clear of the track, a wide popup (a pact proposal to several
// partners at the design width) would run off the right edge: it is drawn
// smaller, just enough to fit between the two, never larger than its size.
void fitRightOf(const runtime::geom::Rectangle& track, double layerWidth, PopupDisplay& popup) {
    // With a layer 1024 wide and the track's right edge at 300, room is 1024 - 320 - 40 = 664: a
    // popup 830 wide gets scale 0.8, one 600 wide stays at 1, and one 1660 wide would need 0.4 but
    // stops at 0.5.
    const double room = layerWidth - (track.x + track.width + kPopupTrackClearance) - kPopupRightClearance;
    popup.setScale(std::clamp(room / popup.w(), kPopupMinFitScale, 1.0));
}

// Fails with the texture's name while the layer is being built, instead of passing a null on to an
// image.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const std::string& name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + name);
    }
    return texture;
}

std::shared_ptr<Image> popupLine(const engine::assets::AssetStore& assets) {
    auto line = std::make_shared<Image>(required(assets, "ui/popup/animation_line"));
    line->setBlendMode(BlendMode::Add);
    // With the pivot at half height the line sits centred on its y, and a negative vertical scale
    // mirrors it without shifting it.
    line->setPivotY(line->texture()->height() / 2);
    return line;
}

}  // namespace

// The order of the addChild calls is the drawing order: panels and action bar, then the dim, then
// the drag and drop layer. This already suits the first mode, AllTouchesDisabled, with the bar and
// the diplomacy track beneath the dim.
UILayerDisplay::UILayerDisplay(engine::assets::AssetStore& assets, tavimore::locale::LocaleService& texts,
                               double maxScale, engine::animation::AnimationClock& clock)
    : _maxScale(maxScale),
      _gradientTexture(required(assets, "ui/window_gradient")),
      _modality(PopupModalityMode::AllTouchesDisabled()),
      _frameBatch(std::make_shared<engine::displaylist::QuadBatch>()) {
    using components::MultiQuadBatch;
    using components::MultiQuadBatchIndex;
    using engine::render::TextureSmoothing;
    // Glows get a batch apart from the contents because render draws them with a pulsing alpha of
    // their own.
    _panelGlows = std::make_unique<MultiQuadBatch>(
        std::vector<MultiQuadBatchIndex>{MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)});
    // The side panels' own keys, in their order.
    _panelContents = std::make_unique<MultiQuadBatch>(
        std::vector<MultiQuadBatchIndex>{MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true),
                                         MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true)});
    _resources = std::make_shared<resources::ResourcesDisplay>(assets, texts, false);
    addChild(_resources);
    _research = std::make_shared<technology::ResearchTrackDisplay>(assets, texts);
    addChild(_research);
    _technology = std::make_shared<technology::TechnologyTrackDisplay>(assets, texts);
    addChild(_technology);
    _diplomacy = std::make_shared<diplomacy::DiplomacyTrackDisplay>(assets, texts);
    addChild(_diplomacy);
    _roundOrder = std::make_shared<round::RoundOrderDisplay>(assets, texts, false);
    addChild(_roundOrder);
    _ships = std::make_shared<ships::ShipsPanelDisplay>(assets, texts);
    // The pivot goes to the box's top right corner, so that the x set by placeShips is the panel's
    // right edge and its y the top.
    const Rectangle shipsBox = _ships->getBounds(_ships.get());
    _ships->setPivotX(shipsBox.right());
    _ships->setPivotY(shipsBox.y);
    addChild(_ships);
    _actionBar = std::make_shared<actions::ActionBarDisplay>(assets, texts, clock);
    addChild(_actionBar);

    // A plain colour stretched over the layer: untextured, the cheapest fill there is.
    _dim = std::make_shared<engine::displaylist::Quad>(1, 1, 0x000000);
    // Shown only while there is a popup; setPopupDisplay switches it.
    _dim->setVisible(false);
    addChild(_dim);
    _dragAndDrop = std::make_shared<components::FixedSizeSprite>(_internalWidth, _internalHeight, false);
    // It covers the whole layer, so if it took touches it would keep them from the panels below.
    _dragAndDrop->setTouchable(false);
    addChild(_dragAndDrop);

    // A side panel's new contents are gathered again at the next drawing.
    addNoticeListener(components::MultiQuadBatchDisplayObjectContainer::CONTENTS_INVALIDATED_EVENT,
                      [this](engine::notice::Notice& notice) {
                          // The cast gives null when the notice has no target or one that is not a
                          // display object; such notices are ignored, as are those from outside
                          // the four panels that can be merged.
                          const auto* target = dynamic_cast<const engine::displaylist::DisplayObject*>(notice.target());
                          for (const engine::displaylist::DisplayObjectContainer* panel :
                               std::initializer_list<const engine::displaylist::DisplayObjectContainer*>{
                                   _research.get(), _technology.get(), _diplomacy.get(), _ships.get()}) {
                              if (target && panel->contains(target)) {
                                  _panelsValid = false;
                              }
                          }
                      });

    // The two lines are not children: renderPopup places and draws them, and dispose must release
    // them itself.
    _topLine = popupLine(assets);
    _bottomLine = popupLine(assets);
    setPopupVisibility(0);
}

// Defined here, where MultiQuadBatch is a complete type, as deleting one through a unique_ptr
// requires.
UILayerDisplay::~UILayerDisplay() = default;

// Visibility runs from 0 at the hidden offset to 1 at the visible one, linearly: with offsets -200
// and 0, a value of 0.25 gives -150. Both flags are cleared because the shared batches hold the
// track's position in their vertices. The value is not clamped, so one beyond 1 moves the track
// past its visible offset.
void UILayerDisplay::placeResearch() {
    _backgroundValid = false;
    _panelsValid = false;
    _research->setX(RESEARCH_TRACK_HIDDEN_OFFSET + (RESEARCH_TRACK_VISIBLE_OFFSET - RESEARCH_TRACK_HIDDEN_OFFSET) *
                                                       _researchVisibility);
}

void UILayerDisplay::placeTechnology() {
    _backgroundValid = false;
    _panelsValid = false;
    _technology->setX(TECHNOLOGY_TRACK_HIDDEN_OFFSET +
                      (TECHNOLOGY_TRACK_VISIBLE_OFFSET - TECHNOLOGY_TRACK_HIDDEN_OFFSET) * _technologyVisibility);
}

void UILayerDisplay::placeDiplomacy() {
    _backgroundValid = false;
    _panelsValid = false;
    _diplomacy->setX(DIPLOMACY_TRACK_HIDDEN_OFFSET +
                     (DIPLOMACY_TRACK_VISIBLE_OFFSET - DIPLOMACY_TRACK_HIDDEN_OFFSET) * _diplomacyVisibility);
}

// Measured from the right edge: 0 gives the layer's width plus the hidden offset, 1 the width plus
// the visible one. Since the width enters here, layout has to call this again after a resize.
void UILayerDisplay::placeShips() {
    _backgroundValid = false;
    _panelsValid = false;
    _ships->setX(_internalWidth + SHIPS_TRACK_HIDDEN_OFFSET -
                 (SHIPS_TRACK_HIDDEN_OFFSET - SHIPS_TRACK_VISIBLE_OFFSET) * _shipsVisibility);
}

void UILayerDisplay::setResearchTrackVisibility(double value) {
    _researchVisibility = value;
    placeResearch();
}

void UILayerDisplay::setTechnologyTrackVisibility(double value) {
    _technologyVisibility = value;
    placeTechnology();
}

// The track is moved before the popup, because placePopup reads the track's bounds.
void UILayerDisplay::setDiplomacyTrackVisibility(double value) {
    _diplomacyVisibility = value;
    placeDiplomacy();
    // A diplomacy popup keeps clear of the track at every step of its slide.
    if (_popup && _modality == PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled()) {
        placePopup();
    }
}

void UILayerDisplay::setShipsPanelVisibility(double value) {
    _shipsVisibility = value;
    placeShips();
}

// Reads by name what setNumericProperty writes; a new property needs a branch in both, as an
// unknown name throws.
double UILayerDisplay::numericProperty(std::string_view name) const {
    if (name == RESEARCH_TRACK_VISIBILITY) {
        return _researchVisibility;
    }
    if (name == TECHNOLOGY_TRACK_VISIBILITY) {
        return _technologyVisibility;
    }
    if (name == DIPLOMACY_TRACK_VISIBILITY) {
        return _diplomacyVisibility;
    }
    if (name == SHIPS_PANEL_VISIBILITY) {
        return _shipsVisibility;
    }
    if (name == POPUP_VISIBILITY) {
        return _popupVisibility;
    }
    throw runtime::error::ArgumentError("unknown property: " + std::string(name));
}

// Goes through the setters rather than the fields, so that panels move and flags are cleared as in
// a direct call.
void UILayerDisplay::setNumericProperty(std::string_view name, double value) {
    if (name == RESEARCH_TRACK_VISIBILITY) {
        setResearchTrackVisibility(value);
    } else if (name == TECHNOLOGY_TRACK_VISIBILITY) {
        setTechnologyTrackVisibility(value);
    } else if (name == DIPLOMACY_TRACK_VISIBILITY) {
        setDiplomacyTrackVisibility(value);
    } else if (name == SHIPS_PANEL_VISIBILITY) {
        setShipsPanelVisibility(value);
    } else if (name == POPUP_VISIBILITY) {
        setPopupVisibility(value);
    } else {
        throw runtime::error::ArgumentError("unknown property: " + std::string(name));
    }
}

// Replaces the popup and disposes of the former one; null just closes it. Passing the current
// popup again does nothing, which keeps it from being disposed of while in use.
void UILayerDisplay::setPopupDisplay(std::shared_ptr<PopupDisplay> popup) {
    if (popup == _popup) {
        return;
    }
    if (_popup) {
        removeChild(_popup.get());
        _popup->dispose();
    }
    _popup = std::move(popup);
    if (_popup) {
        addChild(_popup);
        _dim->setVisible(true);
        // Placing waits for the next drawing, so a mode set after the popup but before that
        // drawing still decides where it goes.
        _layoutValid = false;
    } else {
        _dim->setVisible(false);
    }
}

// Takes over the chat as setPopupDisplay does a popup: the former one is removed and disposed of,
// and the same one again is left alone.
void UILayerDisplay::setChatDisplay(std::shared_ptr<components::OnlineChatDisplay> chat) {
    if (chat == _chat) {
        return;
    }
    if (_chat) {
        removeChild(_chat.get());
        _chat->dispose();
    }
    _chat = std::move(chat);
    if (_chat) {
        // A new chat starts closed.
        _chat->setVisibility(0);
        addChild(_chat);
        // Run at once and not at the next drawing, so the chat has its size and hidden offset when
        // this call returns.
        layout();
    }
}

void UILayerDisplay::setPopupVisibility(double value) {
    if (value == _popupVisibility) {
        return;
    }
    _popupVisibility = value;
    // The dim darkens three times as fast as the popup opens: at 0.1 it has 30 percent of its full
    // alpha, and from one third on it has all of it.
    _dim->setAlpha(std::min(POPUP_BACKGROUND_ALPHA, 3 * POPUP_BACKGROUND_ALPHA * value));
}

// The reordering waits for render, so a mode that orderModality does not know throws there and not
// here.
void UILayerDisplay::setPopupModality(ModePtr mode) {
    if (mode == _modality) {
        return;
    }
    _modality = std::move(mode);
    _modalityValid = false;
}

// Stores the layer's size in its own units, with the scale that maps it to the given size. The
// children keep their old places until the next layout.
void UILayerDisplay::scaleToFit(double newWidth, double newHeight) {
    const auto fit = util::DesignFit::of(newWidth, newHeight, TARGET_WIDTH, TARGET_HEIGHT, TARGET_RATIO, _maxScale);
    _internalWidth = fit.internalWidth;
    _internalHeight = fit.internalHeight;
    setScale(fit.scale);
    _layoutValid = false;
}

// Places everything from the internal size. The diplomacy track and the action bar must be in
// place before placePopup, which measures both.
void UILayerDisplay::layout() {
    _layoutValid = true;
    _backgroundValid = false;
    _panelsValid = false;
    _resources->scaleToFit(_internalWidth, _internalHeight);
    _resources->setPosition(-2, -2);
    placeResearch();
    _research->setY(kResearchY);
    placeTechnology();
    _technology->setY(kTechnologyY);
    placeDiplomacy();
    _diplomacy->setY(kDiplomacyY);
    _roundOrder->setPosition(-1, _internalHeight - 64);
    placeShips();
    _ships->setY(kShipsY);
    _actionBar->setPosition(_internalWidth - actions::ActionBarDisplay::WIDTH,
                            _internalHeight - 2 * actions::ActionBarDisplay::HEIGHT);
    // The dim is a 1 × 1 quad, so its scale is its size in layer units.
    _dim->setScaleX(_internalWidth);
    _dim->setScaleY(_internalHeight);
    if (_popup) {
        placePopup();
    }
    _dragAndDrop->setW(_internalWidth);
    _dragAndDrop->setH(_internalHeight);
    if (_chat) {
        _chat->setW(_internalWidth);
        _chat->setH(_internalHeight - CHAT_TOP_MARGIN);
        // Equals the chat's height less CHAT_HIDDEN_BOTTOM_MARGIN: for a layer 768 high with
        // margins of 100 at the top and 40 at the bottom, the height is 668 and the offset 628.
        _chat->setHiddenOffset(_internalHeight - CHAT_HIDDEN_BOTTOM_MARGIN - CHAT_TOP_MARGIN);
        // Anchored by its bottom-left corner to the layer's bottom edge at
        // every size, not only the one it was attached at.
        _chat->setPivotX(0);
        // Must follow setH, as the pivot is read from the new height.
        _chat->setPivotY(_chat->h());
        _chat->setPosition(0, _internalHeight);
    }
}

// Needs a popup; both callers test for one. The steps build on each other: scale, centre, shift
// right, raise, then take the clip.
void UILayerDisplay::placePopup() {
    PopupDisplay& popup = *_popup;
    if (_modality == PopupModalityMode::ItemInfo()) {
        popup.setPosition(0, 0);
        popup.setW(_internalWidth);
        popup.setH(_internalHeight);
    } else {
        if (_modality == PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled()) {
            // Comes before centring, which uses the scaled size.
            fitRightOf(_diplomacy->getBounds(this), _internalWidth, popup);
        }
        // Truncated to whole layer units: a popup 501 wide in a layer 1024 wide goes to 261, not
        // 261.5.
        popup.setPosition(std::trunc((_internalWidth - popup.w() * popup.scaleX()) / 2),
                          std::trunc((_internalHeight - popup.h() * popup.scaleY()) / 2));
        const Rectangle a = popup.getBounds(this);
        if (_modality == PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled()) {
            const Rectangle b = _diplomacy->getBounds(this);
            // Negative when the popup comes too near the track: at x 261 with the track ending at
            // 300 it is 261 - 320 = -59, and taking that away moves the popup to 320.
            const double overlap = a.x - (b.x + b.width + 20);
            if (overlap < 0) {
                popup.setX(popup.x() - overlap);
            }
        }
        if (_modality != PopupModalityMode::AllTouchesDisabled()) {
            const Rectangle b = _actionBar->getBounds(this);
            // The bounds in a predate the shift to the right, but only their y and height count
            // here. A popup from 84 to 684 over a bar whose top is at 660 gives 660 - 704 = -44,
            // so it rises to 40.
            const double gap = b.y - (a.y + a.height + 20);
            if (gap < 0) {
                popup.setY(popup.y() + gap);
            }
        }
    }
    popup.onResize();
    // Measured with a null target space, unlike the bounds above, which are in layer coordinates.
    // renderPopup cuts its bands from this, so it has to be taken after the last move.
    _popupClip = popup.getBounds(nullptr);
}

// A child already beneath the dim keeps its index. One that comes back goes directly under the
// dim, on top of the other panels, and not to its earlier place.
void UILayerDisplay::moveBeneathDim(const engine::displaylist::DisplayObjectPtr& child) {
    if (getChildIndex(child.get()) < getChildIndex(_dim.get())) {
        return;
    }
    removeChild(child.get());
    addChildAt(child, getChildIndex(_dim.get()));
}

void UILayerDisplay::moveAboveDim(const engine::displaylist::DisplayObjectPtr& child) {
    if (getChildIndex(child.get()) > getChildIndex(_dim.get())) {
        return;
    }
    removeChild(child.get());
    // The index is read after the removal, which moves the dim and the drag and drop layer down by
    // one. With the bar at 6, the dim at 7 and the layer at 8, the layer drops to 7 and the bar
    // goes in at 8, still beneath a popup at 9.
    addChildAt(child, getChildIndex(_dragAndDrop.get()) + 1);
}

void UILayerDisplay::orderModality() {
    _modalityValid = true;
    bool barAbove = false;
    bool diplomacyAbove = false;
    // These two modes raise nothing; they are named so that a mode added later reaches the throw
    // instead of passing for one of them.
    if (_modality == PopupModalityMode::AllTouchesDisabled() || _modality == PopupModalityMode::ItemInfo()) {
    } else if (_modality == PopupModalityMode::ActionBarTouchesEnabled()) {
        barAbove = true;
    } else if (_modality == PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled()) {
        barAbove = true;
        diplomacyAbove = true;
    } else {
        throw runtime::error::Error("unhandled modality: " + (_modality ? _modality->value() : std::string("null")));
    }
    barAbove ? moveAboveDim(_actionBar) : moveBeneathDim(_actionBar);
    diplomacyAbove ? moveAboveDim(_diplomacy) : moveBeneathDim(_diplomacy);
}

// Gathers the window backgrounds into one vertex and one index buffer and their frames into
// _frameBatch. The top bar's and round order's panels go in every time, the side panels only while
// merged.
void UILayerDisplay::rebuildBackground(engine::render::Renderer& renderer) {
    _backgroundValid = true;
    _vertices.clear();
    _indices.clear();
    _frameBatch->reset();
    for (const auto& panel :
         {_resources->leftButtonBackgroundDisplay(), _resources->resourcesBackgroundDisplay(),
          _resources->rightButtonBackgroundDisplay(), _resources->influenceBackgroundDisplay(),
          _roundOrder->mainBackgroundDisplay(), _roundOrder->vpBackgroundDisplay()}) {
        // The matrix to layer space is worked into the copied vertices, which is why moving a
        // panel calls for a rebuild.
        const runtime::geom::Matrix m = panel->getTransformationMatrix(this);
        // The current sizes tell where this panel's data begins, after that of the panels before
        // it.
        panel->copyBackgroundBatched(_vertices.size(), _vertices, _indices.size(), _indices, &m);
        panel->copyFrameBatched(*_frameBatch, &m);
    }
    std::vector<components::GlowPanelPtr> windows;
    if (isMerged(*_research)) windows.push_back(_research->background());
    if (isMerged(*_technology)) windows.push_back(_technology->background());
    if (isMerged(*_diplomacy)) windows.push_back(_diplomacy->backgroundDisplay());
    if (isMerged(*_ships)) windows.insert(windows.end(), _ships->backgrounds().begin(), _ships->backgrounds().end());
    for (const auto& panel : windows) {
        const runtime::geom::Matrix m = panel->getTransformationMatrix(this);
        panel->copyBackgroundBatched(_vertices.size(), _vertices, _indices.size(), _indices, &m);
        panel->copyFrameBatched(*_frameBatch, &m);
    }
    // Released first because this also runs when the handles are not valid in the current
    // renderer.
    _vertexBuffer.release();
    _indexBuffer.release();
    renderer.createBuffer(_vertexBuffer, engine::render::GpuHandle::Kind::VertexBuffer);
    renderer.createBuffer(_indexBuffer, engine::render::GpuHandle::Kind::IndexBuffer);
    renderer.uploadBuffer(_vertexBuffer, _vertices.data(), _vertices.size() * sizeof(float));
    // Indices are 16 bits wide, so all the backgrounds together must stay within 65536 vertices.
    renderer.uploadBuffer(_indexBuffer, _indices.data(), _indices.size() * sizeof(uint16_t));
    _indexCount = static_cast<int32_t>(_indices.size());
    ++_backgroundBuilds;
}

// Looks up the state stored by the last updatePanelMerge; before the first one the list is empty
// and nothing counts as merged.
bool UILayerDisplay::isMerged(const engine::displaylist::DisplayObject& panel) const {
    for (size_t i = 0; i < _mergedPanels.size(); ++i) {
        // The order research, technology, diplomacy, ships must match the list built in
        // updatePanelMerge, as entries are found by position alone.
        const engine::displaylist::DisplayObject* p =
            i == 0 ? static_cast<const engine::displaylist::DisplayObject*>(_research.get())
            : i == 1 ? static_cast<const engine::displaylist::DisplayObject*>(_technology.get())
            : i == 2 ? static_cast<const engine::displaylist::DisplayObject*>(_diplomacy.get())
                     : static_cast<const engine::displaylist::DisplayObject*>(_ships.get());
        if (p == &panel) {
            return _mergedPanels[i].first;
        }
    }
    return false;
}

// A panel is merged while it lies beneath the dim, shows and is opaque: the
// merged drawing is then what its own would be, in the same order.
void UILayerDisplay::updatePanelMerge(bool hasContext) {
    const int32_t dim = getChildIndex(_dim.get());
    const auto state = [&](auto& panel) {
        // Without a context nothing is merged. Alpha must be 1 because the gathering copies a
        // panel's matrix but not its alpha.
        const bool merged = hasContext && getChildIndex(panel.get()) < dim && panel->hasVisibleArea() &&
                            panel->alpha() == 1;
        panel->setMergedByHolder(merged);
        // Hidden is stored as well because it changes what is gathered: a merged but hidden panel
        // still gives its background, but not its contents.
        return std::make_pair(merged, panel->hidden());
    };
    std::vector<std::pair<bool, bool>> now{state(_research), state(_technology), state(_diplomacy), state(_ships)};
    if (now != _mergedPanels) {
        _mergedPanels = std::move(now);
        _backgroundValid = false;
        _panelsValid = false;
    }
    for (components::MultiQuadBatchDisplayObjectContainer* panel :
         std::initializer_list<components::MultiQuadBatchDisplayObjectContainer*>{_research.get(), _technology.get(),
                                                                                  _diplomacy.get(), _ships.get()}) {
        // A merged panel's batch is read by rebuildPanelBatches, so its contents have to be
        // brought up to date before that.
        if (isMerged(*panel) && !panel->contentsValid()) {
            panel->validateContents();
            _panelsValid = false;
        }
    }
}

// Must follow updatePanelMerge, which settles what is merged. When nothing is, both batches are
// left empty.
void UILayerDisplay::rebuildPanelBatches() {
    _panelsValid = true;
    _panelGlows->clear();
    _panelContents->clear();
    const auto gather = [&](components::MultiQuadBatchDisplayObjectContainer& panel, bool hidden,
                            components::MultiQuadBatch* glows) {
        if (!isMerged(panel) || hidden) {
            return;
        }
        const runtime::geom::Matrix m = panel.getTransformationMatrix(this);
        if (glows) {
            _panelGlows->addMultiQuadBatch(*glows, &m);
        }
        _panelContents->addMultiQuadBatch(*panel.batch(), &m);
    };
    gather(*_research, _research->hidden(), _research->glowBatch());
    gather(*_technology, _technology->hidden(), nullptr);
    gather(*_diplomacy, _diplomacy->hidden(), nullptr);
    gather(*_ships, _ships->hidden(), _ships->glowBatch());
    ++_panelBatchBuilds;
}

// Reports the layer's own size, so panels that slide past its edge do not enlarge it.
Rectangle UILayerDisplay::getBounds(const DisplayObject* targetSpace) const {
    Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _internalWidth, _internalHeight, targetSpace, result);
}

void UILayerDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (_disposed) {
        return;
    }
    // Child order comes first, since updatePanelMerge compares indices with the dim's; layout
    // follows, as the batches are built from the panels' positions.
    if (!_modalityValid) {
        orderModality();
    }
    if (!_layoutValid) {
        layout();
    }
    const double alpha = parentAlpha * this->alpha();
    engine::render::Renderer& renderer = state.renderer();
    updatePanelMerge(renderer.hasContext());
    if (!_panelsValid) {
        rebuildPanelBatches();
    }
    if (renderer.hasContext()) {
        if (!_backgroundValid || !_vertexBuffer.isValidIn(renderer) || !_indexBuffer.isValidIn(renderer)) {
            rebuildBackground(renderer);
        }
        components::GlowPanel::renderBackground(state, *_gradientTexture, _vertexBuffer, _indexBuffer, _indexCount);
        state.finishQuadBatch();
        _frameBatch->renderCustom(state, state.modelviewMatrix(), parentAlpha, BlendMode::Add);
    }
    // Finds the last merged left track. With the diplomacy track raised above the dim and the
    // other two merged, that is the technology track. If no panel is merged it stays null, matches
    // no child, and the batches are not drawn.
    const engine::displaylist::DisplayObject* mergeAfter = nullptr;
    for (const engine::displaylist::DisplayObject* panel :
         {static_cast<const engine::displaylist::DisplayObject*>(_research.get()),
          static_cast<const engine::displaylist::DisplayObject*>(_technology.get()),
          static_cast<const engine::displaylist::DisplayObject*>(_diplomacy.get())}) {
        if (isMerged(*panel)) {
            mergeAfter = panel;
        }
    }
    if (!mergeAfter && isMerged(*_ships)) {
        mergeAfter = _ships.get();
    }
    for (int32_t i = 0; i < numChildren(); ++i) {
        const engine::displaylist::DisplayObjectPtr child = getChildAt(i);
        // Skipped here and drawn after the loop, so it lies over every other child whatever its
        // index.
        if (child == _popup) {
            continue;
        }
        HudPanelParts::renderChild(state, *child, alpha);
        // The merged panels' glows and contents go over the last merged
        // left track (the ships panel when none is), always beneath the dim.
        if (child.get() == mergeAfter) {
            // Drawing the batches may change the blend mode, so the one the next children expect
            // is put back.
            const BlendMode before = state.blendMode();
            _panelGlows->render(state, alpha * HudPanelParts::glowPulseAlpha());
            _panelContents->render(state, alpha);
            state.setBlendMode(before);
        }
    }
    if (_popup && _popupVisibility > POPUP_DRAW_THRESHOLD) {
        renderPopup(state, alpha);
    }
}

void UILayerDisplay::renderPopup(engine::render::RenderState& state, double alpha) {
    const double v = _popupVisibility;
    const bool reveal = _modality != PopupModalityMode::ItemInfo();
    if (reveal) {
        const Rectangle& c = _popupClip;
        // The band grows from the popup's middle: a clip at y 100 and 400 high, at v 0.25, shows
        // 250 to 350. Each push needs its pop below, or later drawing would stay clipped.
        state.pushClipRect(Rectangle(c.x, c.y + c.height * 0.5 * (1 - v), c.width, c.height * v));
    }
    HudPanelParts::renderChild(state, *_popup, alpha);
    if (!reveal) {
        return;
    }
    // Popped before the lines are drawn, as they reach beyond the band at both sides.
    state.popClipRect();
    // At alpha 1 the lines are at full strength up to v 0.8875, at half at 0.9375 and gone from
    // 0.9875, so an open popup has none.
    const double lineAlpha = std::min(1.0, alpha * 10 * (0.9875 - v));
    if (lineAlpha <= 0) {
        return;
    }
    const double w = _popup->w() * _popup->scaleX();
    const double h = _popup->h() * _popup->scaleY();
    // Changes sign every 0.025 of v, 1 at 0.01, -1 at 0.03, 1 again at 0.06, so the lines flicker
    // as the popup opens.
    const double flip = std::fmod(v, 0.05) < 0.025 ? 1 : -1;
    // The lines are 5 percent wider than the popup, half of it on each side: for a width of 400
    // they start 10 to the left and are 420 long.
    const double x = _popup->x() - 0.025 * w;
    const double top = _popup->y() + 0.5 * h * (1 - v);
    for (Image* line : {_topLine.get(), _bottomLine.get()}) {
        const bool isTop = line == _topLine.get();
        line->setX(x);
        // The lines follow the band's edges: for a popup at y 100, 400 high, at v 0.25, they are
        // at 250 and 350.
        line->setY(isTop ? top : top + h * v);
        line->setScaleX(1.05 * w / line->texture()->width());
        line->setScaleY(isTop ? flip : -flip);
        line->setAlpha(lineAlpha);
        // Drawn with a parent alpha of 1 because lineAlpha already includes the layer's.
        HudPanelParts::renderChild(state, *line, 1);
    }
}

// Can be called again without effect. The buffers, batches and lines are not children, so they are
// released here before the base class is called; render does nothing from then on.
void UILayerDisplay::dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _vertexBuffer.release();
    _indexBuffer.release();
    _frameBatch->dispose();
    _panelGlows->dispose();
    _panelContents->dispose();
    _topLine->dispose();
    _bottomLine->dispose();
    Sprite::dispose();
}

}  // namespace tavimore::display::game::ui
