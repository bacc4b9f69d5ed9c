/*
 * Animates one ship of a battle on top of its skeleton: drift, shots, hits, damage marks and its
 * departure. The constructor finds the cannon bones and measures the damage points, which later
 * serve as targets for shots, marks and blasts. Shots and bursts are placed in the parent's
 * display list beside the ship, while destruction blasts are held by the ship and drawn in its own
 * coordinates. advanceTime drives the skeleton, the two drift tweens and a juggler with the rest,
 * so nothing moves or finishes without it. Salvos and departures report their end by notices.
 */
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"

#include <cmath>
#include <limits>

#include "engine/audio/SoundManager.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "engine/render/RenderState.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::battle::ships {

ORVIK_DEFINE_CLASS(BattleShipDisplay, "com.veltrane.display.game.battle.ships::BattleShipDisplay",
                   engine::skeleton::SkeletonDisplay)

using engine::animation::Tween;
using engine::displaylist::Image;
using runtime::geom::Point;

namespace {

double quadIn(double r) { return r * r; }
double quadOut(double r) { return 1 - (1 - r) * (1 - r); }
// Two half curves that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
double quadInOut(double r) { return r < 0.5 ? 0.5 * quadIn(2 * r) : 0.5 * quadOut(2 * r - 1) + 0.5; }

}  // namespace

// One shot on its way: where it started and where it goes, set when it leaves.
struct BattleShipDisplay::Flight {
    // The tween's callbacks share the flight, which keeps the image alive while the tween holds
    // only its plain address.
    std::shared_ptr<Image> image;
    Point from;
    Point to;
};

