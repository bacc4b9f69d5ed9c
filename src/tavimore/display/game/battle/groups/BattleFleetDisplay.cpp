/*
 * Shows one side's ships with their hit displays, stats, part tiles, initiative badge and two
 * sliding buttons, mirrored for the right side. Changes to ships, stats or size mark the contents
 * stale, and the next render lays them out before drawing. Ships, hit displays and listener ids
 * are parallel vectors sharing one index: the newest ship takes index 0, and a removed ship leaves
 * nulls so the others keep their places. Selecting moves a ship into a sprite of its own until the
 * deselect tween completes. Tweens run on the group's juggler and change just progress, visibility
 * or alpha, which render turns into positions and fades.
 */
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/render/RenderState.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/HitsLayer.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/game/ui/ShipConsts.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::battle::groups {

ORVIK_DEFINE_CLASS(BattleFleetDisplay, "com.veltrane.display.game.battle.groups::BattleFleetDisplay",
                   BattleGroupDisplay)

using engine::animation::Tween;
using engine::displaylist::Image;
using engine::displaylist::Sprite;
using engine::render::BlendMode;
using engine::text::HAlign;
using engine::text::TextField;
using ships::BattleShipDisplay;

namespace {

constexpr uint32_t kColor = ui::UIConst::STANDARD_UI_COLOR;
// The scale of a ship standing alone, and the reference at which the depth tint in computeSlot
// reaches pure white.
constexpr double kLoneShipScale = BattleFleetDisplay::SHIP_MAX_SCALE * BattleFleetDisplay::SHIP_RESCALE_RATIO;
constexpr double kStatPitch = 28;
constexpr double kPartWidth = 33;
// Two pixels more than the tile width, which leaves a gap of 2 between neighbouring tiles.
constexpr double kPartPitch = 35;
// The attack button's art fills its box up to the arrow's tip, so the badge
// stands just beyond that box rather than tucked into it.
constexpr double kBadgeGap = 4;

engine::skeleton::SkeletonDataPtr placementData(BattleAssets& assets) {
    return assets.layoutSkeleton(BattleFleetDisplay::PLACEMENT_SKELETON);
}

// Packs an opaque colour, dropping fractions. Each channel must lie in 0 to 255, since nothing is
// clamped: (128.5, 142, 151.5) becomes 0xFF808E97.
uint32_t channelsToArgb(double r, double g, double b) {
    return 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

}  // namespace

// Checks the placement skeleton in full before building any child, so the layout code can use its
// root, ship bones and bounds slot without testing them again.
BattleFleetDisplay::BattleFleetDisplay(double w, double h, std::string_view hAlign, BattleAssets& assets,
                                       const locale::LocaleService& locale,
                                       std::shared_ptr<orvik::random::Random> random)
    : BattleGroupDisplay(w, h, hAlign, assets, locale), _fleetPlacement(placementData(assets)), _random(std::move(random)) {
    // The parameter has already been moved from at this point, so the member is what must be
    // tested.
    if (!_random) {
        throw runtime::error::ArgumentError("random must not be null");
    }
    if (!_fleetPlacement.findBone("root")) {
        throw runtime::error::ArgumentError("malformed fleet placement: no bone root");
    }
    // Bone names count from 1 while ship indices count from 0, so the ship at index 0 stands on
    // bone ship1.
    for (size_t i = 1; i <= MAX_SHIPS; ++i) {
        engine::skeleton::Bone* bone = _fleetPlacement.findBone("ship" + std::to_string(i));
        if (!bone) {
            throw runtime::error::ArgumentError("malformed fleet placement: no bone ship" + std::to_string(i));
        }
        _fleetShipBones.push_back(bone);
    }
    _boundsSlot = _fleetPlacement.findSlot("bounds");
    // layoutSkeleton casts this attachment statically to a bounding box, which is valid just
    // because the kind is checked here.
    if (!_boundsSlot || !_boundsSlot->attachment() ||
        _boundsSlot->attachment()->kind() != engine::skeleton::Attachment::Kind::BoundingBox) {
        throw runtime::error::ArgumentError("malformed fleet placement: no bounding box bounds");
    }

    engine::assets::AssetStore& store = assets.store();
    _fleetSprite = std::make_shared<Sprite>();
    _selectedShipSprite = std::make_shared<Sprite>();
    _hitsSprite = std::make_shared<hits::HitsLayer>();
    _selectedHitDisplay = std::make_shared<hits::BattleSelectedShipHitDisplay>(hAlign, store, locale);
    // Starts transparent; animateSelectedShip fades it in as a ship reaches the centre.
    _selectedHitDisplay->setAlpha(0);
    _statSprite = std::make_shared<Sprite>();
    _statSprite->setTouchable(false);
    _partSprite = std::make_shared<Sprite>();
    _partSprite->setTouchable(false);
    _initiativeImage = std::make_shared<Image>(assets.requireTexture("ui/battle/initiative"));
    _initiativeImage->setBlendMode(BlendMode::Add);
    _initiativeTextField = std::make_shared<TextField>(60, 48, "", store.font("hero_glow_18pt"), 0, kColor);
    _initiativeTextField->setBlendMode(BlendMode::Add);
    _initiativeTextField->setHAlign(rightAligned() ? HAlign::Left : HAlign::Right);
    const bool right = rightAligned();
    // The art is mirrored for the left side here and for the right side below, so the two buttons
    // point opposite ways, and the label offset swaps with them.
    _attackButton = makeButton("ui/battle/attack_button", BattleConsts::ATTACK_BUTTON_LABEL, !right, right ? -14 : 12,
                               ATTACK_TRIGGERED_EVENT);
    _retreatButton = makeButton("ui/battle/retreat_button", BattleConsts::RETREAT_BUTTON_LABEL, right,
                                right ? 12 : -14, RETREAT_TRIGGERED_EVENT);
    // The order is the drawing order, bottom to top: the selected ship lies over the fleet, and
    // the hits over both. The last four entries are skipped by the main loop in render, which
    // draws them afterwards with their slide offset.
    for (const engine::displaylist::DisplayObjectPtr& child :
         std::initializer_list<engine::displaylist::DisplayObjectPtr>{
             _fleetSprite, _selectedShipSprite, _hitsSprite, _selectedHitDisplay, _statSprite, _partSprite,
             _initiativeImage, _initiativeTextField, _attackButton, _retreatButton}) {
        addChild(child);
    }
    buildStats();
}

BattleFleetDisplay::~BattleFleetDisplay() {
    // A ship kept by someone else must not call back into a group that is gone.
    for (size_t i = 0; i < _fleetShipDisplays.size(); ++i) {
        // An id of 0 means no listener is registered, as for the selected ship.
        if (_fleetShipDisplays[i] && _watchIds[i] != 0) {
            _fleetShipDisplays[i]->removeNoticeListener(_watchIds[i]);
        }
    }
}

// The search starts at the parent, so a group passed in itself yields the group around it, or null
// when there is none.
BattleFleetDisplay* BattleFleetDisplay::enclosing(const engine::displaylist::DisplayObject& object) {
    for (engine::displaylist::DisplayObject* at = object.parent(); at; at = at->parent()) {
        if (auto* group = dynamic_cast<BattleFleetDisplay*>(at)) {
            return group;
        }
    }
    return nullptr;
}

// Builds a button from a picture and a localized label and re-dispatches its trigger as an event
// of this group. The event name is captured as a bare pointer, so it must outlive the button, as a
// string constant does.
std::shared_ptr<components::PanelButton> BattleFleetDisplay::makeButton(const char* image, std::string_view labelKey,
                                                                        bool mirrorImage, double labelX,
                                                                        const char* triggeredEvent) {
    auto picture = std::make_shared<Image>(_assets->requireTexture(image));
    const double width = picture->width();
    const double height = picture->height();
    // A scale of -1 flips the picture to the left of its origin, so it is moved back by its width:
    // 90 wide, it covers -90 to 0 and then 0 to 90 again. The label is a sibling and stays
    // readable.
    if (mirrorImage) {
        picture->setScaleX(-1);
        picture->setX(width);
    }
    auto skin = std::make_shared<components::FixedSizeSprite>(width, height, false);
    skin->addChild(picture);
    auto label = std::make_shared<TextField>(width, height,
                                             _localeService->getString(BattleConsts::BATTLE_UI_BUNDLE, labelKey),
                                             _assets->store().font("hero_glow_11pt"), 0, kColor);
    label->setBlendMode(BlendMode::Add);
    label->setPosition(labelX, 5);
    skin->addChild(label);
    auto button = std::make_shared<components::PanelButton>(skin);
    button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, triggeredEvent](engine::notice::Notice&) {
        dispatchSimple(triggeredEvent);
    });
    return button;
}

