#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notice/Notice.h"
#include "engine/notice/NoticeDispatcher.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace engine::animation {
class AnimationClock;
class Tween;
}  // namespace engine::animation
namespace engine::displaylist {
class Sprite;
}
namespace engine::text {
class TextField;
}
namespace engine::ui {
class ThreeSliceImage;
}
namespace orvik::random {
class Random;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}
namespace tavimore::display::components {
class PanelButton;
class ParallaxBackgroundDisplay;
}  // namespace tavimore::display::components
namespace tavimore::display::game::battle::center {
class BattleCenterPanelDisplay;
}
namespace tavimore::display::game::battle::groups {
class BattleGroupDisplay;
class BattleFleetDisplay;
class BattlePlanetDisplay;
}  // namespace tavimore::display::game::battle::groups
namespace tavimore::display::game::battle::ships {
class BattleShipDisplay;
}

namespace tavimore::display::game::battle {

class BattleAssets;
class BattleInfoBarDisplay;

// A battle layer event that carries a side button's label key.
class BattleLayerNotice : public engine::notice::Notice {
public:
    BattleLayerNotice(std::string type, std::string textID) : Notice(std::move(type)), _textID(std::move(textID)) {}
    const std::string& textID() const noexcept { return _textID; }

private:
    std::string _textID;
};

// The whole screen of one battle, a 1024 × 745 design fitted to the screen:
// the info bar on top, the defender's groups stacked in the left half and
// the attacker's in the right, a scrolling star backdrop behind each half,
// the centre panel that opens between the halves by pushing them apart,
// the two side buttons that slide out from under its edges, the lines
// between groups and halves, and a drag layer on top. It only displays:
// the battle controller fills and drives it and finds groups, ships and
// shots under a finger through it; every touch that misses a button lands
// on the layer itself. Its clock runs the centre panel's, every group's,
// the backdrop scrolls and its own tweens; the shared clock advances it.
class BattleLayerDisplay : public components::FixedSizeSprite {
    ORVIK_CLASS(BattleLayerDisplay)
public:
    static constexpr double TARGET_WIDTH = 1024;
    static constexpr double TARGET_HEIGHT = 745;
    static constexpr double TARGET_RATIO = TARGET_WIDTH / TARGET_HEIGHT;
    static constexpr double START_Y = 28;
    static constexpr double CENTER_PANEL_WIDTH = 200;
    static constexpr double CENTER_PANEL_ANIM_DURATION = 0.5;
    static constexpr double BUTTON_ANIM_DURATION = 0.2;
    static constexpr double SHIP_PICK_RADIUS = 45;
    static constexpr const char* SHOW_CENTER_PANEL_FINISHED_EVENT = "showCenterPanelFinishedEventBattleLayerDisplay";
    static constexpr const char* HIDE_CENTER_PANEL_FINISHED_EVENT = "hideCenterPanelFinishedEventBattleLayerDisplay";
    static constexpr const char* SHOW_LEFT_BUTTON_FINISHED_EVENT = "showLeftButtonFinishedEventBattleLayerDisplay";
    static constexpr const char* HIDE_LEFT_BUTTON_FINISHED_EVENT = "hideLeftButtonFinishedEventBattleLayerDisplay";
    static constexpr const char* SHOW_RIGHT_BUTTON_FINISHED_EVENT = "showRightButtonFinishedEventBattleLayerDisplay";
    static constexpr const char* HIDE_RIGHT_BUTTON_FINISHED_EVENT = "hideRightButtonFinishedEventBattleLayerDisplay";
    static constexpr const char* LEFT_BUTTON_TRIGGERED_EVENT = "triggeredLeftBattleLayerDisplayEvent";
    static constexpr const char* RIGHT_BUTTON_TRIGGERED_EVENT = "triggeredRightBattleLayerDisplayEvent";

    // The wall clock in milliseconds, the default seed source.
    static double currentMillis();

    // `creationMillis` seeds the generators (the backdrops' skies and every
    // group's own generator): the wall clock unless a caller supplies one.
    // The layer's clock joins the shared animation clock, or `parentClock`.
    BattleLayerDisplay(BattleAssets& assets, const locale::LocaleService& locale, double maxScale,
                       std::optional<double> creationMillis = std::nullopt,
                       engine::animation::AnimationClock* parentClock = nullptr);
    ~BattleLayerDisplay() override;

    // The target fit rule; the layout follows at the next drawing.
    void scaleToFit(double newWidth, double newHeight);
    double internalWidth() const noexcept { return w(); }
    double internalHeight() const noexcept { return h(); }
    double maxScale() const noexcept { return _maxScale; }

    orvik::random::Random& random() const noexcept { return *_random; }
    const std::shared_ptr<center::BattleCenterPanelDisplay>& centerPanel() const noexcept { return _centerPanel; }
    const std::shared_ptr<BattleInfoBarDisplay>& infoDisplay() const noexcept { return _infoDisplay; }
    const std::shared_ptr<engine::displaylist::Sprite>& dragLayer() const noexcept { return _dragLayer; }
    const std::shared_ptr<engine::animation::AnimationClock>& juggler() const noexcept { return _juggler; }
    // The star backdrops behind each half: null until the first layout.
    const std::shared_ptr<components::ParallaxBackgroundDisplay>& defenderBackdrop() const noexcept {
        return _defenderBackdrop;
    }
    const std::shared_ptr<components::ParallaxBackgroundDisplay>& attackerBackdrop() const noexcept {
        return _attackerBackdrop;
    }

