/*
 * Builds the diplomacy panel, lays out its relation slots and draws it expanded or collapsed. The
 * constructor creates the fixed parts once; slots come and go through addDiplomacyDisplay and
 * removeAllDiplomacyDisplays, which mark the batched contents out of date so that the next render
 * brings them up to date. The hidden flag steers both render and hitTest, so a change to what is
 * drawn has to be made in both. The merged flag leaves the plate and the batch to a holder, while
 * buttons and dots are still drawn here.
 */
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/render/RenderState.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/game/ui/BatchPieces.h"
#include "tavimore/display/game/ui/HudPanelParts.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::ui::diplomacy {

ORVIK_DEFINE_CLASS(DiplomacyTrackDisplay, "com.veltrane.display.game.ui.diplomacy::DiplomacyTrackDisplay",
                   tavimore::display::components::MultiQuadBatchDisplayObjectContainer)

using components::DiplomacyDisplay;
using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using engine::text::TextField;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;
using tavimore::display::components::PanelButton;
using tavimore::display::components::PulseDotImage;

namespace {

constexpr uint32_t kGlowBlue = UIConst::STANDARD_UI_COLOR;
// The slots have their pivot at their full height, so this y is the bottom line they share.
constexpr double kSlotBottom = 75;

// Turns a missing texture into an error that names it, instead of passing null on to an image or a
// slot.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const std::string& name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + name);
    }
    return texture;
}

std::shared_ptr<Image> additive(const engine::assets::AssetStore& assets, const std::string& name) {
    auto picture = std::make_shared<Image>(required(assets, name));
    picture->setBlendMode(BlendMode::Add);
    return picture;
}

// Lies horizontally and is stretched to the length; a caller that wants it upright rotates it.
std::shared_ptr<engine::ui::ThreeSliceImage> line(const engine::assets::AssetStore& assets, double length) {
    auto slices = std::make_shared<engine::ui::ThreeSliceImage>(required(assets, "ui/thin_edge"), 6, 2);
    slices->setWidth(length);
    slices->setBlendMode(BlendMode::Add);
    return slices;
}

}  // namespace