// Built on the first call and then reused. Numbers start at 1 and have at least two digits, so
// index 0 gives "battle/damage/01".
const std::array<std::string, BattleShipDisplay::DAMAGE_SLOT_COUNT>& BattleShipDisplay::damageSlotNames() {
    static const std::array<std::string, DAMAGE_SLOT_COUNT> names = [] {
        std::array<std::string, DAMAGE_SLOT_COUNT> out;
        for (size_t i = 0; i < DAMAGE_SLOT_COUNT; ++i) {
            out[i] = std::string("battle/damage/") + (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        }
        return out;
    }();
    return names;
}

// Type indices count from 0 and the ids from 1: index 4 of a species named "abc" gives "abc5".
std::string BattleShipDisplay::getShipID(const model::ship::ShipType& shipType, const model::Species& species) {
    return species.name + std::to_string(shipType.index() + 1);
}

// Needs a skeleton with the bone cannon0 and every damage slot, each with a region or mesh in its
// setup pose, or it throws. The assets are kept by address and used for later shots and blasts, so
// they must outlive the ship.
BattleShipDisplay::BattleShipDisplay(const std::string& shipID, BattleAssets& assets,
                                     std::shared_ptr<orvik::random::Random> random)
    : SkeletonDisplay(assets.skeleton(shipID)),
      _shipID(shipID),
      _assets(&assets),
      _random(std::move(random)),
      _isGCDS(shipID == GCDS_ID) {
    // Must come before startDrift, which draws from it at once.
    if (!_random) {
        throw runtime::error::ArgumentError("random must not be null");
    }
    startDrift(_horizontal, _offsetX, FLIGHT_ANIM_HORIZONTAL_OFFSET_MIN, FLIGHT_ANIM_HORIZONTAL_OFFSET_MAX);
    startDrift(_vertical, _offsetY, FLIGHT_ANIM_VERTICAL_OFFSET_MIN, FLIGHT_ANIM_VERTICAL_OFFSET_MAX);

    engine::skeleton::Skeleton& sk = skeleton();
    _shipImageSlot = sk.findSlot(SHIP_IMAGE_SLOT);
    // Stops at the first missing number: with cannon0, cannon1 and cannon3 the ship has two
    // cannons.
    for (int32_t i = 0;; ++i) {
        engine::skeleton::Bone* bone = sk.findBone("cannon" + std::to_string(i));
        if (!bone) {
            break;
        }
        _cannonBones.push_back(bone);
    }
    // fireSalvo takes the shot number modulo the count of cannons, so the list must not be empty.
    if (_cannonBones.empty()) {
        throw runtime::error::ArgumentError("no cannon bone in skeleton " + shipID);
    }
    const engine::skeleton::SkeletonData& data = *sk.data();
    for (const std::string& name : damageSlotNames()) {
        engine::skeleton::Slot* slot = sk.findSlot(name);
        if (!slot) {
            throw runtime::error::ArgumentError("no damage slot " + name + " in skeleton " + shipID);
        }
        const std::optional<std::string>& setupName = slot->data().attachment;
        const engine::skeleton::AttachmentPtr& setup =
            setupName ? data.defaultSkin().attachment(slot->data().index, *setupName) : engine::skeleton::AttachmentPtr();
        Point local(0, 0);
        // The damage point is the middle of the mark's art: a region's own offset, or the mean of
        // a mesh's vertices. Corners (0, 0), (4, 0), (4, 2) and (0, 2) give (2, 1).
        if (setup && setup->kind() == engine::skeleton::Attachment::Kind::Region) {
            const auto& region = static_cast<const engine::skeleton::RegionAttachment&>(*setup);
            local = Point(region.x(), region.y());
        } else if (setup && setup->kind() == engine::skeleton::Attachment::Kind::Mesh) {
            const auto& mesh = static_cast<const engine::skeleton::MeshAttachment&>(*setup);
            double sx = 0, sy = 0;
            const int32_t n = mesh.numVertices();
            for (int32_t v = 0; v < n; ++v) {
                sx += mesh.vertices()[2 * v];
                sy += mesh.vertices()[2 * v + 1];
            }
            local = n > 0 ? Point(sx / n, sy / n) : Point(0, 0);
        } else {
            // Also reached by a slot with no setup attachment, because there would be no art to
            // place the point by.
            throw runtime::error::Error("unhandled attachment type");
        }
        // The skeleton is still in its setup pose here.
        const Point world = slot->bone().localToWorld(local.x, local.y);
        // Kept in the ship's own coordinates and not measured again, so the points stay put while
        // the animation moves the bones.
        _damagePoints.emplace_back(world.x, world.y);
        _damageSlots.push_back(slot);
        // The three lists share the slot's index. The name is noted before the slot is emptied, so
        // that addDamage can bring the mark back; a new ship shows none.
        _damageAttachments.push_back(setupName);
        slot->setAttachment(nullptr);
    }
    state().setAnimation(0, ENGINE_ANIMATION, true);
}

// Swings an offset between −a and b, both drawn from the range. With a = 3 and b = 5 it starts at
// −3 and stands at −3 + 8 × 0.125 = −2 at phase 0.25. The tween's callbacks refer to the move and
// the offset themselves, so both must outlive it.
void BattleShipDisplay::startDrift(OffsetMove& move, double& offset, double min, double max) {
    const double a = _random->nextNumberInRange(min, max);
    const double duration = _random->nextNumberInRange(FLIGHT_ANIM_TIME_MIN, FLIGHT_ANIM_TIME_MAX);
    const double b = _random->nextNumberInRange(min, max);
    offset = -a;
    move.phase = 0;
    move.tween = std::make_shared<Tween>(this, duration);
    move.tween->animate([&move] { return move.phase; },
                        [&move, &offset, a, b](double phase) {
                            move.phase = phase;
                            offset = -a + (a + b) * quadInOut(phase);
                        },
                        1);
    move.tween->setRepeatCount(0);
    move.tween->setReverse(true);
    // Starts somewhere within the first swing, so that ships created together do not drift in
    // step.
    move.tween->advanceTime(_random->nextNumberInRange(0, duration));
}

// The drift fades as the selection progresses: an offset of 6 counts as 3 at progress 0.5 and as 0
// at progress 1. A ship with GCDS_ID gets no offset at all.
double BattleShipDisplay::offsetX() const noexcept { return _isGCDS ? 0 : _offsetX * (1 - _selectedProgress); }

double BattleShipDisplay::offsetY() const noexcept { return _isGCDS ? 0 : _offsetY * (1 - _selectedProgress); }

// Opaque white when the skeleton has no such slot; setColor then does nothing.
uint32_t BattleShipDisplay::color() const { return _shipImageSlot ? _shipImageSlot->color.argb() : 0xFFFFFFFF; }

void BattleShipDisplay::setColor(uint32_t argb) {
    if (_shipImageSlot) {
        _shipImageSlot->color = engine::skeleton::Rgba::fromArgb(argb);
    }
}

int32_t BattleShipDisplay::damage() const noexcept {
    int32_t n = 0;
    for (bool used : _used) {
        n += used ? 1 : 0;
    }
    return n;
}

// Draws one random number whatever the damage, and takes the free slot at position k modulo the
// number of free ones. With k = 4 and slots 0, 2 and 3 free, 4 % 3 = 1 picks slot 2. When no slot
// is free, k itself is the answer.
size_t BattleShipDisplay::randomDamageSlot() {
    const size_t k = _random->nextUnsignedInteger() % DAMAGE_SLOT_COUNT;
    const size_t free = DAMAGE_SLOT_COUNT - static_cast<size_t>(damage());
    if (free == 0) {
        return k;
    }
    size_t wanted = k % free;
    for (size_t slot = 0; slot < DAMAGE_SLOT_COUNT; ++slot) {
        if (!_used[slot]) {
            if (wanted == 0) {
                return slot;
            }
            --wanted;
        }
    }
    return k;
}

const Point& BattleShipDisplay::randomPointPreferringFree() { return _damagePoints[randomDamageSlot()]; }

// Marks up to `count` more slots as used and shows their art. Damage beyond the last free slot is
// dropped, and nothing here takes a mark away.
void BattleShipDisplay::addDamage(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (damage() == static_cast<int32_t>(DAMAGE_SLOT_COUNT)) {
            return;
        }
        const Point target = randomPointPreferringFree();
        // The target is the point of a free slot, so the nearest free slot is that one, or a
        // lower-numbered one at the same point. The check above ensures that a free slot exists,
        // so `best` is set before it is used as an index.
        size_t best = DAMAGE_SLOT_COUNT;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (size_t slot = 0; slot < DAMAGE_SLOT_COUNT; ++slot) {
            if (_used[slot]) {
                continue;
            }
            const double d = std::hypot(_damagePoints[slot].x - target.x, _damagePoints[slot].y - target.y);
            if (d < bestDistance) {
                best = slot;
                bestDistance = d;
            }
        }
        _used[best] = true;
        const std::optional<std::string>& name = _damageAttachments[best];
        skeleton().setAttachment(_damageSlots[best]->name(),
                                 name ? std::optional<std::string_view>(*name) : std::nullopt);
    }
}

