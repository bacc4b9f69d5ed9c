/*
 * Builds, lays out and draws the battle screen: the groups of both sides, the centre panel that
 * opens between them, the two side buttons and the info bar. Changes of size, panel visibility or
 * groups only mark the layout as invalid; render() brings it up to date before it draws. All
 * animation hangs on the layer's own juggler, which the constructor adds to the parent clock and
 * dispose() or the destructor takes off again. Side buttons keep a small state each, so that show
 * and hide requests made during a slide are carried out after it. Finished animations and button
 * taps are reported as notices.
 */
#include "tavimore/display/game/battle/BattleLayerDisplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/render/RenderState.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/SliceImage.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/util/DesignFit.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::battle {

ORVIK_DEFINE_CLASS(BattleLayerDisplay, "com.veltrane.display.game.battle::BattleLayerDisplay",
                   components::FixedSizeSprite)

using engine::animation::Tween;
using engine::displaylist::Image;
using engine::render::BlendMode;
using groups::BattleFleetDisplay;
using groups::BattleGroupDisplay;
using groups::BattlePlanetDisplay;

namespace {

// Each side moves out by this much times the panel's visibility, so the gap between them is as
// wide as the visible part of the panel.
constexpr double kHalfPanel = BattleLayerDisplay::CENTER_PANEL_WIDTH / 2;
// How far a hidden side button is shifted towards the panel, in layer units.
constexpr double kButtonSlide = 24;
constexpr double kSkyWidth = 1500;    // widened to whole 1280-unit tiles
constexpr double kScrollSpeed = 200;  // a loop lasts the tiled sky width / 200 seconds
// Groups need some height when they are made; layoutSide() sets the real one before they are first
// drawn by render().
constexpr double kProvisionalHeight = 100;

}  // namespace

// Wall-clock time in whole milliseconds since the epoch, used as the seed when the caller gives no
// creation time.
double BattleLayerDisplay::currentMillis() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// A given creation time makes the seeds repeatable: the layer's generator and both skies come from
// it. The generator is seeded from _now, so _now has to be initialised first. The parent clock is
// only borrowed and must outlive the layer, as the destructor still calls it.
BattleLayerDisplay::BattleLayerDisplay(BattleAssets& assets, const locale::LocaleService& locale, double maxScale,
                                       std::optional<double> creationMillis,
                                       engine::animation::AnimationClock* parentClock)
    : FixedSizeSprite(TARGET_WIDTH, TARGET_HEIGHT, false),
      _assets(&assets),
      _locale(&locale),
      _maxScale(maxScale),
      _juggler(std::make_shared<engine::animation::AnimationClock>()),
      _parentClock(parentClock ? parentClock : &engine::animation::AnimationClock::main()),
      _now(creationMillis ? *creationMillis : currentMillis()),
      _random(orvik::random::Random::fromDate(_now)) {
    engine::assets::AssetStore& store = assets.store();
    _centerPanel = std::make_shared<center::BattleCenterPanelDisplay>(store, locale, *_random);
    // Stays hidden until layoutDisplays() finds it more than 1% open.
    _centerPanel->setVisible(false);
    _defenderBackdropContainer = std::make_shared<components::FixedSizeSprite>(0, 0, true);
    _attackerBackdropContainer = std::make_shared<components::FixedSizeSprite>(0, 0, true);
    _defenderBackdropContainer->setTouchable(false);
    _attackerBackdropContainer->setTouchable(false);
    _groupContainer = std::make_shared<engine::displaylist::Sprite>();
    _left = makeSideButton(true, SHOW_LEFT_BUTTON_FINISHED_EVENT, HIDE_LEFT_BUTTON_FINISHED_EVENT,
                           LEFT_BUTTON_TRIGGERED_EVENT);
    _right = makeSideButton(false, SHOW_RIGHT_BUTTON_FINISHED_EVENT, HIDE_RIGHT_BUTTON_FINISHED_EVENT,
                            RIGHT_BUTTON_TRIGGERED_EVENT);
    _infoDisplay = std::make_shared<BattleInfoBarDisplay>(store, locale);
    _dragLayer = std::make_shared<engine::displaylist::Sprite>();
    _dragLayer->setTouchable(false);
    // The order is the drawing order. The centre panel lies at the bottom, so the two backdrops
    // cover it while closed and uncover it as they move apart; the drag layer comes after all
    // other children. The side buttons are children too, but render() skips them in this pass and
    // draws them itself.
    for (const engine::displaylist::DisplayObjectPtr& child : std::initializer_list<engine::displaylist::DisplayObjectPtr>{
             _centerPanel, _defenderBackdropContainer, _attackerBackdropContainer, _groupContainer, _left.button,
             _right.button, _infoDisplay, _dragLayer}) {
        addChild(child);
    }
    // Not a child: drawLine() stretches, turns and draws this one image for every separating line.
    _lineImage = std::make_shared<engine::ui::ThreeSliceImage>(store.texture("ui/thin_edge"), 6, 2);
    _lineImage->setPivotX(4);
    _lineImage->setPivotY(5.5);
    _lineImage->setBlendMode(BlendMode::Add);
    // The panel's animations run on the layer's juggler and so stop with it.
    _juggler->add(_centerPanel->juggler());
    _parentClock->add(_juggler);
}

