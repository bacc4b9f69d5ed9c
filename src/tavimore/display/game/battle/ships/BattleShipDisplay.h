#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/skeleton/SkeletonDisplay.h"
#include "runtime/geom/Point.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/game/battle/ships/ExplosionDisplay.h"

namespace engine::audio {
class SoundManager;
}
namespace engine::skeleton {
class Bone;
class Slot;
}  // namespace engine::skeleton
namespace orvik::random {
class Random;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::game::battle::ships {

// One ship of a fleet group on its skeleton: engines running and a gentle
// drift while it idles, salvos fired from its cannon bones, salvos received
// that burst on its hull, up to eleven damage marks, and its end, destroyed
// (a string of blasts while it falls back) or retreating.
//
// Time: the ship is an animated object of its fleet group's clock; each step
// moves on its skeleton, its horizontal and vertical drift and then its own
// clock, which runs its shots, bursts, blasts and their timers. Every random
// choice comes from its own generator. The drift offsets are added to its
// position when it is drawn (and where its shots leave and land), never to
// its position itself, so the group's placement, bounds and hit tests
// ignore them.
//
// Ship art faces left; a ship with a negative x scale (a left-aligned group)
// is mirrored and faces right, and its enemy is to its right.
class BattleShipDisplay : public engine::skeleton::SkeletonDisplay, public engine::animation::Animated {
    ORVIK_CLASS(BattleShipDisplay)
public:
    static constexpr const char* FIRE_SALVO_FINISHED_EVENT = "fireSalvoFinishedBattleShipDisplayEvent";
    static constexpr const char* RECEIVE_SALVO_FINISHED_EVENT = "receiveSalvoFinishedBattleShipDisplayEvent";
    static constexpr const char* DESTRUCTION_FINISHED_EVENT = "destructionFinishedBattleShipDisplayEvent";
    static constexpr const char* RETREAT_FINISHED_EVENT = "retreatFinishedBattleShipDisplayEvent";
    static constexpr double FLIGHT_ANIM_TIME_MIN = 4;
    static constexpr double FLIGHT_ANIM_TIME_MAX = 10;
    static constexpr double FLIGHT_ANIM_HORIZONTAL_OFFSET_MIN = 2;
    static constexpr double FLIGHT_ANIM_HORIZONTAL_OFFSET_MAX = 14;
    static constexpr double FLIGHT_ANIM_VERTICAL_OFFSET_MIN = 2;
    static constexpr double FLIGHT_ANIM_VERTICAL_OFFSET_MAX = 14;
    static constexpr double SALVO_DELAY_MIN = 0.1;
    static constexpr double SALVO_DELAY_MAX = 0.4;
    static constexpr double EXPLOSION_DELAY_MIN = 0.15;
    static constexpr double EXPLOSION_DELAY_MAX = 0.45;
    static constexpr double EXPLOSION_SCALE_MIN = 0.7;
    static constexpr double EXPLOSION_SCALE_MAX = 1.4;
    static constexpr const char* GCDS_ID = "gcds";
    static constexpr const char* ANCIENT_CRUISER_ID = "ancient";
    static constexpr double SHOT_SPEED = 1800;
    static constexpr double MISSILE_SPEED = 1400;
    static constexpr double DESTRUCTION_SPEED = 200;
    static constexpr double RETREAT_SPEED = 200;
    // How long the ship's small readout takes to fade when the ship leaves.
    static constexpr double HIT_FADE_DURATION = 0.35;
    static constexpr size_t DAMAGE_SLOT_COUNT = 11;
    static constexpr const char* SHIP_IMAGE_SLOT = "shipImage";
    static constexpr const char* ENGINE_ANIMATION = "engine";

    static const std::array<std::string, DAMAGE_SLOT_COUNT>& damageSlotNames();

    using SoundList = std::vector<engine::audio::SoundPtr>;

    // Errors: the skeleton's read errors; the argument error "no cannon bone
    // in skeleton <id>" or "no damage slot <name> in skeleton <id>" for data
    // that lacks them; the error "unhandled attachment type" for a damage
    // slot whose setup attachment is neither a region nor a mesh.
    BattleShipDisplay(const std::string& shipID, BattleAssets& assets, std::shared_ptr<orvik::random::Random> random);

    // The species' name followed by the ship type's index + 1 ("rerudo3").
    static std::string getShipID(const model::ship::ShipType& shipType, const model::Species& species);
    static std::string getAncientInterceptorID() { return ANCIENT_CRUISER_ID; }
    static std::string getGCDSID() { return GCDS_ID; }

