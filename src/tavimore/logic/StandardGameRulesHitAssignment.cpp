// The rules of automatic hit assignment.
#include "tavimore/logic/StandardGameRules.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/object/ObjectUtil.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/comparator/FleetUnitByDamagesComparator.h"
#include "tavimore/logic/comparator/FleetUnitBySizeComparator.h"
#include "tavimore/logic/comparator/HitByValueComparator.h"
#include "tavimore/logic/comparator/HitByWeaponDamagesComparator.h"
#include "tavimore/logic/comparator/OccupiedPlanetBySizeComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::logic {

using model::ModelUtil;
using model::board::sector::Planet;
using model::combat::FleetUnit;
using orvik::collection::CollectionUtil;
using orvik::collection::TypedMap;

namespace {

// A hit whose weapon is not a WeaponShipPartAbility counts for 0 damages, so it can be assigned to
// a target without moving that target's total.
int32_t weaponDamagesOf(const GameRulesNode::Hit& hit) {
    const auto* weapon =
        runtime::objectCast<const model::ship::shippartability::WeaponShipPartAbility>(hit.weapon().get());
    return weapon ? weapon->damages() : 0;
}

// The design depends on both the ship type and the owner's color. Color, type and design each go
// through RulesSupport::present, so callers read the result without a check of their own.
GameRulesNode::Ptr<GameRulesNode::Ship> designOf(const FleetUnit& unit, const GameRulesNode::GameModel& model) {
    auto owner = unit.ownerColor();
    RulesSupport::present(owner);
    auto design = model.shipDesignForTypeAndPlayerColor(RulesSupport::present(unit.shipType()), owner);
    RulesSupport::present(design);
    return design;
}

// Whether each die of a salvo hits a design, asked of the rules once per die
// and design: a salvo meets only the few designs of one fleet, and the
// passes ask again and again.
class HitTable {
public:
    // The design is a bare pointer compared by identity. It stays valid because the WorkUnits hold
    // their design pointers until the room is cleared, even after a unit is marked dead.
    struct Entry {
        int32_t hitIndex;
        const GameRulesNode::Ship* design;
        bool hits;
    };

    // The table keeps references only, so rules, hits, model and entries must outlive it. The
    // entries must start out empty: hit index 3 of another salvo is another die, and an old answer
    // would be taken for it.
    HitTable(GameRulesNode& rules, const model::combat::HitList& hits,
             const GameRulesNode::Ptr<GameRulesNode::GameModel>& gameModel, std::vector<Entry>& entries)
        : _rules(rules), _hits(hits), _gameModel(gameModel), _entries(entries) {}