    double centerPanelVisibility() const noexcept { return _centerPanelVisibility; }
    void setCenterPanelVisibility(double value);
    double leftButtonVisibility() const noexcept { return _left.visibility; }
    void setLeftButtonVisibility(double value) noexcept { _left.visibility = value; }
    double rightButtonVisibility() const noexcept { return _right.visibility; }
    void setRightButtonVisibility(double value) noexcept { _right.visibility = value; }
    void showCenterPanel();
    void hideCenterPanel();

    const std::vector<std::shared_ptr<groups::BattleGroupDisplay>>& defenderGroups() const noexcept {
        return _defenderGroups;
    }
    const std::vector<std::shared_ptr<groups::BattleGroupDisplay>>& attackerGroups() const noexcept {
        return _attackerGroups;
    }
    std::shared_ptr<groups::BattleFleetDisplay> addDefenderFleetGroup();
    std::shared_ptr<groups::BattleFleetDisplay> addAttackerFleetGroup();
    std::shared_ptr<groups::BattlePlanetDisplay> addDefenderPlanetGroup(const model::ResourceType* resourceType,
                                                                         int32_t colonies, int32_t maxColonies);
    std::shared_ptr<groups::BattlePlanetDisplay> addDefenderOrbitalGroup(int32_t colonies, int32_t maxColonies);

    // textID: a key of the "battle_ui" bundle.
    void showLeftButton(const std::string& textID);
    void showRightButton(const std::string& textID);
    void hideLeftButton();
    void hideRightButton();
    const std::shared_ptr<components::PanelButton>& leftButton() const noexcept { return _left.button; }
    const std::shared_ptr<components::PanelButton>& rightButton() const noexcept { return _right.button; }
    // The label key a side button shows.
    const std::string& leftButtonTextID() const noexcept { return _left.textID; }
    const std::string& rightButtonTextID() const noexcept { return _right.textID; }

    // Points in layer coordinates.
    bool isAttackerAt(double x, double y) const noexcept;
    std::shared_ptr<groups::BattleGroupDisplay> getGroupAt(double x, double y, bool attacker) const;
    // The fleet ship under a point: the nearest of its group, within 45
    // units of its centre (the GCDS wherever it is), or null.
    std::shared_ptr<ships::BattleShipDisplay> getShipAt(double x, double y, bool attacker) const;

    // Lays the layer out now when a change waits (as a drawing would).
    void validateLayout();
    void render(engine::render::RenderState& state, double parentAlpha) override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void dispose() override;

private:
    struct SideButton {
        std::shared_ptr<components::PanelButton> button;
        std::shared_ptr<engine::text::TextField> label;
        double visibility = 0;
        bool sliding = false;
        double target = 0;
        std::string textID;
        std::optional<std::string> pendingShow;
        bool pendingHide = false;
        std::optional<engine::notice::NoticeDispatcher::ListenerId> tap;
        const char* showFinished;
        const char* hideFinished;
        const char* triggered;
    };

    SideButton makeSideButton(bool left, const char* showFinished, const char* hideFinished, const char* triggered);
    void show(SideButton& side, const std::string& textID);
    void hide(SideButton& side);
    void slide(SideButton& side, double to);
    template <class Group>
    std::shared_ptr<Group> addGroup(bool attacker);
    void watch(const std::shared_ptr<groups::BattleGroupDisplay>& group, bool fleet);
    void onRemoved(groups::BattleGroupDisplay& group);
    void layoutDisplays();
    void layoutGroups();
    void layoutSide(const std::vector<std::shared_ptr<groups::BattleGroupDisplay>>& side, bool attacker, double d);
    void buildBackdrops();
    void drawLine(engine::render::RenderState& state, double x, double y, double length, bool vertical,
                  double alpha);
    void renderSideButton(engine::render::RenderState& state, SideButton& side, bool left, double alpha);
    void dispatchSimple(const char* type);

    BattleAssets* _assets;
    const locale::LocaleService* _locale;
    double _maxScale;
    double _centerPanelVisibility = 0;
    std::vector<std::shared_ptr<groups::BattleGroupDisplay>> _defenderGroups;
    std::vector<std::shared_ptr<groups::BattleGroupDisplay>> _attackerGroups;
    std::vector<std::pair<groups::BattleGroupDisplay*, std::vector<engine::notice::NoticeDispatcher::ListenerId>>>
        _groupListeners;
    int32_t _shrinkingGroupCount = 0;
    bool _layoutValid = false;
    std::shared_ptr<engine::animation::AnimationClock> _juggler;
    engine::animation::AnimationClock* _parentClock;
    double _now;
    std::shared_ptr<orvik::random::Random> _random;
    std::shared_ptr<center::BattleCenterPanelDisplay> _centerPanel;
    std::shared_ptr<components::FixedSizeSprite> _defenderBackdropContainer;
    std::shared_ptr<components::FixedSizeSprite> _attackerBackdropContainer;
    std::shared_ptr<components::ParallaxBackgroundDisplay> _defenderBackdrop;
    std::shared_ptr<components::ParallaxBackgroundDisplay> _attackerBackdrop;
    std::shared_ptr<engine::animation::Tween> _defenderScroll;
    std::shared_ptr<engine::animation::Tween> _attackerScroll;
    std::shared_ptr<engine::displaylist::Sprite> _groupContainer;
    SideButton _left;
    SideButton _right;
    std::shared_ptr<BattleInfoBarDisplay> _infoDisplay;
    std::shared_ptr<engine::displaylist::Sprite> _dragLayer;
    std::shared_ptr<engine::ui::ThreeSliceImage> _lineImage;
};

}  // namespace tavimore::display::game::battle