// Builds the stat row along a baseline at y 0, each piece pivoted at its bottom, so that
// layoutStats can rest the row on the group's lower edge. Stat 3, for instance, has its icon at x
// 84, its text at 98 and its dot, if there is one for that index, at 102.
void BattleFleetDisplay::buildStats() {
    engine::assets::AssetStore& store = _assets->store();
    for (size_t k = 0; k < ui::ShipConsts::STAT_NAMES.size(); ++k) {
        const double x = kStatPitch * static_cast<double>(k);
        auto icon = std::make_shared<Image>(
            _assets->requireTexture("ui/ships/stats/" + std::string(ui::ShipConsts::STAT_NAMES[k])));
        icon->setPivotY(icon->height());
        icon->setPosition(x, 0);
        icon->setBlendMode(BlendMode::Add);
        _statSprite->addChild(icon);
        _statIconImages[k] = icon;
        // The sixth text is twice as wide because setStats writes a pair such as 7/12 into it.
        auto text = std::make_shared<TextField>(k == 5 ? 24 : 12, 18, "0", store.font("hero_9pt"), 0, kColor);
        text->setHAlign(HAlign::Left);
        text->setPivotY(18);
        text->setPosition(x + 14, -3);
        text->setBlendMode(BlendMode::Add);
        _statSprite->addChild(text);
        _statTextFields[k] = text;
        if (k < _statDotImages.size()) {
            auto dot = std::make_shared<Image>(_assets->requireTexture("ui/ships/stats/dot"));
            dot->setPivotY(dot->height());
            dot->setPosition(x + 18, 0);
            dot->setBlendMode(BlendMode::Add);
            _statSprite->addChild(dot);
            _statDotImages[k] = dot;
        }
    }
}

