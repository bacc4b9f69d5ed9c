#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClock.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::display::game::battle {
class BattleAssets;
}

namespace tavimore::display::game::battle::groups {

// One group of a side of the battle screen (a fleet group or a planet
// group): a rectangle of its own size aligned to its side of the screen,
// its pivot at its top outer corner, its children clipped to it. It runs
// every tween of its own on its own clock, which the battle layer nests in
// its clock, and has a `visibility` (1 full size, 0 shrunk away) that the
// layer reads to share out the side's height.
class BattleGroupDisplay : public components::FixedSizeSprite {
    ORVIK_CLASS(BattleGroupDisplay)
public:
    static constexpr const char* MINIMIZE_STARTED = "minimizeStartedBattleGroupDisplayEvent";
    static constexpr const char* MINIMIZE_FINISHED = "minimizeFinishedBattleGroupDisplayEvent";
    static constexpr double MINIMIZE_DURATION = 2;

    // An argument error for an alignment other than "left" or "right".
    BattleGroupDisplay(double w, double h, std::string_view hAlign, BattleAssets& assets,
                       const locale::LocaleService& locale);
    // Its tweens go with it.
    ~BattleGroupDisplay() override;

    const std::string& hAlign() const noexcept { return _hAlign; }
    bool rightAligned() const noexcept { return _hAlign == "right"; }
    // Shared, so that the battle layer can nest it in its own clock.
    const std::shared_ptr<engine::animation::AnimationClock>& juggler() const noexcept { return _juggler; }
    virtual double visibility() const noexcept { return _visibility; }
    virtual void setVisibility(double value) noexcept { _visibility = value; }
    // Shrinks the group away over MINIMIZE_DURATION (cubic ease-in-out),
    // dispatching MINIMIZE_STARTED as it starts and MINIMIZE_FINISHED at its end.
    virtual void minimize();
    // Stores the size; the children are clipped to (0, 0, w, h).
    virtual void setSize(double w, double h);
    void setW(double w) override { setSize(w, this->h()); }
    void setH(double h) override { setSize(this->w(), h); }

protected:
    void dispatchSimple(const char* type);
    // The pivot at the top outer corner of the current size.
    void placePivot();

    BattleAssets* _assets;
    const locale::LocaleService* _localeService;
    std::string _hAlign;
    std::shared_ptr<engine::animation::AnimationClock> _juggler;
    double _visibility = 1;
};

}  // namespace tavimore::display::game::battle::groups