BattleLayerDisplay::~BattleLayerDisplay() {
    // Tweens and their callbacks hold plain pointers to this layer and its side buttons, so the
    // clock must not advance them once the layer is gone.
    _parentClock->remove(_juggler.get());
    _juggler->purge();
}

// Stops the animations before the base class disposes of the children they work on.
void BattleLayerDisplay::dispose() {
    _parentClock->remove(_juggler.get());
    _juggler->purge();
    FixedSizeSprite::dispose();
}

BattleLayerDisplay::SideButton BattleLayerDisplay::makeSideButton(bool left, const char* showFinished,
                                                                  const char* hideFinished, const char* triggered) {
    engine::assets::AssetStore& store = _assets->store();
    auto image = std::make_shared<Image>(store.texture("ui/battle/autoassign_button"));
    const double bw = image->width();
    const double bh = image->height();
    auto skin = std::make_shared<components::FixedSizeSprite>(bw, bh, false);
    skin->addChild(image);
    auto glow = std::make_shared<Image>(store.texture("ui/battle/autoassign_button_glow"));
    glow->setPosition(std::trunc((bw - glow->width()) / 2), bh - glow->height());
    glow->setBlendMode(BlendMode::Add);
    glow->setAlpha(0.5);
    skin->addChild(glow);
    SideButton side;
    side.textID = std::string(BattleConsts::AUTOASSIGN_BUTTON_LABEL);
    side.label = std::make_shared<engine::text::TextField>(
        bw, 24, _locale->getString(BattleConsts::BATTLE_UI_BUNDLE, side.textID), store.font("hero_glow_9pt"), 0,
        ui::UIConst::STANDARD_UI_COLOR);
    side.label->setHAlign(engine::text::HAlign::Center);
    side.label->setBlendMode(BlendMode::Add);
    side.label->setPosition(-4, 2);
    skin->addChild(side.label);
    side.button = std::make_shared<components::PanelButton>(skin, false);
    // The pivot is a bottom corner and the button is turned by a quarter, so its bottom edge lies
    // along the panel's side. The left button then reaches left from its position and the right
    // one to the right, and both run downwards by the image's width. This is why layoutDisplays()
    // centres them with buttonWidth() and not with a height.
    side.button->setPivotX(left ? bw : 0);
    side.button->setPivotY(bh);
    side.button->setRotation(left ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    side.button->setVisible(false);
    side.showFinished = showFinished;
    side.hideFinished = hideFinished;
    side.triggered = triggered;
    return side;
}

// Takes the size in the host's units and splits it into an internal size and a uniform scale. The
// parts are moved only at the next render, so several calls in a row cost one layout.
void BattleLayerDisplay::scaleToFit(double newWidth, double newHeight) {
    const auto fit = util::DesignFit::of(newWidth, newHeight, TARGET_WIDTH, TARGET_HEIGHT, TARGET_RATIO, _maxScale);
    setW(fit.internalWidth);
    setH(fit.internalHeight);
    setScaleX(fit.scale);
    setScaleY(fit.scale);
    _layoutValid = false;
}

// Goes from 0 (closed) to 1 (open). Called on each step of the tween; an unchanged value does not
// trigger a new layout.
void BattleLayerDisplay::setCenterPanelVisibility(double value) {
    if (value != _centerPanelVisibility) {
        _centerPanelVisibility = value;
        _layoutValid = false;
    }
}

// Starts from the current visibility, so a partly open panel goes on from where it is. The
// finished notice is sent from the tween's completion.
void BattleLayerDisplay::showCenterPanel() {
    auto tween = std::make_shared<Tween>(this, CENTER_PANEL_ANIM_DURATION, Tween::Easing::EaseOut);
    tween->animate([this] { return _centerPanelVisibility; }, [this](double v) { setCenterPanelVisibility(v); }, 1);
    tween->onComplete([this] { dispatchSimple(SHOW_CENTER_PANEL_FINISHED_EVENT); });
    _juggler->add(tween);
}

void BattleLayerDisplay::hideCenterPanel() {
    auto tween = std::make_shared<Tween>(this, CENTER_PANEL_ANIM_DURATION, Tween::Easing::EaseOut);
    tween->animate([this] { return _centerPanelVisibility; }, [this](double v) { setCenterPanelVisibility(v); }, 0);
    tween->onComplete([this] { dispatchSimple(HIDE_CENTER_PANEL_FINISHED_EVENT); });
    _juggler->add(tween);
}

template <class Group>
std::shared_ptr<Group> BattleLayerDisplay::addGroup(bool attacker) {
    // The layer's generator gives one number as the seed of the group's own generator, so the
    // order in which groups are added decides which seed each one gets.
    auto group = std::make_shared<Group>(w() / 2, kProvisionalHeight, attacker ? "right" : "left", *_assets, *_locale,
                                         std::make_shared<orvik::random::Random>(_random->nextUnsignedInteger()));
    (attacker ? _attackerGroups : _defenderGroups).push_back(group);
    return group;
}

// Puts a group made by addGroup() on screen and connects it. Each add method calls this last,
// after the group is set up. Only fleet groups are counted while they minimise.
void BattleLayerDisplay::watch(const std::shared_ptr<BattleGroupDisplay>& group, bool fleet) {
    _groupContainer->addChild(group);
    std::vector<engine::notice::NoticeDispatcher::ListenerId> ids;
    // A plain pointer, because a shared one inside the group's own listener would keep the group
    // alive for good.
    BattleGroupDisplay* raw = group.get();
    ids.push_back(group->addNoticeListener(engine::notice::Notice::REMOVED, [this, raw](engine::notice::Notice& n) {
        // Removals of the group's own descendants bubble here too.
        if (n.target() == raw) {
            onRemoved(*raw);
        }
    }));
    if (fleet) {
        // While the count is above zero, validateLayout() moves the groups on every frame, since a
        // shrinking group changes its share without marking the layout invalid.
        ids.push_back(group->addNoticeListener(BattleGroupDisplay::MINIMIZE_STARTED,
                                               [this](engine::notice::Notice&) { ++_shrinkingGroupCount; }));
        ids.push_back(group->addNoticeListener(BattleGroupDisplay::MINIMIZE_FINISHED,
                                               [this](engine::notice::Notice&) { --_shrinkingGroupCount; }));
    }
    // The ids are kept so that onRemoved() can take off exactly these listeners.
    _groupListeners.emplace_back(raw, std::move(ids));
    _juggler->add(group->juggler());
    _layoutValid = false;
}

// Undoes watch() and addGroup(): listeners first, then the side's list, then the group's juggler.
// A group is in one list only, so the defenders are searched only when the attackers did not have
// it.
void BattleLayerDisplay::onRemoved(BattleGroupDisplay& group) {
    for (auto it = _groupListeners.begin(); it != _groupListeners.end(); ++it) {
        if (it->first == &group) {
            for (auto id : it->second) {
                group.removeNoticeListener(id);
            }
            _groupListeners.erase(it);
            break;
        }
    }
    auto drop = [&group](std::vector<std::shared_ptr<BattleGroupDisplay>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == &group) {
                list.erase(it);
                return true;
            }
        }
        return false;
    };
    if (!drop(_attackerGroups)) {
        drop(_defenderGroups);
    }
    _juggler->remove(group.juggler().get());
}