    const std::string& shipID() const noexcept { return _shipID; }
    bool isGCDS() const noexcept { return _isGCDS; }
    bool active() const noexcept { return _active; }
    void setActive(bool value) noexcept { _active = value; }
    // The damage marks shown.
    int32_t damage() const noexcept;
    // Shows n more marks on free slots, as many as are free.
    void addDamage(int32_t count);
    double selectedProgress() const noexcept { return _selectedProgress; }
    void setSelectedProgress(double value) noexcept { _selectedProgress = value; }
    // The drift: 0 for the GCDS, else the stored offset damped by the selection.
    double offsetX() const noexcept;
    void setOffsetX(double value) noexcept { _offsetX = value; }
    double offsetY() const noexcept;
    void setOffsetY(double value) noexcept { _offsetY = value; }
    // The hull art's colour, 0xAARRGGBB.
    uint32_t color() const;
    void setColor(uint32_t argb);

    size_t cannonCount() const noexcept { return _cannonBones.size(); }
    // Centre of damage slot i, skeleton coordinates.
    const runtime::geom::Point& damagePoint(size_t slot) const { return _damagePoints.at(slot); }
    // Where a point of the skeleton lies in the ship's parent, drift included.
    runtime::geom::Point toParent(double px, double py) const;
    // Where cannon i's bone stands now, in the parent.
    runtime::geom::Point cannonPosition(size_t cannon) const;
    engine::animation::AnimationClock& juggler() noexcept { return _juggler; }
    const std::list<ExplosionDisplayPtr>& explosions() const noexcept { return _explosions; }
    bool mirrored() const noexcept { return scaleX() < 0; }

    // An empty list starts nothing and dispatches nothing. `sounds`, when
    // given, holds one sound per shot.
    void fireSalvo(const std::vector<std::string>& weaponIDs, double distance, const SoundList* sounds = nullptr,
                   engine::audio::SoundManager* audioManager = nullptr);
    void receiveSalvo(const std::vector<std::string>& weaponIDs, double distance,
                      engine::audio::SoundPtr hitSound = nullptr, engine::audio::SoundManager* audioManager = nullptr);
    void destruct(double distance, bool removeFromParent = true, engine::audio::SoundPtr explosionSound = nullptr,
                  engine::audio::SoundManager* audioManager = nullptr);
    void retreat(double distance, bool removeFromParent = true);

    void advanceTime(double seconds) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

private:
    struct Flight;
    // A drift sweep or the leaving move: a phase 0 … 1 eased into an offset.
    struct OffsetMove {
        std::shared_ptr<engine::animation::Tween> tween;
        double phase = 0;
    };

    void startDrift(OffsetMove& move, double& offset, double min, double max);
    // The point of a damage slot, preferring free slots; the slot it came from.
    size_t randomDamageSlot();
    const runtime::geom::Point& randomPointPreferringFree();
    engine::displaylist::DisplayObjectContainer& requireParent() const;
    std::shared_ptr<engine::displaylist::Image> makeShotImage(const std::string& weaponID, double scaleX) const;
    static bool isMissile(std::string_view weaponID) noexcept;
    double shotDuration(const std::string& weaponID, double distance) const noexcept;
    void leave(double distance, double speed, bool removeFromParent, const char* finishedEvent);
    void spawnBlast();
    void scheduleBlast();
    void dispatchSimple(const char* type);

    std::string _shipID;
    BattleAssets* _assets;
    std::shared_ptr<orvik::random::Random> _random;
    OffsetMove _horizontal;
    OffsetMove _vertical;
    bool _leaveEnded = false;
    engine::animation::AnimationClock _juggler;
    double _offsetX = 0;
    double _offsetY = 0;
    double _selectedProgress = 0;
    engine::skeleton::Slot* _shipImageSlot = nullptr;
    bool _active = true;
    bool _isGCDS;
    std::vector<engine::skeleton::Bone*> _cannonBones;
    std::vector<engine::skeleton::Slot*> _damageSlots;
    std::vector<std::optional<std::string>> _damageAttachments;
    std::array<bool, DAMAGE_SLOT_COUNT> _used{};
    std::vector<runtime::geom::Point> _damagePoints;
    std::list<ExplosionDisplayPtr> _explosions;
    // The blast explosion sound and its player while a destruction lasts.
    engine::audio::SoundPtr _blastSound;
    engine::audio::SoundManager* _blastAudio = nullptr;
    std::vector<std::shared_ptr<engine::animation::Tween>> _timers;
};

using BattleShipDisplayPtr = std::shared_ptr<BattleShipDisplay>;

}  // namespace tavimore::display::game::battle::ships