    bool hits(int32_t hitIndex, const GameRulesNode::Ptr<GameRulesNode::Ship>& design) {
        for (const Entry& entry : _entries) {
            if (entry.hitIndex == hitIndex && entry.design == design.get()) return entry.hits;
        }
        // Misses are stored as well as hits, so a pair already asked about does not reach isHit
        // again through this table.
        bool hits = _rules.isHit(_hits.hitForIndex(hitIndex), design, _gameModel);
        _entries.push_back({hitIndex, design.get(), hits});
        return hits;
    }

private:
    GameRulesNode& _rules;
    const model::combat::HitList& _hits;
    const GameRulesNode::Ptr<GameRulesNode::GameModel>& _gameModel;
    std::vector<Entry>& _entries;
};

// One unit of the working copy of the fleet shot at: what the assignment
// reads of it, and its design and hull once they are looked up.
struct WorkUnit {
    int32_t id;
    int32_t damages;
    // Stays 0 until WorkFleet::resolveDesign has run, so nothing may compare or destroy by hull
    // before then.
    int32_t hull;
    int32_t size;
    const model::ship::ShipType* type;
    GameRulesNode::Ptr<GameRulesNode::Ship> design;
    // A destroyed unit is only marked, not erased, so WorkUnit pointers held in the sorted lists
    // keep pointing at the right elements.
    bool alive = true;
};

// The place of each ship type in the size order, smallest first (-1 for any other).
int32_t sizeOf(const model::ship::ShipType* type) {
    using model::ship::ShipType;
    // Types are matched by pointer, so the Interceptor gets 0 and the Dreadnought 3. A type
    // outside this list gets -1 and therefore comes after these four in bySize.
    const ShipType* order[] = {ShipType::Interceptor().get(), ShipType::Starbase().get(), ShipType::Cruiser().get(),
                               ShipType::Dreadnought().get()};
    for (int32_t i = 0; i < 4; ++i) {
        if (order[i] == type) return i;
    }
    return -1;
}

// Damages are widened to 64 bits before the minus sign, since negating the smallest int32_t would
// overflow. A result of 0 still means a living unit: hull 2 with 2 damages has 0 left and falls
// only at 3.
int32_t hullLeftOf(const WorkUnit& unit) {
    return ModelUtil::addInt(unit.hull, -int64_t(unit.damages));
}

// Orders the unit nearest to destruction first. It compares instead of subtracting, so values far
// apart cannot overflow into the wrong sign.
int32_t byHullLeft(const WorkUnit& a, const WorkUnit& b) {
    int32_t first = hullLeftOf(a);
    int32_t second = hullLeftOf(b);
    if (first < second) return -1;
    return first > second ? 1 : 0;
}

// Bigger ships come first, and equal sizes fall back to the least hull left. A cruiser (2)
// precedes an interceptor (0), and of two cruisers with 2 and 0 hull left the one with 0 goes
// first. The fallback needs resolved hulls.
int32_t bySize(const WorkUnit& a, const WorkUnit& b) {
    if (a.size > b.size) return -1;
    if (a.size < b.size) return 1;
    return byHullLeft(a, b);
}

// The short sort of the assignment's few units and dice: the insertion
// pass by which the project's sort orders a run of up to eight elements
// (stable, an element moving left only past elements that compare strictly
// after it), done in place; longer lists go to the project's sort itself.
template <class T, class Compare>
void sortFew(std::vector<T>& items, Compare compare) {
    // Eight elements still take the pass below; nine go to CollectionUtil::sortVector.
    constexpr size_t kRun = 8;
    if (items.size() > kRun) {
        CollectionUtil::sortVector(items, compare);
        return;
    }
    for (size_t i = 1; i < items.size(); ++i) {
        T x = std::move(items[i]);
        size_t j = i;
        // Only a strictly positive result moves an element, which is what keeps ties in their
        // given order. With 5, 3a, 3b the 3a passes 5, then 3b passes 5 and stops at 3a, giving
        // 3a, 3b, 5.
        while (j > 0 && compare(items[j - 1], x) > 0) {
            items[j] = std::move(items[j - 1]);
            --j;
        }
        items[j] = std::move(x);
    }
}

// Points into the source fleet without owning the unit. The constructor of WorkFleet is the one
// place that reads it.
struct FleetSource {
    const FleetUnit* unit;
    int32_t id;
};

// The room of one assignment, kept per thread and lent to one call at a
// time: the battle assigns hundreds of salvos per estimate, each over a few
// tiny lists.
struct AssignmentRoom {
    // Hit indexes not yet given to a unit; both passes take from it.
    std::vector<int32_t> dice;
    // The dice counted so far against the unit the kill pass is looking at.
    std::vector<int32_t> setAside;
    // Bucket number for each position in inserted, filled only for fleets small enough to skip the
    // real map.
    std::vector<int32_t> buckets;
    // Positions in inserted, listed in the order the working copy must have.
    std::vector<uint32_t> order;
    std::vector<FleetSource> inserted;
    // Holds the working units themselves. biggestFirst and restOrder point into this vector, so it
    // must not grow once either is filled.
    std::vector<WorkUnit> units;
    std::vector<WorkUnit*> biggestFirst;
    std::vector<WorkUnit*> restOrder;
    std::vector<HitTable::Entry> entries;