std::shared_ptr<BattleFleetDisplay> BattleLayerDisplay::addDefenderFleetGroup() {
    auto group = addGroup<BattleFleetDisplay>(false);
    watch(group, true);
    return group;
}

std::shared_ptr<BattleFleetDisplay> BattleLayerDisplay::addAttackerFleetGroup() {
    auto group = addGroup<BattleFleetDisplay>(true);
    watch(group, true);
    return group;
}

std::shared_ptr<BattlePlanetDisplay> BattleLayerDisplay::addDefenderPlanetGroup(const model::ResourceType* resourceType,
                                                                                int32_t colonies,
                                                                                int32_t maxColonies) {
    // Set up before watch(), so the group enters the display list with its planet in place. As the
    // first defender group it also stops the defender's sky in layoutDisplays().
    auto group = addGroup<BattlePlanetDisplay>(false);
    group->setupPlanet(resourceType, colonies, maxColonies);
    watch(group, false);
    return group;
}

std::shared_ptr<BattlePlanetDisplay> BattleLayerDisplay::addDefenderOrbitalGroup(int32_t colonies,
                                                                                 int32_t maxColonies) {
    auto group = addGroup<BattlePlanetDisplay>(false);
    group->setupOrbital(colonies, maxColonies);
    watch(group, false);
    return group;
}