// Marks the layout stale and unflattens the two sprites that validateContents flattens, so that
// changed texts and positions are not hidden behind the flattened content.
void BattleFleetDisplay::invalidateContents() {
    _contentsValid = false;
    if (_statSprite->isFlattened()) {
        _statSprite->unflatten();
    }
    if (_partSprite->isFlattened()) {
        _partSprite->unflatten();
    }
}

void BattleFleetDisplay::setSize(double w, double h) {
    // invalidateContents dereferences the stat and part sprites, so it is skipped as long as they
    // do not exist.
    if (_statSprite) {
        invalidateContents();
    }
    BattleGroupDisplay::setSize(w, h);
}

void BattleFleetDisplay::addPart(const std::string& partSymbolName, bool predefined) {
    auto tile = std::make_shared<ui::ships::components::ShipPartDisplay>(
        _assets->requireTexture("ui/ships/background_custom_part"),
        _assets->requireTexture((predefined ? "ui/ships/parts/predefined/" : "ui/ships/parts/normal/") +
                                partSymbolName),
        _assets->requireTexture("ui/ships/background_glow"));
    tile->setGlowVisible(false);
    tile->setBackgroundAlpha(predefined ? 0.4 : 1);
    const double i = static_cast<double>(_partDisplays.size());
    // Tiles grow inward from the anchor set in layoutParts. On the right the first covers -33 to 0
    // and the second starts at -68; on the left they start at 0 and 35.
    tile->setX(rightAligned() ? -kPartWidth - i * kPartPitch : i * kPartPitch);
    _partSprite->addChild(tile);
    _partDisplays.push_back(tile);
}

void BattleFleetDisplay::setStats(int32_t initiative, int32_t computers, int32_t shields, int32_t hull, int32_t move,
                                  int32_t powerUsed, int32_t powerTotal) {
    // The order must match the first five entries of STAT_NAMES, since buildStats creates the text
    // fields in that order.
    const std::array<int32_t, 5> values{initiative, computers, shields, hull, move};
    for (size_t k = 0; k < values.size(); ++k) {
        _statTextFields[k]->setText(std::to_string(values[k]));
        // A value of zero or below stays readable but dimmed to half, so the stats the ship really
        // has stand out.
        _statTextFields[k]->setAlpha(values[k] > 0 ? 1 : 0.5);
    }
    _statTextFields[5]->setText(std::to_string(powerUsed) + "/" + std::to_string(powerTotal));
    _statTextFields[5]->setAlpha(1);
    // Initiative appears twice, in the stat row and beside the badge, and both must be written
    // together.
    _initiativeTextField->setText(std::to_string(initiative));
    invalidateContents();
}

std::shared_ptr<BattleShipDisplay> BattleFleetDisplay::addShip(const model::ship::ShipType& shipType,
                                                               const model::Species& species) {
    return insertShip(BattleShipDisplay::getShipID(shipType, species));
}

std::shared_ptr<BattleShipDisplay> BattleFleetDisplay::addAncientInterceptor() {
    return insertShip(BattleShipDisplay::getAncientInterceptorID());
}

std::shared_ptr<BattleShipDisplay> BattleFleetDisplay::addGCDS() {
    // The flag applies to the whole group, not to this ship alone: it fixes the place and scale in
    // computeSlot, bypasses the distance search in getShipAt and stops the ship from moving when
    // selected.
    _isGCDS = true;
    return insertShip(BattleShipDisplay::getGCDSID());
}

// Puts a new ship at index 0 and shifts the older ones up, while addChild puts it on top. Adding
// A, B and C gives the indices C, B, A and the drawing order A, B, C, so a lower index lies above
// a higher one; deselectShip relies on this. The three vectors must grow together, or a ship would
// be paired with another's hit display or listener.
std::shared_ptr<BattleShipDisplay> BattleFleetDisplay::insertShip(const std::string& shipID) {
    // Each ship gets its own generator seeded from the group's, so its sequence depends on the
    // group's seed and the order of insertion, not on how much the other ships draw.
    auto random = std::make_shared<orvik::random::Random>(static_cast<double>(_random->nextUnsignedInteger()));
    auto ship = std::make_shared<BattleShipDisplay>(shipID, *_assets, std::move(random));
    auto hit = std::make_shared<hits::BattleShipHitDisplay>(_hAlign, _assets->store(), *_localeService);
    _fleetShipDisplays.insert(_fleetShipDisplays.begin(), ship);
    _fleetHitDisplays.insert(_fleetHitDisplays.begin(), hit);
    _watchIds.insert(_watchIds.begin(), 0);
    _fleetSprite->addChild(ship);
    _hitsSprite->addChild(hit);
    _juggler->add(ship);
    // Must follow the insertions above, because watch finds the ship's listener id through its
    // index.
    watch(*ship);
    invalidateContents();
    return ship;
}

