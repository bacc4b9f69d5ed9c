#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/displaylist/Sprite.h"
#include "runtime/ClassDecl.h"

namespace engine::animation {
class AnimationClock;
}
namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
}

namespace tavimore::display::game::battle::center {

class DieResultDisplay;

// One shot of a salvo in the centre panel: a box with the weapon's image,
// and beside it its attack icon, its die value and, for a ship with
// computers, their bonus. The values hang outside the box and stay hidden
// until `showAttackStats`; the shot's bounds are its box alone, so its size,
// pivot and hit tests ignore them. Its pivot is the top corner of the box on
// its alignment's side.
class ShotResultDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(ShotResultDisplay)
public:
    static constexpr const char* SHOW_ATTACKS_FINISHED_EVENT = "showAttacksFinishedEventShotResultDisplay";
    static constexpr double SHOW_ATTACKS_DURATION = 0.35;
    static constexpr double SHOT_SCALE = 0.85;

    // Argument errors for a weapon without art or a die value outside 1 … 6.
    ShotResultDisplay(std::string shotID, int32_t attackValue, int32_t computersBonus,
                      engine::assets::AssetStore& assets);
    ~ShotResultDisplay() override;

    const std::string& shotID() const noexcept { return _shotID; }
    int32_t attackValue() const noexcept { return _attackValue; }
    int32_t computersBonus() const noexcept { return _computersBonus; }
    bool animationFinished() const noexcept { return _animationFinished; }
    const std::string& hAlign() const noexcept { return _hAlign; }
    // An argument error for anything but "left" or "right".
    void setHAlign(std::string_view value);

    // Fades the values in on that clock, then dispatches SHOW_ATTACKS_FINISHED_EVENT.
    void showAttackStats(engine::animation::AnimationClock& juggler);

    // The pieces bottom to top: box, weapon, attack icon, die background and
    // text, bonus background and text.
    static constexpr int32_t PIECE_COUNT = 7;
    // Draws one piece in the shot's space (laid out), as its own drawing would.
    void renderPiece(engine::render::RenderState& state, int32_t piece, double alpha);

    // Lays the shot out now when a change waits.
    void validateLayout();
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

    const std::shared_ptr<engine::displaylist::Image>& boxImage() const noexcept { return _box; }
    const std::shared_ptr<engine::displaylist::Image>& shotImage() const noexcept { return _shot; }
    const std::shared_ptr<engine::displaylist::Image>& attackImage() const noexcept { return _attack; }
    const std::shared_ptr<DieResultDisplay>& dieLabel() const noexcept { return _die; }
    // Null without computers.
    const std::shared_ptr<DieResultDisplay>& bonusLabel() const noexcept { return _bonus; }

private:
    void placePivot();

    std::string _shotID;
    int32_t _attackValue;
    int32_t _computersBonus;
    std::string _hAlign = "left";
    bool _animationFinished = false;
    bool _layoutValid = false;
    std::shared_ptr<engine::displaylist::Image> _box;
    std::shared_ptr<engine::displaylist::Image> _shot;
    std::shared_ptr<engine::displaylist::Image> _attack;
    std::shared_ptr<DieResultDisplay> _die;
    std::shared_ptr<DieResultDisplay> _bonus;
};

}  // namespace tavimore::display::game::battle::center