// Turns a point of the ship into its parent's coordinates, drift included. With scaleX −1, x 200
// and an offset of 5, px = 30 gives −30 + 200 + 5 = 175. Only scale, position and drift enter, so
// it holds for a ship without rotation or pivot.
Point BattleShipDisplay::toParent(double px, double py) const {
    return Point(scaleX() * px + x() + offsetX(), scaleY() * py + y() + offsetY());
}

// Follows the bone's current pose, so the result changes as the ship animates; an index past the
// last cannon throws.
Point BattleShipDisplay::cannonPosition(size_t cannon) const {
    const engine::skeleton::Bone& bone = *_cannonBones.at(cannon);
    return toParent(bone.worldX(), bone.worldY());
}

engine::displaylist::DisplayObjectContainer& BattleShipDisplay::requireParent() const {
    if (!parent()) {
        throw runtime::error::IllegalOperationError("the ship is not in a display");
    }
    return *parent();
}

// Goes by the id alone: any id that contains "missile" flies at the missile speed.
bool BattleShipDisplay::isMissile(std::string_view weaponID) noexcept {
    return weaponID.find("missile") != std::string_view::npos;
}

double BattleShipDisplay::shotDuration(const std::string& weaponID, double distance) const noexcept {
    return distance / (isMissile(weaponID) ? MISSILE_SPEED : SHOT_SPEED);
}

std::shared_ptr<Image> BattleShipDisplay::makeShotImage(const std::string& weaponID, double shotScaleX) const {
    auto image = std::make_shared<Image>(_assets->requireTexture("ui/battle/shots/" + weaponID));
    // The pivot is in unscaled units, so it is taken before the scale is set below. It lets
    // positions refer to the middle of the shot.
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    // Hidden until the shot's delay has passed and onStart has placed it.
    image->setVisible(false);
    image->setTouchable(false);
    // Shot art is light: it glows over what it passes.
    image->setBlendMode(engine::render::BlendMode::Add);
    image->setScaleX(shotScaleX);
    image->setScaleY(scaleY());
    return image;
}

void BattleShipDisplay::dispatchSimple(const char* type) {
    engine::notice::Notice notice(type);
    dispatchNotice(notice);
}