// Keeps a pointer to the asset store, because slots added later take their textures and fonts from
// it; the store has to outlive the panel's use. The texts are read only here.
DiplomacyTrackDisplay::DiplomacyTrackDisplay(const engine::assets::AssetStore& assets,
                                             const tavimore::locale::LocaleService& texts)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true),
                                            MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true)}),
      _assets(&assets) {
    _background = HudPanelParts::windowPanel(assets, POLYGON_DATA, true);
    _background->setPosition(-2, -3);
    addChild(_background);

    const std::string titleText = texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::DIPLOMACY_TRACK_LABEL);
    _title = std::make_shared<TextField>(10, 16, titleText, assets.font("hero_9pt"), 0, kGlowBlue);
    _title->setAutoSize(TextField::AutoSize::Both);
    _title->setHAlign(engine::text::HAlign::Right);
    _title->setBlendMode(BlendMode::Add);
    // The height is read after text and auto-size are set, so that the title's bottom edge stands
    // at y 97 whatever height the font gives it.
    _title->setPivotY(_title->height());
    _title->setPosition(120, 97);
    addChild(_title);

    // Reveal: a vertical line with the icon beside it.
    auto revealSkin = std::make_shared<engine::displaylist::Sprite>();
    auto revealLine = line(assets, 88);
    // A quarter turn takes (x, y) to (−y, x), which puts the line left of 0; moving it right by
    // its thickness brings its left edge back to x 0.
    revealLine->setRotation(std::numbers::pi / 2);
    const double thickness = revealLine->layoutHeight();
    revealLine->setX(thickness);
    revealSkin->addChild(revealLine);
    auto revealIcon = additive(assets, "ui/diplomacy/show_vp_button");
    revealIcon->setPosition(thickness + 2, std::round((88 - revealIcon->height()) / 2));
    revealSkin->addChild(revealIcon);
    _revealButton = std::make_shared<PanelButton>(revealSkin);
    _revealButton->setPosition(350, 7);
    addChild(_revealButton);

    auto proposeSkin = std::make_shared<engine::displaylist::Sprite>();
    proposeSkin->addChild(line(assets, 68));
    for (size_t i = 0; i < _ambassadors.size(); ++i) {
        auto icon = additive(assets, "ui/diplomacy/small_ambassador");
        // Centres three icons with two gaps of 2 in the 68 wide line. With icons 16 wide the first
        // stands at (68 − 48 − 4) / 2 = 8, the others at 26 and 44, and 8 is left at the right.
        icon->setPosition(std::round((68 - 3 * icon->width() - 4) / 2) + static_cast<double>(i) * (icon->width() + 2),
                          7);
        proposeSkin->addChild(icon);
        _ambassadors[i] = std::move(icon);
    }
    _proposeButton = std::make_shared<PanelButton>(proposeSkin, false);
    _proposeButton->setPosition(278, 94);
    addChild(_proposeButton);

    auto hideSkin = additive(assets, "ui/back_arrows_glow");
    _hideButton = std::make_shared<PanelButton>(hideSkin);
    // With the pivot in the lower right corner, the position below names that corner, so a skin of
    // another size grows up and to the left.
    _hideButton->setPivotX(_hideButton->buttonWidth());
    _hideButton->setPivotY(_hideButton->buttonHeight());
    _hideButton->setPosition(228, 112);
    addChild(_hideButton);

    auto showSkin = std::make_shared<engine::displaylist::Sprite>();
    auto showTitle = std::make_shared<TextField>(10, 20, titleText, assets.font("hero_11pt"), 0, kGlowBlue);
    showTitle->setAutoSize(TextField::AutoSize::Both);
    showTitle->setBlendMode(BlendMode::Add);
    showSkin->addChild(showTitle);
    auto arrow = additive(assets, "ui/arrow_glow");
    // The arrow points up; turned with the button it points right, away from the edge.
    arrow->setRotation(-std::numbers::pi / 2);
    // 62 from the title's start, or just past a title longer than that.
    arrow->setPosition(std::max(62.0, std::ceil(showTitle->textBounds().right()) + 4),
                       std::round((showTitle->height() + arrow->width()) / 2));
    showSkin->addChild(arrow);
    _showButton = std::make_shared<PanelButton>(showSkin);
    // Turned a quarter clockwise, the title reads downwards from y 16 and the skin's height
    // extends to the left of x 390.
    _showButton->setRotation(std::numbers::pi / 2);
    _showButton->setPosition(390, 16);
    addChild(_showButton);

    // Dot 0 belongs to the reveal button and dot 1 to the propose button; the setters below rely
    // on this order. The points are the dots' centres.
    const std::array<std::pair<double, double>, 2> dotAt{{{390, 51}, {306, 113}}};
    for (size_t i = 0; i < _dots.size(); ++i) {
        auto dot = std::make_shared<PulseDotImage>(required(assets, "ui/dot"));
        dot->setPivotX(dot->texture()->width() / 2);
        dot->setPivotY(dot->texture()->height() / 2);
        dot->setPosition(dotAt[i].first, dotAt[i].second);
        dot->setBlendMode(BlendMode::Add);
        dot->setTouchable(false);
        addChild(dot);
        _dots[i] = std::move(dot);
    }

    // The button's own notice stops here and the panel sends its own event instead, so listeners
    // need not know the button. A disabled button sends nothing.
    _proposeButton->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice& n) {
        n.stopPropagation();
        if (_proposeButton->isEnabled()) {
            engine::notice::Notice event(PROPOSE_TRIGGERED_EVENT);
            dispatchNotice(event);
        }
    });
}

DiplomacyTrackDisplay::~DiplomacyTrackDisplay() = default;

// Lights the first n icons and dims the rest to half: 2 gives 1, 1, 0.5. Above 3 all are lit, at 0
// or below all are dimmed. The reveal button and its dot follow the same count; the propose button
// is left as it is.
void DiplomacyTrackDisplay::setFreeAmbassadorCount(int32_t n) {
    for (int32_t i = 0; i < AMBASSADOR_ICONS; ++i) {
        _ambassadors[static_cast<size_t>(i)]->setAlpha(i < n ? 1 : 0.5);
    }
    _revealButton->setEnabled(n > 0);
    _dots[0]->setVisible(n > 0);
}