    // Empties the lists but leaves the vectors their capacity, which is the gain of reusing a
    // room. It also drops the design pointers held by the units.
    void clear() noexcept {
        dice.clear();
        setAside.clear();
        buckets.clear();
        order.clear();
        inserted.clear();
        units.clear();
        biggestFirst.clear();
        restOrder.clear();
        entries.clear();
    }
};

// Takes a room out of the thread's pool for as long as the lease lives. If a call on the same
// thread starts another assignment meanwhile, that one finds the first room gone from the pool and
// gets a different one.
class RoomLease {
public:
    RoomLease() {
        auto& pool = rooms();
        if (pool.empty()) {
            _room = std::make_unique<AssignmentRoom>();
        } else {
            _room = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~RoomLease() {
        // Clearing on return means that rooms in the pool are empty, so a new lease can fill its
        // lists without clearing them first. It also runs when an exception ends the assignment.
        _room->clear();
        try {
            rooms().push_back(std::move(_room));
        } catch (...) {
            // Not kept: the room frees itself.
        }
    }
    RoomLease(const RoomLease&) = delete;
    RoomLease& operator=(const RoomLease&) = delete;
    AssignmentRoom& room() noexcept { return *_room; }

private:
    static std::vector<std::unique_ptr<AssignmentRoom>>& rooms() {
        // One pool per thread, so no lock is needed. A lease has to end on the thread that began
        // it, or the room would move to another thread's pool.
        thread_local std::vector<std::unique_ptr<AssignmentRoom>> pool;
        return pool;
    }
    std::unique_ptr<AssignmentRoom> _room;
};

// The working copy of a fleet: its units in the order a new fleet copied
// from it would walk them. Such a copy puts the units, in the source's
// order, into a new unit map, whose walk goes bucket by bucket, each chain
// from its newest entry; while the map cannot have grown, that order follows
// from the buckets alone, and a bigger copy asks a map made the same way.
class WorkFleet {
public:
    // Reads what it needs from the fleet and writes only to the room. The order built here matters
    // beyond the copy: the later sorts are stable, so it decides between units that compare equal.
    WorkFleet(const model::combat::Fleet& fleet, const GameRulesNode::GameModel& model, AssignmentRoom& room)
        : _model(model), _owner(fleet.ownerColor()), _units(room.units) {
        std::vector<FleetSource>& inserted = room.inserted;
        fleet.forEachFleetUnit([&](const FleetUnit& unit) {
            // A second unit under one id takes the first one's place, as in a map.
            auto same = std::find_if(inserted.begin(), inserted.end(),
                                     [&](const FleetSource& s) { return s.id == unit.ID(); });
            if (same != inserted.end()) {
                // Only the unit is replaced, not its place. Ids 4, 7, 4 leave two entries, 4 then
                // 7, with the entry for 4 pointing at the last unit seen.
                same->unit = &unit;
            } else {
                inserted.push_back({&unit, unit.ID()});
            }
        });
        std::vector<uint32_t>& order = room.order;
        copyOrder(inserted.size(), [&](size_t i) { return inserted[i].id; }, order, room.buckets);
        _units.reserve(order.size());
        for (uint32_t i : order) {
            const FleetUnit& unit = *inserted[i].unit;
            // Hull and design are left at 0 and null here; resolveDesign fills them when they are
            // first needed.
            _units.push_back({unit.ID(), unit.damages(), 0, sizeOf(unit.shipType().get()), unit.shipType().get(), nullptr, true});
        }
    }

    // The unit's design and hull, looked up once per ship type.
    void resolveDesign(WorkUnit& unit) {
        if (unit.design) return;
        // Checked only when a design is really wanted, so an empty fleet does not need an owner
        // color.
        RulesSupport::present(_owner);
        // The unit itself cannot match, because its own design is still null. With three
        // interceptors, the first asks the model and the other two copy its design and hull.
        for (const WorkUnit& other : _units) {
            if (other.design && other.type == unit.type) {
                unit.design = other.design;
                unit.hull = other.hull;
                return;
            }
        }
        if (!unit.type) RulesSupport::throwNullReference();
        auto design = _model.shipDesignForTypeAndPlayerColor(*unit.type, _owner);
        RulesSupport::present(design);
        // The hull must be read before the next line moves the design pointer away.
        unit.hull = design->hull();
        unit.design = std::move(design);
    }

    // Has to run before sorting by size or hull left and before asking the HitTable, since both
    // read what it fills in.
    void resolveDesigns() {
        for (WorkUnit& unit : _units) resolveDesign(unit);
    }

    // Dead units are passed over, so a further die aimed at a destroyed unit gets null, just as
    // for an unknown id.
    WorkUnit* unit(int32_t id) {
        for (WorkUnit& unit : _units) {
            if (unit.alive && unit.id == id) return &unit;
        }
        return nullptr;
    }

    // Into alive: the units still in the copy, in its order, sorted stably by compare.
    template <class Compare>
    void sortedAlive(Compare compare, std::vector<WorkUnit*>& alive) {
        // Pointers into the unit vector are collected afresh, so units marked dead since the last
        // call drop out of the list.
        alive.clear();
        for (WorkUnit& unit : _units) {
            if (unit.alive) alive.push_back(&unit);
        }
        sortFew(alive, [&](const WorkUnit* a, const WorkUnit* b) { return compare(*a, *b); });
    }

private:
    template <class IdAt>
    static void copyOrder(size_t n, IdAt idAt, std::vector<uint32_t>& order, std::vector<int32_t>& buckets) {
        using orvik::collection::HashMap;
        order.reserve(n);
        const auto threshold = static_cast<size_t>(HashMap::DEFAULT_INITIAL_CAPACITY * HashMap::DEFAULT_LOAD_FACTOR);
        // Up to this count the map keeps its first capacity, so bucket numbers worked out for that
        // capacity are the final ones.
        if (n <= threshold) {
            buckets.resize(n);
            for (size_t i = 0; i < n; ++i) {
                buckets[i] = HashMap::indexFor(HashMap::hash(orvik::object::ObjectUtil::hashCode(runtime::Value(idAt(i)))),
                                               HashMap::DEFAULT_INITIAL_CAPACITY);
            }
            // Starting from the newest position and then sorting stably by bucket leaves each
            // chain newest first. Positions 0, 1, 2 in buckets 5, 2, 5 start as 2, 1, 0 and end as
            // 1, 2, 0. The sort has to be stable for this, also beyond eight units.
            for (size_t i = n; i-- > 0;) order.push_back(static_cast<uint32_t>(i));
            sortFew(order, [&](uint32_t a, uint32_t b) { return buckets[a] - buckets[b]; });
            return;
        }
        auto map = TypedMap<int32_t, int32_t>::create();
        // Ids go in by the same sequence as the units would, with their position as the value, so
        // walking the map yields the order directly.
        for (size_t i = 0; i < n; ++i) map->set(idAt(i), static_cast<int32_t>(i));
        map->forEach([&](const int32_t&, const int32_t& i) { order.push_back(static_cast<uint32_t>(i)); });
    }

    const GameRulesNode::GameModel& _model;
    const GameRulesNode::Ptr<model::PlayerColor>& _owner;
    std::vector<WorkUnit>& _units;
};

// Removes the first match only and ignores a die that is not in the list, so earlier assignments
// may name dice the caller did not pass in.
void eraseDie(std::vector<int32_t>& dice, int32_t hitIndex) {
    auto at = std::find(dice.begin(), dice.end(), hitIndex);
    if (at != dice.end()) dice.erase(at);
}

}  // namespace

// Returns a map from hit index to unit id. Earlier assignments are played out on a working copy,
// then a kill pass spends dice where they destroy a unit, then a rest pass hands out what is left.
// A die that can hit no remaining unit gets no entry, unless it was assigned earlier.
auto StandardGameRules::autoAssignHitsWithHitIndexes(const ArrayList& hitIndexes, const Ptr<Fleet>& fleetTarget,
                                                     const HitAssignmentPtr& lastAssignedHits, bool isAncientsMethod,
                                                     const Ptr<GameModel>& gameModel) -> HitAssignmentPtr {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& hits = RulesSupport::present(model.hits());
    const Fleet& fleet = RulesSupport::present(fleetTarget);
    auto result = TypedMap<int32_t, int32_t>::create();

    RoomLease lease;
    AssignmentRoom& room = lease.room();
    std::vector<int32_t>& dice = room.dice;
    dice.reserve(static_cast<size_t>(hitIndexes.size()));
    for (int32_t i = 0; i < hitIndexes.size(); ++i) dice.push_back(ModelUtil::intAt(hitIndexes, i));
    bool hasEarlier = lastAssignedHits && !lastAssignedHits->isEmpty();
    if (hasEarlier) {
        // Dice the caller has already placed must leave the list, or the passes would spend them a
        // second time.
        lastAssignedHits->forEach([&](const int32_t& hitIndex, const int32_t&) { eraseDie(dice, hitIndex); });
    }
    // The copy of the fleet shot at: nothing here changes the real one.
    WorkFleet copy(fleet, model, room);
    if (hasEarlier) {
        // The earlier dice land first, in the map's order.
        lastAssignedHits->forEach([&](const int32_t& hitIndex, const int32_t& unitID) {
            WorkUnit* unit = copy.unit(unitID);
            // The die does no damage here, yet it keeps its place in the result, because the
            // earlier assignments are copied in at the end.
            if (!unit) return;
            copy.resolveDesign(*unit);
            const auto& hit = hits.hitForIndex(hitIndex);
            if (isHit(hit, unit->design, gameModel)) {
                unit->damages = ModelUtil::addInt(unit->damages, weaponDamagesOf(*hit));
            }
            // The comparison is strict: with hull 1 a unit survives 1 damage and is gone at 2.
            // Marking it here keeps the remaining dice from being spent on it.
            if (unit->damages > unit->hull) unit->alive = false;
        });
    }
    bool anyDice = !dice.empty();
    {
        // The ascending order is what makes the kill pass use up low values first and save the
        // high ones, which may hit designs the low ones miss.
        const std::vector<int32_t> sorted = sortAscendingHitIndexes(dice, gameModel);
        dice.assign(sorted.begin(), sorted.end());
    }
    // Must come before sortedAlive, because bySize breaks ties by hull left and an unresolved hull
    // would read as 0.
    copy.resolveDesigns();

    HitTable table(*this, hits, gameModel, room.entries);
    std::vector<WorkUnit*>& biggestFirst = room.biggestFirst;
    copy.sortedAlive(bySize, biggestFirst);

    // Kill pass: the lowest dice that together destroy a unit, biggest unit first.
    std::vector<int32_t>& setAside = room.setAside;
    // The header has no increment because the body either steps on or takes the iterator that
    // erase returns.
    for (auto target = biggestFirst.begin(); target != biggestFirst.end() && !dice.empty();) {
        WorkUnit& unit = **target;
        setAside.clear();
        // The sum is tried out in a local, so a failed attempt leaves the unit's damages as they
        // were. With hull 2, 1 damage and dice of 1 each, the sum goes 2, then 3, and the second
        // die destroys the unit.
        int32_t running = unit.damages;
        bool destroyed = false;
        for (int32_t hitIndex : dice) {
            if (!table.hits(hitIndex, unit.design)) continue;
            setAside.push_back(hitIndex);
            running = ModelUtil::addInt(running, weaponDamagesOf(*hits.hitForIndex(hitIndex)));
            if (running > unit.hull) {
                destroyed = true;
                break;
            }
        }
        // The dice set aside were never taken from the list, so they are all still there for the
        // next unit. This one stays in biggestFirst for the rest pass.
        if (!destroyed) {
            ++target;
            continue;
        }
        // Erasing waits until the loop over dice is over, since erasing inside it would invalidate
        // its iterators. setAside is a separate list for the same reason.
        for (int32_t hitIndex : setAside) {
            result->set(hitIndex, unit.id);
            eraseDie(dice, hitIndex);
        }
        // The mark keeps the unit out of restOrder, and the erase keeps it out of biggestFirst, so
        // neither variant of the rest pass sees it.
        unit.alive = false;
        target = biggestFirst.erase(target);
    }

    // Rest pass: each unit in turn takes every die left that can hit it.
    if (anyDice) {
        // With isAncientsMethod the survivors keep the biggest-first order; otherwise the unit
        // with the least hull left comes first. The order matters a lot, because the first unit
        // takes each die that can hit it and the next ones get only dice that miss those before
        // them.
        std::vector<WorkUnit*>& restOrder = isAncientsMethod ? biggestFirst : room.restOrder;
        if (!isAncientsMethod) copy.sortedAlive(byHullLeft, restOrder);
        for (const WorkUnit* unit : restOrder) {
            for (auto die = dice.begin(); die != dice.end();) {
                if (table.hits(*die, unit->design)) {
                    result->set(*die, unit->id);
                    die = dice.erase(die);
                } else {
                    ++die;
                }
            }
        }
    }

    // Written last so that the caller's earlier choices win over anything set above.
    if (hasEarlier) {
        lastAssignedHits->forEach([&](const int32_t& hitIndex, const int32_t& unitID) { result->set(hitIndex, unitID); });
    }
    return result;
}

// Returns a map from hit index to the planet's position in the sector's list. Unlike fleet
// assignment there is a single pass: the dice with the highest damages go first, each to the first
// planet in size order that still has places left.
auto StandardGameRules::autoAssignPlanetHitsWithHitIndexes(const ArrayList& hitIndexes, int32_t hexIndex,
                                                           const HitAssignmentPtr& lastAssignedHits,
                                                           const Ptr<GameModel>& gameModel) -> HitAssignmentPtr {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& hits = RulesSupport::present(model.hits());
    auto hexModel = RulesSupport::present(model.boardModel()).hexModelForIndex(hexIndex);
    const Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    const auto& planets = RulesSupport::present(sector.planets());
    auto result = TypedMap<int32_t, int32_t>::create();

    std::vector<int32_t> dice;
    dice.reserve(static_cast<size_t>(hitIndexes.size()));
    for (int32_t i = 0; i < hitIndexes.size(); ++i) dice.push_back(ModelUtil::intAt(hitIndexes, i));
    dice = sortHitIndexesByDamagesDescending(dice, gameModel);

    // The planet order, as positions in the sector's planet list.
    std::vector<Ptr<Planet>> inSector;
    for (int32_t i = 0; i < planets.size(); ++i) inSector.push_back(ModelUtil::elementAt<Planet>(planets, i));
    std::vector<int32_t> planetOrder;
    for (const auto& planet : sortOccupiedPlanetsFromBiggerToSmaller(inSector, gameModel)) {
        for (size_t i = 0; i < inSector.size(); ++i) {
            // The sort returns planets, while the map needs positions, so each planet is found
            // again by pointer in the unsorted list.
            if (inSector[i] == planet) {
                planetOrder.push_back(static_cast<int32_t>(i));
                break;
            }
        }
    }
    // Already reduced by the earlier dice, and null when no planet has a place left, in which case
    // the loop adds nothing.
    auto placesLeft = remainedPlacesByPlanetIndexes(hexModel, lastAssignedHits, gameModel);

    for (int32_t hitIndex : dice) {
        if (lastAssignedHits && lastAssignedHits->has(hitIndex)) continue;
        const auto& hit = hits.hitForIndex(hitIndex);
        if (!placesLeft || !isPlanetHit(hit, gameModel)) continue;
        // planetOrder also holds planets without occupied places or used up by earlier dice. They
        // have no entry in placesLeft and are passed over here.
        auto target = std::find_if(planetOrder.begin(), planetOrder.end(),
                                   [&](int32_t planetIndex) { return placesLeft->has(planetIndex); });
        if (target == planetOrder.end()) continue;
        int32_t planetIndex = *target;
        // Damages beyond the last place are not carried to another planet: 3 places against 4
        // damages gives -1 and the planet is simply done. With 1 damage, 2 places stay for the
        // next die.
        int32_t left = ModelUtil::addInt(placesLeft->valueFor(planetIndex), -int64_t(weaponDamagesOf(*hit)));
        if (left <= 0) {
            planetOrder.erase(target);
            placesLeft->removeKey(runtime::Value(planetIndex));
        } else {
            placesLeft->set(planetIndex, left);
        }
        result->set(hitIndex, planetIndex);
    }

    if (lastAssignedHits) {
        lastAssignedHits->forEach(
            [&](const int32_t& hitIndex, const int32_t& planetIndex) { result->set(hitIndex, planetIndex); });
    }
    return result;
}

// Resolves the hex on the model's board and leaves the selection to
// battlePlanetsByIndexesWithHexModel.
auto StandardGameRules::battlePlanetsByIndexes(int32_t hexIndex, const Ptr<Sector>&, const Ptr<GameModel>& gameModel)
    -> PlanetsByIndexPtr {
    return battlePlanetsByIndexesWithHexModel(
        RulesSupport::present(RulesSupport::present(gameModel).boardModel()).hexModelForIndex(hexIndex));
}

// Keys are positions in the sector's list, the same numbering the planet assignment uses, so they
// can have gaps: occupied planets at 0 and 2 give keys 0 and 2. With none occupied the map is
// empty, not null.
auto StandardGameRules::battlePlanetsByIndexesWithHexModel(const Ptr<HexModel>& hexModel) -> PlanetsByIndexPtr {
    const auto& planets = RulesSupport::present(RulesSupport::present(RulesSupport::present(hexModel).sector()).planets());
    auto result = TypedMap<int32_t, Ptr<Planet>>::create();
    for (int32_t i = 0; i < planets.size(); ++i) {
        auto planet = ModelUtil::elementAt<Planet>(planets, i);
        if (planet->isAnyPopulationPlaceOccupied()) result->set(i, planet);
    }
    return result;
}

// Unlike the automatic assignment this changes the real fleet, both the damages and the membership
// of its units. The walk is over the assignment map, so removing units from the fleet does not
// disturb it.
void StandardGameRules::assignDamagesToFleet(const Ptr<Fleet>& fleet, const TypedMap<int32_t, int32_t>& assignedHits,
                                             const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& hits = RulesSupport::present(model.hits());
    Fleet& target = RulesSupport::present(fleet);
    assignedHits.forEach([&](const int32_t& hitIndex, const int32_t& unitID) {
        auto unit = target.fleetUnit(unitID);
        // An earlier die in this same walk may have removed the unit; further dice aimed at it are
        // then lost.
        if (!unit) return;
        auto design = designOf(*unit, model);
        const auto& hit = hits.hitForIndex(hitIndex);
        // Asked again here because an assignment may hold dice that miss their unit, such as those
        // copied in unchecked from earlier assignments.
        if (isHit(hit, design, gameModel)) {
            unit->setDamages(ModelUtil::addInt(unit->damages(), weaponDamagesOf(*hit)));
        }
        if (unit->damages() > design->hull()) target.removeFleetUnit(unitID);
    });
}

// Sorts a copy and returns it, so the caller's list keeps its order. Dice that compare equal stay
// in the order given.
std::vector<int32_t> StandardGameRules::sortAscendingHitIndexes(const std::vector<int32_t>& hitIndexes,
                                                                const Ptr<GameModel>& gameModel) {
    comparator::HitByValueComparator byValue(gameModel);
    std::vector<int32_t> sorted = hitIndexes;
    sortFew(sorted, [&](int32_t a, int32_t b) { return byValue.compare(a, b); });
    return sorted;
}

// Only the list made by unitsOf is sorted; the fleet's own order stays as it is.
std::vector<StandardGameRules::Ptr<FleetUnit>> StandardGameRules::sortFromBiggerToSmallerFleetUnits(
    const Ptr<Fleet>& fleet, const Ptr<GameModel>& gameModel) {
    comparator::FleetUnitBySizeComparator bySize(gameModel);
    auto units = unitsOf(RulesSupport::present(fleet));
    CollectionUtil::sortVector(units, [&](const Ptr<FleetUnit>& a, const Ptr<FleetUnit>& b) {
        return bySize.compare(*a, *b);
    });
    return units;
}

std::vector<StandardGameRules::Ptr<FleetUnit>> StandardGameRules::sortFromWeakerToStrongerFleetUnits(
    const Ptr<Fleet>& fleet, const Ptr<GameModel>& gameModel) {
    comparator::FleetUnitByDamagesComparator byDamages(gameModel);
    auto units = unitsOf(RulesSupport::present(fleet));
    CollectionUtil::sortVector(units, [&](const Ptr<FleetUnit>& a, const Ptr<FleetUnit>& b) {
        return byDamages.compare(*a, *b);
    });
    return units;
}

// Returns a sorted copy, which the planet assignment uses to place its strongest dice while the
// biggest planets are still open.
std::vector<int32_t> StandardGameRules::sortHitIndexesByDamagesDescending(const std::vector<int32_t>& hitIndexes,
                                                                          const Ptr<GameModel>& gameModel) {
    comparator::HitByWeaponDamagesComparator byDamages(gameModel);
    std::vector<int32_t> sorted = hitIndexes;
    sortFew(sorted, [&](int32_t a, int32_t b) { return byDamages.compare(a, b); });
    return sorted;
}

// The input is left unsorted on purpose of its caller's lookup: the planet assignment still needs
// the original order to turn planets back into positions.
std::vector<StandardGameRules::Ptr<Planet>> StandardGameRules::sortOccupiedPlanetsFromBiggerToSmaller(
    const std::vector<Ptr<Planet>>& planets, const Ptr<GameModel>&) {
    std::vector<Ptr<Planet>> sorted = planets;
    CollectionUtil::sortVector(sorted, [](const Ptr<Planet>& a, const Ptr<Planet>& b) {
        return comparator::OccupiedPlanetBySizeComparator::compare(RulesSupport::present(a), RulesSupport::present(b));
    });
    return sorted;
}

// Gives, by position in the sector's list, the occupied places that earlier dice have not used up.
// Planets with nothing left have no entry, and with no entry at all the result is null, which
// callers must check.
auto StandardGameRules::remainedPlacesByPlanetIndexes(const Ptr<HexModel>& hexModel,
                                                      const HitAssignmentPtr& lastAssignedHits,
                                                      const Ptr<GameModel>& gameModel) -> HitAssignmentPtr {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& planets = RulesSupport::present(RulesSupport::present(RulesSupport::present(hexModel).sector()).planets());
    HitAssignmentPtr placesLeft;
    for (int32_t i = 0; i < planets.size(); ++i) {
        int32_t occupied = ModelUtil::elementAt<Planet>(planets, i)->occupiedPopulationPlacesCount();
        if (occupied == 0) continue;
        int32_t used = 0;
        // Every die aimed at the planet counts, whether it hits or not.
        for (int32_t hitIndex : allKeysForObject(lastAssignedHits, i)) {
            used = ModelUtil::addInt(used, comparator::HitByWeaponDamagesComparator::weaponDamagesOf(model, hitIndex));
        }
        // Capping used at occupied keeps the difference from going below 0: 3 occupied places with
        // 5 used give 0, and with 1 used give 2.
        int32_t left = occupied - std::min(used, occupied);
        if (left <= 0) continue;
        if (!placesLeft) placesLeft = TypedMap<int32_t, int32_t>::create();
        placesLeft->set(i, left);
    }
    return placesLeft;
}

// Looks a map up backwards: the keys that share one value, in the map's own walk order. A null map
// gives an empty list, so a first assignment without earlier dice needs no special case.
std::vector<int32_t> StandardGameRules::allKeysForObject(const HitAssignmentPtr& map, int32_t value) {
    std::vector<int32_t> keys;
    if (!map) return keys;
    map->forEach([&](const int32_t& key, const int32_t& entry) {
        if (entry == value) keys.push_back(key);
    });
    return keys;
}

std::vector<StandardGameRules::Ptr<FleetUnit>> StandardGameRules::unitsOf(const Fleet& fleet) {
    std::vector<Ptr<FleetUnit>> units;
    for (const runtime::Value& v : *fleet.allFleetUnits()) units.push_back(v.as<FleetUnit>());
    return units;
}

}  // namespace tavimore::logic