// Listens for the ship's removal from the display list. Calling it again for a watched ship does
// nothing. The listener captures the ship rather than its index, since later insertions shift the
// indices.
void BattleFleetDisplay::watch(BattleShipDisplay& ship) {
    const int32_t index = indexOf(ship);
    if (index < 0 || _watchIds[static_cast<size_t>(index)] != 0) {
        return;
    }
    BattleShipDisplay* raw = &ship;
    _watchIds[static_cast<size_t>(index)] =
        ship.addNoticeListener(engine::notice::Notice::REMOVED, [this, raw](engine::notice::Notice& notice) {
            // A removal notice about another object must not drop this ship.
            if (notice.target() == raw) {
                onShipRemoved(*raw);
            }
        });
}

void BattleFleetDisplay::unwatch(BattleShipDisplay& ship) {
    const int32_t index = indexOf(ship);
    if (index < 0) {
        return;
    }
    auto& id = _watchIds[static_cast<size_t>(index)];
    if (id != 0) {
        ship.removeNoticeListener(id);
        // Back to 0, so that watch can register the ship again later.
        id = 0;
    }
}

// Clears the ship's entries but leaves the vectors at their length, so the other ships keep their
// index, slot and hit display.
void BattleFleetDisplay::onShipRemoved(BattleShipDisplay& ship) {
    const int32_t index = indexOf(ship);
    if (index < 0) {
        return;
    }
    unwatch(ship);
    const size_t i = static_cast<size_t>(index);
    // Clearing the entry below may release the group's reference, while the ship is still needed
    // for the juggler call at the end; this copy keeps it alive until then.
    auto keep = _fleetShipDisplays[i];
    if (auto hit = _fleetHitDisplays[i]) {
        hit->removeFromParent();
        hit->dispose();
    }
    _fleetShipDisplays[i] = nullptr;
    _fleetHitDisplays[i] = nullptr;
    _juggler->remove(&ship);
}

int32_t BattleFleetDisplay::indexOf(const BattleShipDisplay& ship) const {
    for (size_t i = 0; i < _fleetShipDisplays.size(); ++i) {
        if (_fleetShipDisplays[i].get() == &ship) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t BattleFleetDisplay::remainingShipCount() const noexcept {
    int32_t n = 0;
    for (const auto& ship : _fleetShipDisplays) {
        n += ship && ship->active() ? 1 : 0;
    }
    return n;
}

// An index in range can still yield null, when the ship that stood there has been removed.
std::shared_ptr<BattleShipDisplay> BattleFleetDisplay::getShipByIndex(int32_t index) const {
    if (index < 0 || index >= fleetSize()) {
        throw runtime::error::RangeError("invalid ship index: " + std::to_string(index));
    }
    return _fleetShipDisplays[static_cast<size_t>(index)];
}

std::shared_ptr<BattleShipDisplay> BattleFleetDisplay::getShipByName(const std::string& name) const {
    for (const auto& ship : _fleetShipDisplays) {
        if (ship && ship->name() == name) {
            return ship;
        }
    }
    return nullptr;
}

// Finds the active ship whose drawn middle is nearest to a point in this group's coordinates, with
// no limit on the distance. The result is null when no ship is active.
std::shared_ptr<BattleShipDisplay> BattleFleetDisplay::getShipAt(double x, double y) const {
    if (_isGCDS) {
        // A lone station fills the role of target wherever the point lies, so neither distance nor
        // activity is looked at.
        return _fleetShipDisplays.empty() ? nullptr : _fleetShipDisplays.front();
    }
    std::shared_ptr<BattleShipDisplay> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const auto& ship : _fleetShipDisplays) {
        if (!ship || !ship->active()) {
            continue;
        }
        // The middle of what is drawn: the ships' art does not start at their origin.
        const runtime::geom::Rectangle box = ship->getBounds(this);
        const double d = std::hypot(box.x + box.width / 2 - x, box.y + box.height / 2 - y);
        // On a tie the later entry wins, which is the ship with the higher index.
        if (d <= bestDistance) {
            best = ship;
            bestDistance = d;
        }
    }
    return best;
}

std::shared_ptr<hits::BattleShipHitDisplay> BattleFleetDisplay::getShipHit(const BattleShipDisplay& ship) const {
    const int32_t index = indexOf(ship);
    return index < 0 ? nullptr : _fleetHitDisplays[static_cast<size_t>(index)];
}

// Slots are filled by the layout, so this throws for a ship that has been added but not yet laid
// out.
BattleFleetDisplay::Slot BattleFleetDisplay::slotAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _slots.size()) {
        throw runtime::error::RangeError("invalid ship index: " + std::to_string(index));
    }
    return _slots[static_cast<size_t>(index)];
}

