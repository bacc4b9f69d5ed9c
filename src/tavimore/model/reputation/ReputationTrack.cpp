/*
 * Keeps a list of tile slots in step with a pattern's list of masks and answers placement
 * questions by testing mask bits. The search methods change nothing and return a slot index or -1,
 * an index that setReputationTile refuses. setReputationTile derives the kind from the tile's
 * dynamic type and checks it against the slot's mask, while the optimizing pass writes to the list
 * directly after its own mask checks. Masks are read from the pattern each time, so after dispose
 * the tiles remain but slotMask throws.
 */
#include "tavimore/model/reputation/ReputationTrack.h"

#include <limits>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::reputation {

using orvik::collection::ArrayListPtr;
using orvik::collection::TypedList;
using runtime::Value;

ORVIK_DEFINE_CLASS(ReputationTrack, "com.veltrane.model.reputation::ReputationTrack", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

namespace {

uint32_t kindMask(const ReputationTypePtr& reputationType) {
    if (!reputationType) throw runtime::error::TypeError("a reputation slot kind is required, not null");
    return reputationType->mask;
}

// The kind of a tile, or null for a tile of neither kind.
const ReputationTypePtr* kindOf(const ReputationTileAbstract& tile) {
    // The dynamic type decides, so an object of a derived class counts as its base's kind. The
    // accessors return references, so the address taken here is not that of a temporary.
    if (dynamic_cast<const ReputationTile*>(&tile)) return &ReputationType::Reputation();
    if (dynamic_cast<const AmbassadorTile*>(&tile)) return &ReputationType::Ambassador();
    return nullptr;
}

}  // namespace

ReputationTrack::ReputationTrack(ReputationPatternPtr reputationPattern)
    : _reputationPattern(std::move(reputationPattern)) {
    int32_t slots = _reputationPattern ? _reputationPattern->pattern()->size() : 0;
    // The argument is not the list's size: entries come from the loop below. A pattern of 4 masks
    // gives 4 null entries, and no pattern gives an empty list.
    _reputationTrack = TypedList<ReputationTileAbstract>::create(_reputationPattern ? slots : 10);
    for (int32_t i = 0; i < slots; ++i) _reputationTrack->add(ReputationTileAbstractPtr());
}

const ArrayListPtr& ReputationTrack::reputationPattern() const {
    if (!_reputationPattern) throw runtime::error::TypeError("the reputation track has no pattern");
    return _reputationPattern->pattern();
}

uint32_t ReputationTrack::slotMask(int32_t index) const {
    return static_cast<uint32_t>(ModelUtil::intAt(*reputationPattern(), index));
}

bool ReputationTrack::isEmpty(int32_t index) const {
    return !_reputationTrack->at(index);
}

bool ReputationTrack::setReputationTile(const ReputationTileAbstractPtr& tile, int32_t index) {
    // Checked before any list access, so the -1 of a failed search ends here as false.
    if (index < 0 || index >= _reputationTrack->size()) return false;
    // Emptying skips the mask test, so it works for a slot of whatever mask and does not need the
    // pattern.
    if (!tile) {
        _reputationTrack->set(index, ReputationTileAbstractPtr());
        return true;
    }
    const ReputationTypePtr* kind = kindOf(*tile);
    // The null test must come first because the mask is read through kind. A slot of mask 3 takes
    // both kinds (3 & 1 = 1, 3 & 2 = 2); a slot of mask 1 refuses a ReputationTile (1 & 2 = 0).
    if (!kind || (slotMask(index) & (*kind)->mask) == 0) return false;
    _reputationTrack->set(index, tile);
    return true;
}

bool ReputationTrack::isFreePlaceForReputationType(const ReputationTypePtr& reputationType) const {
    uint32_t mask = kindMask(reputationType);
    for (int32_t i = 0; i < _reputationTrack->size(); ++i) {
        if (isEmpty(i) && (slotMask(i) & mask) != 0) return true;
    }
    return false;
}

int32_t ReputationTrack::optimalFreeIndexForReputationType(const ReputationTypePtr& reputationType) const {
    // Read before the loops so that a null kind fails even when there is no slot to scan.
    uint32_t mask = kindMask(reputationType);
    for (int32_t i = 0; i < _reputationTrack->size(); ++i) {
        // The exact pass comes first to keep shared slots open for the other kind. With empty
        // slots of masks 3, 2, 1 and kind Reputation (2), this returns 1 although slot 0 also
        // accepts; once slot 1 is filled, the second pass returns 0.
        if (isEmpty(i) && slotMask(i) == mask) return i;
    }
    for (int32_t i = 0; i < _reputationTrack->size(); ++i) {
        if (isEmpty(i) && (slotMask(i) & mask) != 0) return i;
    }
    return -1;
}

int32_t ReputationTrack::optimalIndexToReplaceForReputationType(const ReputationTypePtr& reputationType) const {
    return optimalIndexToReplaceForReputationTypeAndValue(reputationType, std::numeric_limits<int32_t>::max());
}

int32_t ReputationTrack::optimalIndexToReplaceForReputationTypeAndValue(const ReputationTypePtr& reputationType,
                                                                        int32_t value) const {
    // A free slot is returned whatever value is, so the points limit matters only on a track with
    // no free slot for the kind.
    int32_t free = optimalFreeIndexForReputationType(reputationType);
    if (free >= 0) return free;
    uint32_t mask = kindMask(reputationType);
    // The -1 marks that no candidate was seen yet, so the starting 0 in bestPoints is never
    // compared as a real score. With value 4 and tiles worth 3, 2, 2 in accepting slots 0, 1, 2,
    // the result is 1; with value 2 it is -1, because the limit is strict.
    int32_t best = -1;
    int32_t bestPoints = 0;
    for (int32_t i = 0; i < _reputationTrack->size(); ++i) {
        if ((slotMask(i) & mask) == 0) continue;
        const auto* tile = dynamic_cast<const ReputationTile*>(_reputationTrack->at(i).get());
        // The cast gives null for an ambassador, which is how ambassadors are passed over.
        if (!tile || tile->victoryPoints() >= value) continue;
        // A later slot wins only with strictly fewer points.
        if (best < 0 || tile->victoryPoints() < bestPoints) {
            best = i;
            bestPoints = tile->victoryPoints();
        }
    }
    return best;
}

bool ReputationTrack::doesExistAmbassadorFromPlayerColor(
    const std::shared_ptr<PlayerColor>& playerColor) const {
    for (int32_t i = 0; i < _reputationTrack->size(); ++i) {
        const auto* tile = dynamic_cast<const AmbassadorTile*>(_reputationTrack->at(i).get());
        if (tile && tile->ownerColor() == playerColor) return true;
    }
    return false;
}

// Frees shared slots, which can then take a ReputationTile. With masks 3 and 1, an ambassador in
// slot 0 and slot 1 empty, the ambassador goes to slot 1 and slot 0 becomes empty.
void ReputationTrack::optimizeReputationTilesOnReputationTrack() {
    const uint32_t ambassadorMask = ReputationType::Ambassador()->mask;
    for (int32_t i = 0; i < _reputationTrack->size(); ++i) {
        const auto& tile = _reputationTrack->at(i);
        if (!dynamic_cast<const AmbassadorTile*>(tile.get())) continue;
        uint32_t mask = slotMask(i);
        if ((mask & ambassadorMask) == 0 || mask == ambassadorMask) continue;
        int32_t target = optimalFreeIndexForReputationType(ReputationType::Ambassador());
        // The search may fall back to another shared slot; moving there would only exchange one
        // shared slot for another, so the target's mask is tested again.
        if (target >= 0 && slotMask(target) == ambassadorMask) {
            // Holds the tile through its own pointer while the list is being changed, as tile may
            // refer to the list's entry.
            auto moved = tile;
            _reputationTrack->set(target, moved);
            _reputationTrack->set(i, ReputationTileAbstractPtr());
        }
    }
}

runtime::ObjectPtr ReputationTrack::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<ReputationTrack>();
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->_reputationPattern = _reputationPattern;
    // Replaces the empty list made by the default constructor. As the list is separate, placing or
    // moving a tile in one track leaves the other's slots alone.
    copy->_reputationTrack = ModelUtil::typedCopyOf<ReputationTileAbstract>(_reputationTrack.get());
    return copy;
}

const orvik::record::FieldTable<ReputationTrack>& ReputationTrack::fields() {
    static const orvik::record::FieldTable<ReputationTrack> table =
        orvik::record::FieldTable<ReputationTrack>()
        .object("reputationPattern", &ReputationTrack::_reputationPattern)
        .ownedList("reputationTrack", &ReputationTrack::_reputationTrack);
    return table;
}

}  // namespace tavimore::model::reputation