// Sends one shot per weapon id, in list order, and reports the end with FIRE_SALVO_FINISHED_EVENT.
// An empty list sends no notice, so a caller must not wait for one. A ship outside a display
// throws.
void BattleShipDisplay::fireSalvo(const std::vector<std::string>& weaponIDs, double distance, const SoundList* sounds,
                                  engine::audio::SoundManager* audioManager) {
    if (weaponIDs.empty()) {
        return;
    }
    engine::displaylist::DisplayObjectContainer& layer = requireParent();
    // A mirrored ship fires towards larger x, any other towards smaller x.
    const double direction = mirrored() ? 1 : -1;
    double start = 0;
    for (size_t i = 0; i < weaponIDs.size(); ++i) {
        auto flight = std::make_shared<Flight>();
        flight->image = makeShotImage(weaponIDs[i], scaleX());
        // Inserting at the ship's own index puts the shot beneath the ship, so it comes out from
        // under the hull.
        layer.addChildAt(flight->image, layer.getChildIndex(this));
        // The delays add up: gaps of 0.2 and 0.3 start the shots at 0.2 and 0.5.
        start += _random->nextNumberInRange(SALVO_DELAY_MIN, SALVO_DELAY_MAX);
        auto tween = std::make_shared<Tween>(flight->image.get(), shotDuration(weaponIDs[i], distance));
        tween->setDelay(start);
        // Shots take the cannons in turn: five shots from two cannons use 0, 1, 0, 1, 0.
        const size_t cannon = i % _cannonBones.size();
        // Sounds match the shots by index; a shot past the end of the list is silent.
        engine::audio::SoundPtr sound = sounds && i < sounds->size() ? (*sounds)[i] : nullptr;
        tween->onStart([this, flight, cannon, distance, direction, sound, audioManager] {
            // Read at launch and not when the salvo is ordered, because the ship has drifted and
            // animated since.
            flight->from = cannonPosition(cannon);
            flight->to = Point(flight->from.x + direction * distance, flight->from.y);
            flight->image->setPosition(flight->from.x, flight->from.y);
            flight->image->setVisible(true);
            if (sound && audioManager) {
                audioManager->playEffect(sound);
            }
        });
        double phase = 0;
        // The getter gives only the start value 0; the setter moves the image along the line from
        // there to 1.
        tween->animate([phase]() mutable { return phase; },
                       [flight](double r) {
                           flight->image->setPosition(flight->from.x + (flight->to.x - flight->from.x) * r,
                                                      flight->from.y + (flight->to.y - flight->from.y) * r);
                       },
                       1);
        const bool last = i + 1 == weaponIDs.size();
        tween->onComplete([this, flight, last] {
            flight->image->removeFromParent();
            flight->image->dispose();
            if (last) {
                dispatchSimple(FIRE_SALVO_FINISHED_EVENT);
            }
        });
        _juggler.add(tween);
    }
}

