#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Sound.h"
#include "runtime/ClassDecl.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/game/battle/groups/BattleGroupDisplay.h"

namespace engine::audio {
class SoundManager;
}
namespace engine::displaylist {
class Image;
}
namespace orvik::random {
class Random;
}
namespace tavimore::model {
class ResourceType;
}
namespace tavimore::display::game::battle::hits {
class BattleSelectedShipHitDisplay;
}

namespace tavimore::display::game::battle::groups {

// A planet (or an orbital) of a sector whose population is under attack: its
// art in the group's bottom corner on the group's side, the large readout of
// its colonies and assigned hits over it, the ion shots that burst on fixed
// damage points of the art, and the white glare of the neutron bombs over
// the whole group. A right-aligned group mirrors the art's place and its
// damage points.
class BattlePlanetDisplay : public BattleGroupDisplay {
    ORVIK_CLASS(BattlePlanetDisplay)
public:
    static constexpr const char* RECEIVE_SALVO_FINISHED_EVENT = "receiveSalvoFinishedBattlePlanetDisplayEvent";
    static constexpr const char* NUKE_FINISHED_EVENT = "nukeFinishedBattlePlanetDisplayEvent";
    static constexpr double NUKE_START_DURATION = 0.5;
    static constexpr double NUKE_FINISH_DURATION = 2;
    static constexpr double NUKE_GLARE_ALPHA = 0.9;
    // The weapon whose look every shot at a planet takes.
    static constexpr const char* SHOT_WEAPON = "ion-cannon";
    static constexpr double SHOT_SPEED = 1800;
    static constexpr double SALVO_DELAY_MIN = 0.1;
    static constexpr double SALVO_DELAY_MAX = 0.4;
    // Damage points: units of the unscaled art from its bottom-left corner, y upwards.
    static constexpr std::array<std::array<double, 2>, 13> PLANET_DAMAGE_POINT_OFFSETS = {{
        {72, 140}, {101, 109}, {119, 130}, {129, 96}, {160, 103}, {171, 116}, {186, 83},
        {178, 46}, {216, 53}, {241, 75}, {266, 15}, {278, 41}, {309, 18},
    }};
    static constexpr std::array<std::array<double, 2>, 12> ORBITAL_DAMAGE_POINT_OFFSETS = {{
        {114, 156}, {136, 138}, {177, 143}, {189, 115}, {206, 127}, {235, 89},
        {254, 72}, {281, 79}, {284, 48}, {306, 58}, {306, 30}, {338, 29},
    }};

    BattlePlanetDisplay(double w, double h, std::string_view hAlign, BattleAssets& assets,
                        const locale::LocaleService& locale, std::shared_ptr<orvik::random::Random> random);

    // Null for a planet whose first population place takes more than one resource.
    void setupPlanet(const model::ResourceType* resourceType, int32_t colonies, int32_t maxColonies);
    void setupOrbital(int32_t colonies, int32_t maxColonies);
    void setColonies(int32_t colonies, int32_t maxColonies);
    // Every hit on a planet shows in the ion-cannon row.
    void setHits(int32_t count);
    const std::shared_ptr<hits::BattleSelectedShipHitDisplay>& hitDisplay() const noexcept { return _hitDisplay; }
    const std::shared_ptr<engine::displaylist::Image>& planetImage() const noexcept { return _planetImage; }
    const std::shared_ptr<engine::displaylist::Image>& nukeImage() const noexcept { return _nukeImage; }
    // The art's scale as the last layout set it.
    double artScale() const noexcept { return _artScale; }
    // Where damage point i lies in the group, as laid out now.
    runtime::geom::Point damagePointAt(size_t index);
    size_t damagePointCount() const noexcept { return _damagePoints.size(); }

    // `count` ion shots flying in from `distance` to the art's damage points,
    // each bursting there; RECEIVE_SALVO_FINISHED_EVENT after the last burst.
    // A count of 0 starts nothing; the illegal-operation error "the planet
    // group is not set up" before setupPlanet or setupOrbital.
    void receiveSalvo(int32_t count, double distance, engine::audio::SoundPtr hitSound = nullptr,
                      engine::audio::SoundManager* audioManager = nullptr);
    // The glare after `delay`: up to 0.9 in 0.5 s, then down in 2 s, and
    // NUKE_FINISHED_EVENT. The readout keeps its text: the controller's next
    // update shows the colonies left.
    void receiveNuke(double delay, int32_t colonies, int32_t maxColonies, engine::audio::SoundPtr nukeSound = nullptr,
                     engine::audio::SoundManager* audioManager = nullptr);

    void setSize(double w, double h) override;
    bool layoutValid() const noexcept { return _layoutValid; }
    void validateLayout();
    void render(engine::render::RenderState& state, double parentAlpha) override;

private:
    void setup(const std::string& art, const std::array<double, 2>* points, size_t count, int32_t colonies,
               int32_t maxColonies);

    std::shared_ptr<orvik::random::Random> _random;
    std::shared_ptr<engine::displaylist::Image> _planetImage;
    std::shared_ptr<hits::BattleSelectedShipHitDisplay> _hitDisplay;
    std::shared_ptr<engine::displaylist::Image> _nukeImage;
    std::vector<std::array<double, 2>> _damagePoints;
    double _artScale = 1;
    bool _layoutValid = false;
};

}  // namespace tavimore::display::game::battle::groups