bool DiplomacyTrackDisplay::revealButtonEnabled() const noexcept {
    return _revealButton->isEnabled();
}

// A real change in either direction hides the reveal dot; setting the value it already has returns
// early and leaves the dot alone.
void DiplomacyTrackDisplay::setRevealButtonEnabled(bool value) {
    if (value == _revealButton->isEnabled()) {
        return;
    }
    _revealButton->setEnabled(value);
    _dots[0]->setVisible(false);
}

bool DiplomacyTrackDisplay::proposeButtonEnabled() const noexcept {
    return _proposeButton->isEnabled();
}

// Works like the reveal setter, but on dot 1. No method here shows that dot again; a caller can do
// so through dotImage.
void DiplomacyTrackDisplay::setProposeButtonEnabled(bool value) {
    if (value == _proposeButton->isEnabled()) {
        return;
    }
    _proposeButton->setEnabled(value);
    _dots[1]->setVisible(false);
}

void DiplomacyTrackDisplay::addDiplomacyDisplay(bool vpOutline, bool ambassadorOutline, bool reputationVisible,
                                                const std::shared_ptr<tavimore::model::Species>& ambassador) {
    // Checked before anything is created, so a refused slot leaves the panel unchanged.
    if (_displays.size() >= static_cast<size_t>(MAX_DISPLAYS)) {
        throw runtime::error::Error("maximum of 5 displays are supported");
    }
    auto slot = std::make_shared<DiplomacyDisplay>(
        required(*_assets, "ui/thin_edge"),
        ambassadorOutline ? required(*_assets, "ui/diplomacy/outline/ambassador") : nullptr,
        vpOutline ? required(*_assets, "ui/diplomacy/outline/vp") : nullptr, _assets->font("tavimore_23pt"),
        _assets->font("tavimore_18pt"));
    // A visible reputation tile wins over an ambassador when both are passed. With neither, the
    // slot gets no picture and shows at most its outlines.
    if (reputationVisible) {
        slot->setVpImage(required(*_assets, "ui/diplomacy/vp"));
    } else if (ambassador) {
        slot->setAmbassadorImage(required(*_assets, "ui/species/ambassadors/" + ambassador->fullName),
                                 required(*_assets, "ui/vp"));
    }
    slot->setPivotY(DiplomacyDisplay::HEIGHT);
    slot->setTouchable(false);
    _displays.push_back(slot);
    addChild(slot);
    const size_t n = _displays.size();
    // Every slot is placed again, because the fifth one tightens the spacing of all. Up to four
    // stand at x 20, 100, 180 and 260; five stand at 3, 72, 141, 210 and 279, which ends at 345,
    // just before the reveal button at 350.
    for (size_t i = 0; i < n; ++i) {
        const double x = n < 5 ? 20 + static_cast<double>(i) * (66 + 14) : 3 + static_cast<double>(i) * (66 + 3);
        _displays[i]->setPosition(x, kSlotBottom);
    }
    invalidateContents();
}

void DiplomacyTrackDisplay::setDiplomacyDisplayVPAt(int32_t index, int32_t vp) {
    const auto& slot = diplomacyDisplayAt(index);
    // addDiplomacyDisplay sets this image only for a visible reputation tile, so empty slots and
    // ambassador slots are refused. A bad index has already thrown above.
    if (!slot->vpImage()) {
        throw runtime::error::ArgumentError("the slot holds no reputation tile");
    }
    slot->setVP(vp);
}

void DiplomacyTrackDisplay::removeAllDiplomacyDisplays() {
    // The list still holds each slot while it is detached, so dispose runs on a living object; the
    // list is cleared only afterwards.
    for (const auto& slot : _displays) {
        removeChild(slot.get());
        slot->dispose();
    }
    _displays.clear();
    invalidateContents();
}

// The reference points into the slot list, so adding or removing slots can invalidate it; copy the
// pointer to keep a slot longer.
const std::shared_ptr<DiplomacyDisplay>& DiplomacyTrackDisplay::diplomacyDisplayAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _displays.size()) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) +
                                         ", Size: " + std::to_string(_displays.size()));
    }
    return _displays[static_cast<size_t>(index)];
}

