#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/reputation/ReputationPattern.h"
#include "tavimore/model/reputation/ReputationTileAbstract.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace tavimore::model::reputation {

// A player's row of reputation slots: one entry per mask of the shared
// pattern, each a tile or empty (null). A slot accepts a tile kind when its
// mask and the kind's mask share a bit, and fits the kind exactly when the
// masks are equal.
//
// Slot scans need the pattern: on a track without one (disposed, or never
// read) they fail with a type error. A null kind is a type error.
class ReputationTrack : public orvik::record::Record<ReputationTrack,
                                                     runtime::Object,
                                                     orvik::object::Cloneable,
                                                     orvik::object::Serializable,
                                                     orvik::object::Equalable> {
    ORVIK_CLASS(ReputationTrack)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: patterns equal in value and the slots equal entry by entry.
    static const orvik::record::FieldTable<ReputationTrack>& fields();

    // With a pattern, one empty slot per mask; without one (the stream
    // reader's case) no slot until the track is read.
    explicit ReputationTrack(ReputationPatternPtr reputationPattern = nullptr);

    // Drops the pattern.
    void dispose() { _reputationPattern.reset(); }

    // The pattern's live mask list (not the pattern object).
    const orvik::collection::ArrayListPtr& reputationPattern() const;
    // The live slot list.
    const orvik::collection::TypedListPtr<ReputationTileAbstract>& reputationTrack() const noexcept {
        return _reputationTrack;
    }

    // A null tile empties the slot; a tile is put into the slot when the
    // slot accepts its kind (a ReputationTile is of kind Reputation, an
    // AmbassadorTile of kind Ambassador), replacing what the slot held.
    // Callers read a displaced tile from the slot first. Nothing changes for
    // an index outside the track, a slot that does not accept the tile, or a
    // tile of neither kind. True when the slot now holds what was given.
    bool setReputationTile(const ReputationTileAbstractPtr& tile, int32_t index);

    // Some empty slot accepts the kind.
    bool isFreePlaceForReputationType(const ReputationTypePtr& reputationType) const;
    // The first empty slot that fits the kind exactly, else the first empty
    // slot that accepts it, else -1.
    int32_t optimalFreeIndexForReputationType(const ReputationTypePtr& reputationType) const;
    // optimalIndexToReplaceForReputationTypeAndValue with the largest 32-bit value.
    int32_t optimalIndexToReplaceForReputationType(const ReputationTypePtr& reputationType) const;
    // The optimal free slot; else among the accepting slots holding a
    // ReputationTile worth less than value, the first with the fewest
    // points; else -1. Ambassador tiles are never replaced.
    int32_t optimalIndexToReplaceForReputationTypeAndValue(const ReputationTypePtr& reputationType,
                                                           int32_t value) const;
    // Some slot holds an ambassador of that colour.
    bool doesExistAmbassadorFromPlayerColor(const std::shared_ptr<PlayerColor>& playerColor) const;
    // Moves each ambassador in a shared slot to the optimal free slot for
    // ambassadors when that slot is ambassador-only.
    void optimizeReputationTilesOnReputationTrack();

    // Shares the pattern; a new slot list holding the same tiles. Never reads
    // the context but records the copy there when one is given.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context) const override;

private:
    uint32_t slotMask(int32_t index) const;
    bool isEmpty(int32_t index) const;

    ReputationPatternPtr _reputationPattern;
    orvik::collection::TypedListPtr<ReputationTileAbstract> _reputationTrack;
};

using ReputationTrackPtr = std::shared_ptr<ReputationTrack>;

}  // namespace tavimore::model::reputation