// The counterpart of fireSalvo: shots fly in from the side the ship faces, and each is followed by
// a burst. It picks targets but marks no damage; that is left to addDamage. An empty list again
// sends no notice.
void BattleShipDisplay::receiveSalvo(const std::vector<std::string>& weaponIDs, double distance,
                                     engine::audio::SoundPtr hitSound, engine::audio::SoundManager* audioManager) {
    if (weaponIDs.empty()) {
        return;
    }
    // Checked before the loop, so that a ship without a parent fails before any image is made.
    requireParent();
    const double direction = mirrored() ? 1 : -1;
    double start = 0;
    for (size_t i = 0; i < weaponIDs.size(); ++i) {
        auto flight = std::make_shared<Flight>();
        // The scale is turned round because the shot flies towards the ship.
        flight->image = makeShotImage(weaponIDs[i], -scaleX());
        engine::displaylist::DisplayObjectContainer& layer = *parent();
        // One above the ship, so that the shot passes over the hull.
        layer.addChildAt(flight->image, layer.getChildIndex(this) + 1);
        const Point target = randomPointPreferringFree();
        auto burst = std::make_shared<ExplosionDisplay>(ExplosionDisplay::burstId(weaponIDs[i]), *_assets);
        burst->setTouchable(false);
        burst->setScaleX(-scaleX());
        burst->setScaleY(scaleY());
        const Point placed = toParent(target.x, target.y);
        burst->setPosition(placed.x, placed.y);
        const bool last = i + 1 == weaponIDs.size();
        ExplosionDisplay* burstPtr = burst.get();
        // The callback holds a plain pointer, since a shared one stored in the burst itself would
        // keep it alive for good. The finished notice waits for the burst of the last shot in the
        // list, not for its flight.
        burst->setOnComplete([this, burstPtr, last] {
            _juggler.remove(burstPtr);
            burstPtr->removeFromParent();
            burstPtr->dispose();
            if (last) {
                dispatchSimple(RECEIVE_SALVO_FINISHED_EVENT);
            }
        });
        start += _random->nextNumberInRange(SALVO_DELAY_MIN, SALVO_DELAY_MAX);
        auto tween = std::make_shared<Tween>(flight->image.get(), shotDuration(weaponIDs[i], distance));
        tween->setDelay(start);
        tween->onStart([this, flight, target, distance, direction] {
            // The aim is worked out at launch, and the start point lies `distance` away from it at
            // the same height.
            flight->to = toParent(target.x, target.y);
            flight->from = Point(flight->to.x + direction * distance, flight->to.y);
            flight->image->setPosition(flight->from.x, flight->from.y);
            flight->image->setVisible(true);
        });
        double phase = 0;
        tween->animate([phase]() mutable { return phase; },
                       [flight](double r) {
                           flight->image->setPosition(flight->from.x + (flight->to.x - flight->from.x) * r,
                                                      flight->from.y + (flight->to.y - flight->from.y) * r);
                       },
                       1);
        tween->onComplete([this, flight, burst, hitSound, audioManager] {
            flight->image->removeFromParent();
            flight->image->dispose();
            // The ship may have left its display during the flight. The burst still joins the
            // juggler, so that its completion and the finished notice follow.
            if (parent()) {
                parent()->addChildAt(burst, parent()->getChildIndex(this) + 1);
            }
            _juggler.add(burst);
            if (hitSound && audioManager) {
                audioManager->playEffect(hitSound);
            }
        });
        _juggler.add(tween);
    }
}

// Starts the departure, one blast at once and a chain of further ones. The sound must be stored
// first, because spawnBlast reads it.
void BattleShipDisplay::destruct(double distance, bool removeFromParent, engine::audio::SoundPtr explosionSound,
                                 engine::audio::SoundManager* audioManager) {
    _blastSound = std::move(explosionSound);
    _blastAudio = audioManager;
    leave(distance, DESTRUCTION_SPEED, removeFromParent, DESTRUCTION_FINISHED_EVENT);
    spawnBlast();
    scheduleBlast();
}

void BattleShipDisplay::retreat(double distance, bool removeFromParent) {
    leave(distance, RETREAT_SPEED, removeFromParent, RETREAT_FINISHED_EVENT);
}

// Replaces the horizontal drift with a slowly starting run backwards, away from the firing side;
// the vertical drift goes on. It begins at the current offset, so the ship does not jump. From 4
// with a distance of 100, a mirrored ship is at 4 − 100 × 0.25 = −21 at half time.
void BattleShipDisplay::leave(double distance, double speed, bool removeFromParent, const char* finishedEvent) {
    const double from = _offsetX;
    const double delta = mirrored() ? -distance : distance;
    _horizontal.phase = 0;
    _horizontal.tween = std::make_shared<Tween>(this, distance / speed);
    OffsetMove& move = _horizontal;
    move.tween->animate([&move] { return move.phase; },
                        [this, &move, from, delta](double phase) {
                            move.phase = phase;
                            _offsetX = from + delta * quadIn(phase);
                        },
                        1);
    move.tween->onComplete([this, removeFromParent, finishedEvent] {
        // Both flags are set before the notice, so listeners already see a ship that has left.
        // Removal comes after it, while the parent is tested again because a listener may have
        // removed the ship.
        _leaveEnded = true;
        _active = false;
        dispatchSimple(finishedEvent);
        if (removeFromParent && parent()) {
            this->removeFromParent();
            dispose();
        }
    });
    // A ship in a fleet group fades out its small readout as it goes. The callbacks hold it
    // weakly, so the fade does not keep a dropped readout alive.
    if (auto* group = groups::BattleFleetDisplay::enclosing(*this)) {
        if (auto hit = group->getShipHit(*this)) {
            auto fade = std::make_shared<Tween>(hit.get(), HIT_FADE_DURATION, Tween::Easing::EaseIn);
            std::weak_ptr<hits::BattleShipHitDisplay> weak = hit;
            fade->animate([weak] { auto h = weak.lock(); return h ? h->alpha() : 0.0; },
                          [weak](double a) {
                              if (auto h = weak.lock()) {
                                  h->setAlpha(a);
                              }
                          },
                          0);
            _juggler.add(fade);
        }
    }
}