void BattleLayerDisplay::showLeftButton(const std::string& textID) { show(_left, textID); }
void BattleLayerDisplay::showRightButton(const std::string& textID) { show(_right, textID); }
void BattleLayerDisplay::hideLeftButton() { hide(_left); }
void BattleLayerDisplay::hideRightButton() { hide(_right); }

// Decides by the button's state. At rest with the same text, it only reports that it is shown; at
// rest with another text, it slides out first and comes back with the new one; during a slide out,
// the text is kept for afterwards; hidden, it slides in at once.
void BattleLayerDisplay::show(SideButton& side, const std::string& textID) {
    const std::string text = _locale->getString(BattleConsts::BATTLE_UI_BUNDLE, textID);
    if (!side.sliding && side.visibility == 1 && side.textID == textID) {
        BattleLayerNotice notice(side.showFinished, textID);
        dispatchNotice(notice);
        return;
    }
    if (side.sliding) {
        // Of several requests made during one slide out, only the last is kept.
        if (side.target == 0) {
            side.pendingShow = textID;
        }
        return;
    }
    if (side.visibility == 1) {
        // Stored before hide(), whose slide picks it up on completion and calls show() again, by
        // then with a hidden button.
        side.pendingShow = textID;
        hide(side);
        return;
    }
    side.textID = textID;
    side.label->setText(text);
    slide(side, 1);
}

// The counterpart of show(). A hidden button reports at once, one sliding in is hidden after it
// has arrived, and one already sliding out needs nothing more.
void BattleLayerDisplay::hide(SideButton& side) {
    if (!side.sliding && side.visibility == 0) {
        dispatchSimple(side.hideFinished);
        return;
    }
    if (side.sliding) {
        if (side.target == 1) {
            side.pendingHide = true;
        }
        return;
    }
    if (side.tap) {
        // Taken off before the slide starts, so a button on its way out no longer sends its
        // triggered notice.
        side.button->removeNoticeListener(*side.tap);
        side.tap.reset();
    }
    slide(side, 0);
}