// Works out a ship's resting place, scale and tint from its index. It reads the bones' world
// positions, so layoutSkeleton must have run for the same size first.
BattleFleetDisplay::Slot BattleFleetDisplay::computeSlot(int32_t index, double w, double h) const {
    Slot slot;
    if (_isGCDS) {
        slot.x = 0;
        slot.y = std::trunc(h / 2);
        slot.scale = 1;
        slot.color = 0xFFFFFFFF;
        return slot;
    }
    // The vector's size includes removed ships, so a fleet shot down to its last ship keeps its
    // formation instead of jumping to the centre.
    if (_fleetShipDisplays.size() == 1) {
        slot.x = std::trunc(w / 2);
        slot.y = std::trunc(h / 2);
        slot.scale = kLoneShipScale;
    } else {
        // With more ships than bones, the index wraps and the places are used again from the
        // first.
        const engine::skeleton::Bone& bone = *_fleetShipBones.at(static_cast<size_t>(index) % MAX_SHIPS);
        slot.x = std::trunc(bone.worldX() + w / 2);
        slot.y = std::trunc(bone.worldY() + h / 2);
        // The scale comes from the bone's own data, not its world transform, so stretching or
        // mirroring the root moves ships without distorting them.
        slot.scale = bone.data().scaleX * SHIP_RESCALE_RATIO;
    }
    // Smaller ships look further away by fading towards a dark blue. At the lone ship's scale t is
    // 1 and the tint is white; at half of it the channels are 128, 142 and 151.
    const double t = slot.scale / kLoneShipScale;
    slot.color = channelsToArgb(2 + 253 * t, 29 + 226 * t, 48 + 207 * t);
    return slot;
}

void BattleFleetDisplay::validateContents() {
    if (_contentsValid) {
        return;
    }
    // Set before the work, so an invalidation raised during the layout is kept for the next
    // drawing.
    _contentsValid = true;
    placePivot();
    const double width = w();
    const double height = h();
    // The skeleton comes first because the fleet's slots are read from its bones.
    layoutSkeleton(width, height);
    layoutFleet(width, height);
    layoutStats(width, height);
    layoutParts(width, height);
    layoutInitiativeAndButtons(width, height);
    // Flattened last, once the stats and parts are in their final places.
    _statSprite->flatten();
    _partSprite->flatten();
}

// Stretches the placement skeleton so that its bounding box matches the group's size. A box of 400
// by 200 in a group of 600 by 300 gives 1.5 on both axes, with x negative on the right side to
// mirror the formation.
void BattleFleetDisplay::layoutSkeleton(double w, double h) {
    engine::skeleton::Bone& root = *_fleetPlacement.findBone("root");
    // Resetting to 1 makes the box measure at its natural size; otherwise the scale of the
    // previous layout would enter the new one.
    root.scaleX = 1;
    root.scaleY = 1;
    _fleetPlacement.updateWorldTransform();
    std::vector<double> points;
    static_cast<const engine::skeleton::BoundingBoxAttachment&>(*_boundsSlot->attachment())
        .computeWorldVertices(_boundsSlot->bone().world(), points);
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        minX = std::min(minX, points[i]);
        maxX = std::max(maxX, points[i]);
        minY = std::min(minY, points[i + 1]);
        maxY = std::max(maxY, points[i + 1]);
    }
    // A box without extent, or without points, falls back to a scale of 1 and avoids a division by
    // zero.
    root.scaleX = (maxX > minX ? w / (maxX - minX) : 1) * (rightAligned() ? -1 : 1);
    root.scaleY = maxY > minY ? h / (maxY - minY) : 1;
    // The second update carries the new root scale into the ship bones, whose world positions
    // computeSlot reads.
    _fleetPlacement.updateWorldTransform();
}