// Picks any damage point, used or free. The blast is no child of the ship: it is kept in
// _explosions, which render draws in the ship's coordinates, so it moves along with the ship.
void BattleShipDisplay::spawnBlast() {
    const Point& point = _damagePoints[_random->nextUnsignedInteger() % DAMAGE_SLOT_COUNT];
    const double scale = _random->nextNumberInRange(EXPLOSION_SCALE_MIN, EXPLOSION_SCALE_MAX);
    // Copied so that the blast's callback does not depend on the ship.
    engine::audio::SoundPtr sound = _blastSound;
    engine::audio::SoundManager* audio = _blastAudio;
    auto blast = std::make_shared<ExplosionDisplay>(ExplosionDisplay::DESTRUCTION_ID, *_assets, [sound, audio] {
        if (sound && audio) {
            audio->playEffect(sound);
        }
    });
    blast->setTouchable(false);
    blast->setPosition(point.x, point.y);
    blast->setScale(scale);
    ExplosionDisplay* raw = blast.get();
    blast->setOnComplete([this, raw] {
        _juggler.remove(raw);
        for (auto it = _explosions.begin(); it != _explosions.end(); ++it) {
            if (it->get() == raw) {
                _explosions.erase(it);
                break;
            }
        }
    });
    _explosions.push_back(blast);
    _juggler.add(blast);
}

// A tween that animates nothing serves as a timer. When it ends it sets off a blast and schedules
// the next with a new random delay, until the departure has ended.
void BattleShipDisplay::scheduleBlast() {
    auto timer = std::make_shared<Tween>(this, _random->nextNumberInRange(EXPLOSION_DELAY_MIN, EXPLOSION_DELAY_MAX));
    timer->onComplete([this] {
        if (_leaveEnded) {
            return;
        }
        spawnBlast();
        scheduleBlast();
    });
    _juggler.add(timer);
}

void BattleShipDisplay::advanceTime(double seconds) {
    // A step may end the ship's part in its group, which lets go of it.
    auto keep = self();
    SkeletonDisplay::advanceTime(seconds);
    // The local copy keeps the tween alive through its own step, since a callback may start a
    // departure that replaces the member.
    if (auto tween = _horizontal.tween; tween && !tween->isComplete()) {
        tween->advanceTime(seconds);
    }
    if (auto tween = _vertical.tween; tween && !tween->isComplete()) {
        tween->advanceTime(seconds);
    }
    // Runs after the pose and the drift have moved on, so shots that start in this step leave from
    // the current cannon position.
    _juggler.advanceTime(seconds);
}

void BattleShipDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    const double ox = offsetX();
    const double oy = offsetY();
    // A scale of 0 would divide by zero below, and such a ship has no area to show anyway.
    const bool shifted = (ox != 0 || oy != 0) && scaleX() != 0 && scaleY() != 0;
    if (shifted) {
        state.pushMatrix();
        // The offset is in the parent's units but is applied inside the ship's scale, so it is
        // divided by it: 6 at scaleX −0.5 becomes −12, which the scale turns back into 6.
        state.prependMatrix(runtime::geom::Matrix(1, 0, 0, 1, ox / scaleX(), oy / scaleY()));
    }
    SkeletonDisplay::render(state, parentAlpha);
    const double alpha = parentAlpha * this->alpha();
    const engine::render::BlendMode before = state.blendMode();
    // Drawn after the skeleton, so blasts lie over the hull, and within the shift, so they follow
    // the drift.
    for (const ExplosionDisplayPtr& blast : _explosions) {
        state.pushMatrix();
        state.prependMatrix(blast->transformationMatrix());
        state.setBlendMode(blast->blendMode());
        blast->render(state, alpha);
        state.popMatrix();
        state.setBlendMode(before);
    }
    if (shifted) {
        state.popMatrix();
    }
}

void BattleShipDisplay::dispose() {
    // Drops the running tweens first, because their callbacks refer to this ship.
    _juggler.purge();
    _explosions.clear();
    SkeletonDisplay::dispose();
}

}  // namespace tavimore::display::game::battle::ships