// Moves the button's visibility to 0 or 1. This needs no new layout, because renderSideButton()
// reads the value when it draws. The side must be one of the layer's own two members, since the
// tween keeps a pointer to it.
void BattleLayerDisplay::slide(SideButton& side, double to) {
    side.sliding = true;
    side.target = to;
    SideButton* s = &side;
    auto tween = std::make_shared<Tween>(s, BUTTON_ANIM_DURATION, Tween::Easing::EaseInOut);
    tween->animate([s] { return s->visibility; }, [s](double v) { s->visibility = v; }, to);
    tween->onComplete([this, s, to] {
        // Cleared first, so that a listener of the notices below, or the kept request, finds the
        // button at rest and can start the next slide.
        s->sliding = false;
        if (to == 1) {
            // Copied into the tap listener, so a tap reports the text this slide brought in.
            const std::string textID = s->textID;
            s->tap = s->button->addNoticeListener(engine::ui::Button::TRIGGERED,
                                                  [this, s, textID](engine::notice::Notice& n) {
                                                      // Notices bubbling up from inside the button have
                                                      // another target and are ignored.
                                                      if (n.target() == s->button.get()) {
                                                          BattleLayerNotice notice(s->triggered, textID);
                                                          dispatchNotice(notice);
                                                      }
                                                  });
            BattleLayerNotice notice(s->showFinished, textID);
            dispatchNotice(notice);
            // Looked at only after the finished notice, so listeners hear that the button was
            // shown before it leaves again.
            if (s->pendingHide) {
                s->pendingHide = false;
                hide(*s);
            }
        } else {
            dispatchSimple(s->hideFinished);
            if (s->pendingShow) {
                // Copied out before the reset, as show() needs the text after the field is empty.
                const std::string next = *s->pendingShow;
                s->pendingShow.reset();
                show(*s, next);
            }
        }
    });
    _juggler->add(tween);
}

// Sides are split at the middle of the layer, whether the panel is open or not; a point exactly in
// the middle counts as the defender's.
bool BattleLayerDisplay::isAttackerAt(double x, double) const noexcept { return x > w() / 2; }

std::shared_ptr<BattleGroupDisplay> BattleLayerDisplay::getGroupAt(double x, double y, bool attacker) const {
    for (const auto& group : attacker ? _attackerGroups : _defenderGroups) {
        // The bounds are in the container's coordinates, so the point is shifted by the
        // container's position before the test. The first group that contains it wins.
        runtime::geom::Rectangle box = group->getBounds(_groupContainer.get());
        if (box.contains(x - _groupContainer->x(), y - _groupContainer->y())) {
            return group;
        }
    }
    return nullptr;
}

// Takes a point in the layer's coordinates and gives null when there is no group there, when the
// group is a planet or orbital, or when no ship is near enough.
std::shared_ptr<ships::BattleShipDisplay> BattleLayerDisplay::getShipAt(double x, double y, bool attacker) const {
    auto fleet = std::dynamic_pointer_cast<BattleFleetDisplay>(getGroupAt(x, y, attacker));
    if (!fleet) {
        return nullptr;
    }
    const runtime::geom::Matrix toGroup = fleet->getTransformationMatrix(this).inverted();
    const runtime::geom::Point local(toGroup.transformX(x, y), toGroup.transformY(x, y));
    std::shared_ptr<ships::BattleShipDisplay> ship = fleet->getShipAt(local.x, local.y);
    // A fleet that answers true here returns its ship as found, without the distance test.
    if (!ship || fleet->isGCDS()) {
        return ship;
    }
    const runtime::geom::Rectangle box = ship->getBounds(fleet.get());
    // Distances are compared as squares, which saves the root. A ship whose middle is exactly
    // SHIP_PICK_RADIUS away is still picked.
    const double dx = local.x - (box.x + box.width / 2);
    const double dy = local.y - (box.y + box.height / 2);
    return dx * dx + dy * dy > SHIP_PICK_RADIUS * SHIP_PICK_RADIUS ? nullptr : ship;
}