void BattleFleetDisplay::layoutFleet(double w, double h) {
    _slots.clear();
    // Removed ships get a slot too, so a slot's index stays equal to its ship's.
    for (int32_t i = 0; i < fleetSize(); ++i) {
        _slots.push_back(computeSlot(i, w, h));
    }
    if (_fleetShipDisplays.empty()) {
        return;
    }
    const bool right = rightAligned();
    for (size_t i = 0; i < _fleetShipDisplays.size(); ++i) {
        const auto& ship = _fleetShipDisplays[i];
        if (!ship) {
            continue;
        }
        const Slot& slot = _slots[i];
        // The selected ship belongs to animateSelectedShip, which blends from the slot computed
        // above.
        if (ship != _selectedShipDisplay) {
            ship->setPosition(slot.x, slot.y);
            ship->setScaleX(right ? slot.scale : -slot.scale);
            ship->setScaleY(slot.scale);
            ship->setColor(slot.color);
        }
        const auto& hit = _fleetHitDisplays[i];
        if (!hit) {
            continue;
        }
        hit->setPosition(std::trunc(slot.x) + (right ? -15 : 15), std::trunc(slot.y) - 8);
        const runtime::geom::Rectangle b = hit->getBounds(_hitsSprite.get());
        double dx = 0, dy = 0;
        // Shifts the hit display just far enough to lie inside the group: a left edge at -6 moves
        // it by 6, and a right edge at 310 in a width of 300 moves it by -10. If it sticks out on
        // both sides, the left edge wins.
        if (b.x < 0) {
            dx = -b.x;
        } else if (b.x + b.width > w) {
            dx = w - (b.x + b.width);
        }
        if (b.y < 0) {
            dy = -b.y;
        } else if (b.y + b.height > h) {
            dy = h - (b.y + b.height);
        }
        hit->setPosition(hit->x() + dx, hit->y() + dy);
    }
    _selectedHitDisplay->setPosition(std::trunc(w / 2) + (right ? -15 : 15), std::trunc(h / 2) - 8);
}

// Places the selected ship for its current progress p, from its slot at 0 to the centre at 1. It
// runs at each drawing, so the select and deselect tweens need to change just the progress.
void BattleFleetDisplay::animateSelectedShip(double w, double h) {
    if (!_selectedShipDisplay) {
        return;
    }
    BattleShipDisplay& ship = *_selectedShipDisplay;
    const double p = ship.selectedProgress();
    const int32_t index = indexOf(ship);
    // If the layout has no slot for this ship, one is computed on the spot.
    const Slot slot = index >= 0 && static_cast<size_t>(index) < _slots.size() ? _slots[static_cast<size_t>(index)]
                                                                                 : computeSlot(std::max(index, 0), w, h);
    if (!_isGCDS) {
        // At p 0.5, a slot at x 100 in a width of 400 gives x 150, a slot scale of 0.6 becomes
        // 0.8, and the rest of the fleet has dimmed to an alpha of 0.8.
        ship.setPosition(slot.x + (w / 2 - slot.x) * p, slot.y + (h / 2 - slot.y) * p);
        const double s = slot.scale + (1 - slot.scale) * p;
        ship.setScaleX(rightAligned() ? s : -s);
        ship.setScaleY(s);
        auto channel = [p](uint32_t c) { return static_cast<double>(c) + (255 - static_cast<double>(c)) * p; };
        ship.setColor(channelsToArgb(channel((slot.color >> 16) & 0xFF), channel((slot.color >> 8) & 0xFF),
                                     channel(slot.color & 0xFF)));
        _fleetSprite->setAlpha(0.6 + 0.4 * (1 - p));
    }
    // The hits cross-fade in the second half of the move: q is 0 up to p 0.5, 0.5 at p 0.75 and 1
    // at the end.
    const double q = std::clamp(2 * p - 1, 0.0, 1.0);
    _hitsSprite->setAlpha(1 - q);
    _selectedHitDisplay->setAlpha(q);
}

void BattleFleetDisplay::layoutStats(double w, double h) {
    const runtime::geom::Rectangle b = _statSprite->getBounds(_statSprite.get());
    // On the right the row's actual right edge is aligned, so the offset follows the width of its
    // contents.
    _statSprite->setPosition(rightAligned() ? w - (b.x + b.width) : 0, h);
}

void BattleFleetDisplay::layoutParts(double w, double h) {
    const bool right = _hAlign == "right";
    for (size_t i = 0; i < _partDisplays.size(); ++i) {
        const double at = static_cast<double>(i) * kPartPitch;
        _partDisplays[i]->setX(right ? -kPartWidth - at : at);
    }
    // With a width of 300 on the right, the anchor is 298 and the first tile covers 265 to 298.
    _partSprite->setPosition(right ? w - 2 : 2, h - 53);
}

// Gives the buttons and the badge their resting places, with the attack button at the inner edge
// and the retreat button at the outer one; render adds the slide on top. On the left, with width
// 300, an attack button of 90 and a badge of 20, the button stands at 210 and the badge at 300 -
// 94 - 20 = 186, with its text ending there.
void BattleFleetDisplay::layoutInitiativeAndButtons(double w, double) {
    // A subclass may have dropped the buttons; the badge keeps its place.
    const double attackWidth = _attackButton ? _attackButton->buttonWidth() : 0;
    const double retreatWidth = _retreatButton ? _retreatButton->buttonWidth() : 0;
    const double badgeWidth = _initiativeImage->width();
    // From the inner edge to the badge: past the attack button, or a little
    // over the edge where the button was dropped.
    const double beside = _attackButton ? attackWidth + kBadgeGap : -10;
    if (!rightAligned()) {
        if (_attackButton) {
            _attackButton->setPosition(w - attackWidth, 4);
        }
        if (_retreatButton) {
            _retreatButton->setPosition(0, 4);
        }
        _initiativeImage->setPosition(w - beside - badgeWidth, 16);
        _initiativeTextField->setPosition(_initiativeImage->x() - _initiativeTextField->width(),
                                          _initiativeImage->y() - 18);
    } else {
        if (_attackButton) {
            _attackButton->setPosition(0, 4);
        }
        if (_retreatButton) {
            _retreatButton->setPosition(w - retreatWidth, 4);
        }
        _initiativeImage->setPosition(beside, 16);
        _initiativeTextField->setPosition(_initiativeImage->x() + badgeWidth - 2, _initiativeImage->y() - 18);
    }
}