const std::shared_ptr<Image>& DiplomacyTrackDisplay::ambassadorIcon(int32_t i) const {
    if (i < 0 || i >= AMBASSADOR_ICONS) {
        throw runtime::error::RangeError("Index: " + std::to_string(i) + ", Size: 3");
    }
    return _ambassadors[static_cast<size_t>(i)];
}

// Index 0 is the reveal dot, 1 the propose dot.
const std::shared_ptr<PulseDotImage>& DiplomacyTrackDisplay::dotImage(int32_t i) const {
    if (i < 0 || i >= 2) {
        throw runtime::error::RangeError("Index: " + std::to_string(i) + ", Size: 2");
    }
    return _dots[static_cast<size_t>(i)];
}

engine::displaylist::DisplayObject* DiplomacyTrackDisplay::hitTest(const runtime::geom::Point& localPoint,
                                                                   bool forTouch) {
    // Only what is drawn takes touches: collapsed, the plate and the show button.
    for (PanelButton* button : {_showButton.get(), _hideButton.get(), _proposeButton.get(), _revealButton.get()}) {
        // The first test keeps only the show button while collapsed and only the other three while
        // expanded, matching what render draws.
        if ((button == _showButton.get()) != _hidden || !button->visible() || (forTouch && !button->touchable())) {
            continue;
        }
        // The point comes in the panel's coordinates; the inverse matrix takes it into the
        // button's own, which matters most for the rotated show button.
        const runtime::geom::Matrix m = button->transformationMatrix().inverted();
        const runtime::geom::Point p(m.transformX(localPoint.x, localPoint.y),
                                     m.transformY(localPoint.x, localPoint.y));
        if (DisplayObject* hit = button->hitTest(p, forTouch)) {
            return hit;
        }
    }
    // No button was hit: a point on the plate counts as the panel itself, and a point outside the
    // plate hits nothing. Slots, title and dots are not tested, so a touch on them falls to the
    // plate.
    const runtime::geom::Matrix m = _background->transformationMatrix().inverted();
    const runtime::geom::Point p(m.transformX(localPoint.x, localPoint.y), m.transformY(localPoint.x, localPoint.y));
    return _background->hitTest(p, forTouch) ? this : nullptr;
}

// The title goes in at alpha 1, since render applies the panel's alpha to the whole batch; a fade
// therefore needs no rebuild.
void DiplomacyTrackDisplay::batchContents(MultiQuadBatch& batch) {
    BatchPieces::text(batch, *_title, *this, 1, BlendMode::Add);
    for (const auto& slot : _displays) {
        batchChild(batch, *slot);
    }
}

// Once the contents are out of date, further notices from children add nothing and are not passed
// to the base; they count again after the next validation.
void DiplomacyTrackDisplay::onChildContentsInvalidated(engine::notice::Notice& notice) {
    if (contentsValid()) {
        MultiQuadBatchDisplayObjectContainer::onChildContentsInvalidated(notice);
    }
}

void DiplomacyTrackDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Done even when collapsed or merged, although the batch is not drawn here then, so the
    // contents are brought up to date in every state.
    if (!contentsValid()) {
        validateContents();
    }
    const double alpha = parentAlpha * this->alpha();
    // Remembered because the parts draw with modes of their own; it is put back at the end so that
    // whatever is drawn next is not affected.
    const BlendMode before = state.blendMode();
    if (!_mergedByHolder) {
        HudPanelParts::renderChild(state, *_background, alpha);
    }
    if (_hidden) {
        HudPanelParts::renderChild(state, *_showButton, alpha);
    } else {
        HudPanelParts::renderChild(state, *_hideButton, alpha);
        HudPanelParts::renderChild(state, *_revealButton, alpha);
        HudPanelParts::renderChild(state, *_proposeButton, alpha);
        for (const auto& dot : _dots) {
            HudPanelParts::renderChild(state, *dot, alpha);
        }
        // Drawn last, so the title and the slots lie over the plate, buttons and dots.
        if (!_mergedByHolder) {
            batch()->render(state, alpha);
        }
    }
    state.setBlendMode(before);
}

}  // namespace tavimore::display::game::ui::diplomacy