// Makes the two scrolling skies. It runs from the first layout and not from the constructor,
// because the sky's height depends on the layer's size and scale.
void BattleLayerDisplay::buildBackdrops() {
    using components::ParallaxBackgroundDisplay;
    const double u = ParallaxBackgroundDisplay::adjustedWidth(kSkyWidth);
    // Drawn at the host's unit size, so as tall as the screen in its units.
    const double skyHeight = ParallaxBackgroundDisplay::adjustedHeight(h() * scaleX());
    // Keeps the low 32 bits of the creation time in milliseconds. The attacker's sky uses the next
    // number, so the two sides differ.
    const auto seed = static_cast<double>(static_cast<uint32_t>(static_cast<uint64_t>(_now)));
    const auto store = _assets->store().selfAs<engine::assets::AssetStore>();
    auto makeSky = [&](double skySeed) {
        orvik::random::Random random(skySeed);
        auto sky = std::make_shared<ParallaxBackgroundDisplay>(0.8 * u, skyHeight, 0.75 * u, skyHeight, u, u,
                                                               0.9 * u, u, store, random);
        // Doubled, so that a scroll by one copy loops without a seam.
        sky->cloneHorizontally();
        return sky;
    };
    _defenderBackdrop = makeSky(seed);
    _attackerBackdrop = makeSky(seed + 1);
    _defenderBackdropContainer->addChild(_defenderBackdrop);
    _attackerBackdropContainer->addChild(_attackerBackdrop);
    // Moving the sky by one copy while its alignment goes from 0 to 0.5 moves
    // every layer by its own copy: the layers slide at their own speeds and
    // the end of a run is the picture of its start.
    auto loop = [this, u](const std::shared_ptr<ParallaxBackgroundDisplay>& backdrop, bool leftwards) {
        ParallaxBackgroundDisplay* sky = backdrop.get();
        const double copy = sky->w() / 2;
        // The defender's sky runs left from 0 and the attacker's right from minus one copy, so the
        // two move apart and neither shows an end of its doubled picture.
        sky->setX(leftwards ? 0 : -copy);
        sky->setHorizontalAlign(leftwards ? 0 : 0.5);
        // The duration follows the width, so the speed stays at 200 units a second: a sky 2560
        // units wide takes 12.8 seconds.
        auto tween = std::make_shared<Tween>(sky, u / kScrollSpeed);
        tween->animate([sky] { return sky->x(); }, [sky](double v) { sky->setX(v); }, leftwards ? -copy : 0);
        tween->animate([sky] { return sky->horizontalAlign(); }, [sky](double v) { sky->setHorizontalAlign(v); },
                       leftwards ? 0.5 : 0);
        tween->setRepeatCount(0);
        _juggler->add(tween);
        return tween;
    };
    _defenderScroll = loop(_defenderBackdrop, true);
    _attackerScroll = loop(_attackerBackdrop, false);
}

void BattleLayerDisplay::layoutDisplays() {
    // Set first, so that a change made during this layout marks it invalid again and is not lost.
    _layoutValid = true;
    const double width = w();
    const double height = h();
    const double v = _centerPanelVisibility;
    const double d = kHalfPanel * v;
    _infoDisplay->scaleToFit(width, height);
    _centerPanel->setVisible(v > 0.01);
    _centerPanel->setPosition((width - CENTER_PANEL_WIDTH) / 2, START_Y);
    _centerPanel->setH(height - START_Y);
    // Centred in the space below the info bar; the turned button is as tall as its unturned width.
    const double buttonY = START_Y + std::trunc((height - START_Y - _left.button->buttonWidth()) / 2);
    _left.button->setPosition(_centerPanel->x(), buttonY);
    _right.button->setPosition(_centerPanel->x() + CENTER_PANEL_WIDTH, buttonY);
    if (_defenderBackdropContainer->numChildren() == 0 && _attackerBackdropContainer->numChildren() == 0) {
        buildBackdrops();
    }
    // Behind defended planets the stars stand still.
    if (!_defenderGroups.empty() && dynamic_cast<BattlePlanetDisplay*>(_defenderGroups.front().get())) {
        // Only the first defender group is looked at. The sky stays in place and just leaves the
        // juggler.
        _juggler->remove(_defenderScroll.get());
    }
    const double scale = scaleX();
    for (const auto& container : {_defenderBackdropContainer, _attackerBackdropContainer}) {
        // Undoes the layer's scale, so the sky is drawn in the host's units. At width 1024 and
        // scale 0.5 the container is scaled by 2 and 256 wide, which covers 512 units of the
        // layer, half its width.
        container->setScaleX(1 / scale);
        container->setScaleY(1 / scale);
        container->setW(width / 2 * scale);
        container->setH(height * scale);
    }
    // The containers keep their width and are pushed outwards, so the opened panel shows in the
    // gap.
    _defenderBackdropContainer->setX(-d);
    _attackerBackdropContainer->setX(width / 2 + d);
}