void BattleFleetDisplay::slide(double& visibility, double to, bool alreadyThere, const char* finishedEvent) {
    if (alreadyThere) {
        dispatchSimple(finishedEvent);
    }
    // Tweens the visibility in place through a reference, so it must be a field that lives until
    // the tween ends. No layout is needed, since render derives the buttons' offset from it.
    auto tween = std::make_shared<Tween>(&visibility, BUTTONS_ANIM_DURATION, Tween::Easing::EaseInOut);
    tween->animate([&visibility] { return visibility; }, [&visibility](double v) { visibility = v; }, to);
    tween->onComplete([this, finishedEvent] { dispatchSimple(finishedEvent); });
    _juggler->add(tween);
}

void BattleFleetDisplay::showAttackButton() {
    slide(_attackButtonVisibility, 1, _attackButtonVisibility >= 0.01, SHOW_ATTACK_BUTTON_FINISHED_EVENT);
}

void BattleFleetDisplay::hideAttackButton() {
    slide(_attackButtonVisibility, 0, _attackButtonVisibility < 1, HIDE_ATTACK_BUTTON_FINISHED_EVENT);
}

void BattleFleetDisplay::showRetreatButton() {
    slide(_retreatButtonVisibility, 1, _retreatButtonVisibility >= 0.01, SHOW_RETREAT_BUTTON_FINISHED_EVENT);
}

void BattleFleetDisplay::hideRetreatButton() {
    slide(_retreatButtonVisibility, 0, _retreatButtonVisibility < 1, HIDE_RETREAT_BUTTON_FINISHED_EVENT);
}

void BattleFleetDisplay::slideHits(double to, bool alreadyThere, const char* finishedEvent) {
    if (alreadyThere) {
        dispatchSimple(finishedEvent);
    }
    Sprite* layer = _hitsSprite.get();
    auto tween = std::make_shared<Tween>(layer, HITS_ANIM_DURATION, Tween::Easing::EaseInOut);
    tween->animate([layer] { return layer->alpha(); }, [layer](double a) { layer->setAlpha(a); }, to);
    tween->onComplete([this, finishedEvent] { dispatchSimple(finishedEvent); });
    _juggler->add(tween);
}

void BattleFleetDisplay::showHits() { slideHits(1, _hitsSprite->alpha() >= 0.01, SHOW_HITS_FINISHED_EVENT); }

void BattleFleetDisplay::hideHits() { slideHits(0, _hitsSprite->alpha() < 1, HIDE_HITS_FINISHED_EVENT); }

// A ship that was removed from the group counts as foreign here too, since its entry has been
// cleared.
void BattleFleetDisplay::selectShip(const BattleShipDisplay& ship) {
    const int32_t index = indexOf(ship);
    if (index < 0) {
        throw runtime::error::ArgumentError("the ship is not in this group");
    }
    selectShipAt(index);
}

void BattleFleetDisplay::selectShipAt(int32_t index) {
    // The previous ship stays selected until its deselect tween completes, so a new selection has
    // to wait for DESELECT_SHIP_FINISHED_EVENT.
    if (_selectedShipDisplay) {
        throw runtime::error::Error("ship already selected");
    }
    std::shared_ptr<BattleShipDisplay> ship = getShipByIndex(index);
    if (!ship) {
        throw runtime::error::RangeError("no ship at index " + std::to_string(index));
    }
    // Moving the ship to the other sprite takes it out of the fleet sprite. Were it still watched,
    // that would count as its loss and dispose of its hit display.
    unwatch(*ship);
    _selectedShipSprite->addChild(ship);
    _selectedShipDisplay = ship;
    BattleShipDisplay* raw = ship.get();
    auto tween = std::make_shared<Tween>(raw, SELECT_ANIM_DURATION, Tween::Easing::EaseInOut);
    tween->animate([raw] { return raw->selectedProgress(); }, [raw](double p) { raw->setSelectedProgress(p); }, 1);
    tween->onComplete([this] { dispatchSimple(SELECT_SHIP_FINISHED_EVENT); });
    _juggler->add(tween);
}

