#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace engine::animation {
class AnimationClock;
}
namespace engine::assets {
class AssetStore;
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
namespace tavimore::display::components {
class PanelButton;
class ParallaxBackgroundDisplay;
}  // namespace tavimore::display::components

namespace tavimore::display::game::battle::center {

class DieResultDisplay;
class ShotResultDisplay;
class ShotResultsSprite;

// The 200-wide panel that opens between the two halves of the battle screen
// with a salvo's dice: a still star backdrop, the header of the six die
// columns, the paged list of shots and its two "more shots" buttons. The
// controller fills and aligns it ("left" for the defender's salvo, "right"
// for the attacker's: shots enter from the firing side), opens it, and then
// lets the shots fly to the columns of their dice. Its clock runs every
// tween of its own; the battle layer nests it in its clock.
class BattleCenterPanelDisplay : public components::FixedSizeSprite {
    ORVIK_CLASS(BattleCenterPanelDisplay)
public:
    static constexpr const char* SHOT_ENTRY_FINISHED_EVENT = "shotEntryFinishedEventBattleCenterPanelDisplay";
    static constexpr const char* MORE_SHOTS_UP_EVENT = "moreShotsUpEventBattleCenterPanelDisplay";
    static constexpr const char* MORE_SHOTS_DOWN_EVENT = "moreShotsDownEventBattleCenterPanelDisplay";
    static constexpr const char* SCROLL_SHOTS_UP_FINISHED_EVENT = "scrollShotsUpFinishedEventBattleCenterPanelDisplay";
    static constexpr const char* SCROLL_SHOTS_DOWN_FINISHED_EVENT =
        "scrollShotsDownFinishedEventBattleCenterPanelDisplay";
    static constexpr double WIDTH = 200;
    static constexpr double DIVISION_Y_OFFSET = 3;
    static constexpr double SHOT_Y_START = 34;
    static constexpr double MORE_SHOTS_BUTTON_HEIGHT = 32;
    static constexpr double SHOT_ENTRY_ANIM_DURATION = 0.5;
    static constexpr double SHOT_SCROLL_ANIM_DURATION = 0.5;
    static constexpr std::array<double, 6> DIVISION_X_OFFSETS = {20, 52, 84, 115, 147, 178};

    // `random` places the backdrop's sky.
    BattleCenterPanelDisplay(engine::assets::AssetStore& assets, const locale::LocaleService& locale,
                             orvik::random::Random& random);
    ~BattleCenterPanelDisplay() override;

    // The column centre of a die value (1 … 6) under an alignment.
    static double columnOf(int32_t dieValue, std::string_view hAlign);

    std::shared_ptr<ShotResultDisplay> addShot(const std::string& shotID, int32_t attackValue, int32_t computersBonus);
    // Removes and disposes every shot; the list keeps its page.
    void clear();
    std::shared_ptr<ShotResultDisplay> getShotByName(std::string_view name) const;
    // In panel coordinates: the first shot (in the order added) whose box, as
    // drawn on the current page, holds the point inside the list's window.
    std::shared_ptr<ShotResultDisplay> getShotAt(double x, double y) const;
    const std::vector<std::shared_ptr<ShotResultDisplay>>& shotResults() const noexcept { return _shotResults; }

    // Flies every shot to its column, then shows their values; dispatches
    // SHOT_ENTRY_FINISHED_EVENT at the end (at once without shots).
    void animateShotsEntry();
    void scrollShotsUp();
    void scrollShotsDown();

    const std::string& hAlign() const noexcept { return _hAlign; }
    // "left" or "right" (an argument error otherwise).
    void setHAlign(std::string_view value);
    void setH(double h) override;
    bool moreShotsUpEnabled() const noexcept;
    void setMoreShotsUpEnabled(bool value);
    bool moreShotsDownEnabled() const noexcept;
    void setMoreShotsDownEnabled(bool value);
    double verticalPage() const noexcept;
    int32_t verticalPageCount() const noexcept;
    const std::shared_ptr<engine::animation::AnimationClock>& juggler() const noexcept { return _juggler; }

    const std::shared_ptr<ShotResultsSprite>& shotList() const noexcept { return _shotList; }
    const std::array<std::shared_ptr<DieResultDisplay>, 6>& dieResults() const noexcept { return _dieResults; }
    const std::shared_ptr<components::PanelButton>& moreShotsUpButton() const noexcept { return _upButton; }
    const std::shared_ptr<components::PanelButton>& moreShotsDownButton() const noexcept { return _downButton; }

    // Lays the panel and its list out now when a change waits.
    void validateLayout();
    void render(engine::render::RenderState& state, double parentAlpha) override;

private:
    std::shared_ptr<components::PanelButton> makePagingButton(engine::assets::AssetStore& assets,
                                                              const std::string& label, bool lower,
                                                              const char* event);
    void placeOnColumn(ShotResultDisplay& shot) const;
    double columnX(const ShotResultDisplay& shot) const;
    void dispatchSimple(const char* type);

    std::string _hAlign = "left";
    std::vector<std::shared_ptr<ShotResultDisplay>> _shotResults;
    std::array<std::shared_ptr<DieResultDisplay>, 6> _dieResults;
    std::shared_ptr<engine::animation::AnimationClock> _juggler;
    bool _layoutValid = false;
    engine::assets::AssetStore* _assets;
    std::shared_ptr<components::ParallaxBackgroundDisplay> _backdrop;
    std::shared_ptr<engine::ui::ThreeSliceImage> _overlay;
    std::shared_ptr<ShotResultsSprite> _shotList;
    std::shared_ptr<components::PanelButton> _upButton;
    std::shared_ptr<components::PanelButton> _downButton;
};

}  // namespace tavimore::display::game::battle::center