// Stacks one side's groups from START_Y down. Each has an equal share, a shrinking group keeps
// only its visible part, and the full groups divide what that frees. With a share of 200 and three
// groups, one at visibility 0.5 gets 100 and the other two 250 each.
void BattleLayerDisplay::layoutSide(const std::vector<std::shared_ptr<BattleGroupDisplay>>& side, bool attacker,
                                    double d) {
    const size_t n = side.size();
    if (n == 0) {
        return;
    }
    const double s = (h() - START_Y) / static_cast<double>(n);
    size_t k = 0;
    double freed = 0;
    for (const auto& group : side) {
        if (group->visibility() != 1) {
            ++k;
            freed += s * (1 - group->visibility());
        }
    }
    // Adding 0.99 before cutting rounds up nearly every fraction, 33.33 to 34 for example, so
    // neighbours overlap by a unit at most and leave no gap.
    const double groupW = std::trunc(w() / 2 - d + 0.99);
    double y = START_Y;
    for (const auto& group : side) {
        const double visibility = group->visibility();
        // The division is reached only for a group that is not shrinking, so n - k is at least 1
        // there, even though it is 0 when all of them shrink.
        const double groupH = visibility < 1 ? std::trunc(s * visibility + 0.99)
                                             : std::trunc(s + freed / static_cast<double>(n - k) + 0.99);
        // Attacker groups are placed at the layer's right edge, defender groups at the left.
        group->setPosition(attacker ? std::trunc(w() + 0.99) : 0, y);
        group->setSize(groupW, groupH);
        // Adds the rounded height, so the next group begins exactly where this one ends.
        y += groupH;
    }
}

void BattleLayerDisplay::layoutGroups() {
    const double d = kHalfPanel * _centerPanelVisibility;
    layoutSide(_defenderGroups, false, d);
    layoutSide(_attackerGroups, true, d);
}

// Called at the start of render(). A full layout also rebuilds the info bar's background, so while
// groups merely shrink only the groups are laid out.
void BattleLayerDisplay::validateLayout() {
    if (!_layoutValid) {
        layoutDisplays();
        layoutGroups();
    } else if (_shrinkingGroupCount > 0) {
        layoutGroups();
    }
}

void BattleLayerDisplay::drawLine(engine::render::RenderState& state, double x, double y, double length,
                                  bool vertical, double alpha) {
    // The pivot is 4 units in, so the image reaches 4 units past both ends of the line.
    _lineImage->setWidth(length + 8);
    if (vertical) {
        _lineImage->setRotation(std::numbers::pi / 2);
        // The half unit puts the line's middle on the middle of a pixel row or column instead of
        // between two.
        _lineImage->setPosition(std::trunc(x) + 0.5, y);
    } else {
        _lineImage->setRotation(0);
        _lineImage->setPosition(x, std::trunc(y) + 0.5);
    }
    // The image is outside the display list, so its blend mode and matrix are applied by hand and
    // put back afterwards.
    const BlendMode before = state.blendMode();
    state.setBlendMode(BlendMode::Add);
    state.pushMatrix();
    state.prependMatrix(_lineImage->transformationMatrix());
    _lineImage->render(state, alpha);
    state.popMatrix();
    state.setBlendMode(before);
}