// Runs the progress back to 0 and returns the ship to the fleet sprite just at the end, so it
// stays on top while it travels.
void BattleFleetDisplay::deselectShip() {
    if (!_selectedShipDisplay) {
        throw runtime::error::Error("ship not selected");
    }
    BattleShipDisplay* raw = _selectedShipDisplay.get();
    auto tween = std::make_shared<Tween>(raw, SELECT_ANIM_DURATION, Tween::Easing::EaseInOut);
    tween->animate([raw] { return raw->selectedProgress(); }, [raw](double p) { raw->setSelectedProgress(p); }, 0);
    tween->onComplete([this] {
        std::shared_ptr<BattleShipDisplay> ship = _selectedShipDisplay;
        // A second call during the tween starts another one, whose completion finds the selection
        // already cleared.
        if (!ship) {
            return;
        }
        const int32_t index = indexOf(*ship);
        // Below every present ship of a lower index, above every one of a higher index.
        int32_t at = 0;
        // With ship 1 returning to children 3, 2, 0, two have a higher index, so it goes in at
        // position 2 and the order is 3, 2, 1, 0 again.
        for (const auto& child : _fleetSprite->children()) {
            const auto* other = dynamic_cast<const BattleShipDisplay*>(child.get());
            if (other && indexOf(*other) > index) {
                ++at;
            }
        }
        _fleetSprite->addChildAt(ship, at);
        if (index >= 0 && static_cast<size_t>(index) < _slots.size()) {
            // From here on animateSelectedShip no longer places the ship, so it is set exactly on
            // its slot.
            const Slot& slot = _slots[static_cast<size_t>(index)];
            ship->setPosition(slot.x, slot.y);
            ship->setScaleX(rightAligned() ? slot.scale : -slot.scale);
            ship->setScaleY(slot.scale);
            ship->setColor(slot.color);
        }
        // Watched again after the move, so that leaving the selection sprite is not taken for a
        // removal.
        watch(*ship);
        // Cleared before the event goes out, so a listener may select another ship at once.
        _selectedShipDisplay = nullptr;
        _fleetSprite->setAlpha(1);
        _hitsSprite->setAlpha(1);
        _selectedHitDisplay->setAlpha(0);
        dispatchSimple(DESELECT_SHIP_FINISHED_EVENT);
    });
    _juggler->add(tween);
}

// Draws a child moved sideways without touching its position, which stays as the layout set it.
// The shift is applied outside the child's own transformation and so is measured in the group's
// units.
void BattleFleetDisplay::renderShifted(engine::render::RenderState& state, engine::displaylist::DisplayObject& child,
                                       double shift, double alpha) {
    if (!child.hasVisibleArea()) {
        return;
    }
    const BlendMode before = state.blendMode();
    state.setBlendMode(child.blendMode());
    state.pushMatrix();
    state.prependMatrix(runtime::geom::Matrix(1, 0, 0, 1, shift, 0));
    state.prependMatrix(child.transformationMatrix());
    child.render(state, alpha);
    state.popMatrix();
    state.setBlendMode(before);
}

void BattleFleetDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // The layout must precede the selected ship's placement, which starts from the slots computed
    // there.
    validateContents();
    animateSelectedShip(w(), h());
    if (!_clipingDisabled) {
        runtime::geom::Rectangle clip;
        fixedSizeBounds(*this, w(), h(), nullptr, clip);
        state.pushClipRect(clip);
    }
    const double alpha = parentAlpha * this->alpha();
    const BlendMode before = state.blendMode();
    for (size_t i = 0; i < children().size(); ++i) {
        engine::displaylist::DisplayObjectPtr child = children()[i];
        // These four are drawn after the loop, with their slide offsets.
        if (child == _attackButton || child == _retreatButton || child == _initiativeImage ||
            child == _initiativeTextField || !child->hasVisibleArea()) {
            continue;
        }
        state.setBlendMode(child->blendMode());
        state.pushMatrix();
        state.prependMatrix(child->transformationMatrix());
        child->render(state, alpha);
        state.popMatrix();
        state.setBlendMode(before);
    }
    // The attack button leaves over the inner edge and the retreat button over the outer one,
    // where the clip hides them. On the left, a button 90 wide at visibility 0.25 is shifted by
    // 67.5 to the right.
    const double sign = rightAligned() ? -1 : 1;
    const double attackShift =
        _attackButton ? sign * (1 - _attackButtonVisibility) * _attackButton->buttonWidth() : 0;
    // A button that was dropped, or taken out of this group, is not drawn.
    if (_attackButton && _attackButton->parent() == this) {
        renderShifted(state, *_attackButton, attackShift, alpha);
    }
    if (_retreatButton && _retreatButton->parent() == this) {
        renderShifted(state, *_retreatButton, -sign * (1 - _retreatButtonVisibility) * _retreatButton->buttonWidth(),
                      alpha);
    }
    // The badge and its number follow the attack button at 85 percent of its shift, so they close
    // most of the gap it leaves: for a shift of 90 they move by 76.5.
    renderShifted(state, *_initiativeImage, 0.85 * attackShift, alpha);
    renderShifted(state, *_initiativeTextField, 0.85 * attackShift, alpha);
    if (!_clipingDisabled) {
        state.popClipRect();
    }
}

}  // namespace tavimore::display::game::battle::groups