// Draws a button so that it seems to come out from behind the panel's edge: it is shifted towards
// the panel while the clip hides what lies over it. At visibility 0.5 the shift is 12 units.
void BattleLayerDisplay::renderSideButton(engine::render::RenderState& state, SideButton& side, bool left,
                                          double alpha) {
    if (!side.button->visible() || side.visibility <= 0.01) {
        return;
    }
    const double width = w();
    const double height = h();
    // The clip is set in global coordinates, so two opposite corners of the side's area are
    // converted, and min and abs put them in order.
    const runtime::geom::Point a = localToGlobal(runtime::geom::Point(left ? 0 : width, 0));
    const runtime::geom::Point b =
        localToGlobal(runtime::geom::Point(left ? (width - CENTER_PANEL_WIDTH) / 2 : (width + CENTER_PANEL_WIDTH) / 2,
                                           height));
    runtime::geom::Rectangle clip(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    state.pushClipRect(clip);
    const double shift = (left ? 1 : -1) * kButtonSlide * (1 - side.visibility);
    const BlendMode before = state.blendMode();
    state.setBlendMode(side.button->blendMode());
    state.pushMatrix();
    // Prepended before the button's own matrix, so the shift is horizontal in the layer and not
    // along the turned button.
    state.prependMatrix(runtime::geom::Matrix(1, 0, 0, 1, shift, 0));
    state.prependMatrix(side.button->transformationMatrix());
    side.button->render(state, alpha);
    state.popMatrix();
    state.setBlendMode(before);
    state.popClipRect();
}

void BattleLayerDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    validateLayout();
    // This replaces the base class's drawing, so the layer's own alpha has to be multiplied in
    // here.
    const double alpha = parentAlpha * this->alpha();
    const double v = _centerPanelVisibility;
    // The side buttons appear only beside a fully open panel. This is set on every frame, so a
    // visibility set on them from outside does not last.
    const bool buttonsShown = v > 0.999;
    _left.button->setVisible(buttonsShown);
    _right.button->setVisible(buttonsShown);
    const BlendMode before = state.blendMode();
    for (size_t i = 0; i < children().size(); ++i) {
        // Holds a reference of its own, so the child stays alive while it is drawn.
        engine::displaylist::DisplayObjectPtr child = children()[i];
        if (child == _left.button || child == _right.button || !child->hasVisibleArea()) {
            continue;
        }
        state.setBlendMode(child->blendMode());
        state.pushMatrix();
        state.prependMatrix(child->transformationMatrix());
        child->render(state, alpha);
        state.popMatrix();
        state.setBlendMode(before);
    }
    const double width = w();
    const double d = kHalfPanel * v;
    const double halfLength = width / 2 - d;
    for (bool attacker : {false, true}) {
        const auto& side = attacker ? _attackerGroups : _defenderGroups;
        // A line goes below each group except the last. It follows the group's lower edge and
        // fades only in the last tenth of shrinking: half its strength at visibility 0.05, full
        // from 0.1 up.
        for (size_t i = 0; i + 1 < side.size(); ++i) {
            const BattleGroupDisplay& group = *side[i];
            drawLine(state, attacker ? width / 2 + d : 0, std::trunc(group.y() + group.h()), halfLength, false,
                     alpha * std::min(1.0, 10 * group.visibility()));
        }
    }
    // Drawn after the children and the lines between groups, and so above them.
    renderSideButton(state, _left, true, alpha);
    renderSideButton(state, _right, false, alpha);
    const double length = h() - START_Y;
    // Closed, the sides share one line in the middle; open, each edge of the panel has its own,
    // moving with the panel.
    if (v <= 0.01) {
        drawLine(state, std::trunc(width / 2), START_Y, length, true, alpha);
    } else {
        drawLine(state, std::trunc(width / 2 - d), START_Y, length, true, alpha);
        drawLine(state, std::trunc(width / 2 + d), START_Y, length, true, alpha);
    }
}

// Gives touches either to a button or to the layer as a whole. From the object hit it climbs the
// parents to the nearest button, so an image or text inside a button counts as the button;
// anything else, even empty space, counts as the layer.
engine::displaylist::DisplayObject* BattleLayerDisplay::hitTest(const runtime::geom::Point& localPoint,
                                                                bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    for (DisplayObject* hit = Sprite::hitTest(localPoint, forTouch); hit && hit != this; hit = hit->parent()) {
        if (dynamic_cast<engine::ui::Button*>(hit)) {
            return hit;
        }
    }
    // The right and bottom edges are outside, so a point at x = w() misses.
    return localPoint.x >= 0 && localPoint.y >= 0 && localPoint.x < w() && localPoint.y < h() ? this : nullptr;
}

// For notices that carry no text key; those that do use BattleLayerNotice.
void BattleLayerDisplay::dispatchSimple(const char* type) {
    engine::notice::Notice notice(type);
    dispatchNotice(notice);
}

}  // namespace tavimore::display::game::battle
