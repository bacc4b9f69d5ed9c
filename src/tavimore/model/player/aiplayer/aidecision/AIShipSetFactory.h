#pragma once

#include <memory>
#include <string>

#include "orvik/collection/TypedMap.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSet.h"

namespace tavimore::model::player {
class AIPlayerProfile;
}
namespace tavimore::model::species {
class PlayerSpeciesProfile;
}

namespace tavimore::model::player::aiplayer::aidecision {

// Builds the ship set of a species on its first request and keeps it, by
// species name. Every species and every difficulty gets the same table;
// subclasses may override the builders.
//
// One factory per game root, shared by its computer seats and carried by
// every choose-action decision. The cache is transient: the stored form is
// always an empty map under "shipSets" and reading starts with an empty
// cache, so a factory can be sent to the worker whatever it has built (the
// worker's copy builds its own sets). Used by one thread at a time.
class AIShipSetFactory : public orvik::record::Stored<AIShipSetFactory, runtime::Object, orvik::object::Serializable> {
    ORVIK_CLASS(AIShipSetFactory)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AIShipSetFactory>& fields();

    using Units = AIShipSet::Units;

    AIShipSetFactory();
    ~AIShipSetFactory() override;

    // The cached set of the profile's name, built through
    // aiShipSetForSpeciesProfileCore the first time. The AI profile does not
    // change the result. A null species profile is the runtime's
    // null-reference type error.
    AIShipSetPtr aiShipSetForSpeciesProfile(const std::shared_ptr<species::PlayerSpeciesProfile>& speciesProfile,
                                            const std::shared_ptr<AIPlayerProfile>& aiProfile);

    // The number of species names built so far.
    int32_t cachedShipSetsCount() const;

    // A new common set for every species, Terran variants and all others.
    virtual AIShipSetPtr aiShipSetForSpeciesProfileCore(
        const std::shared_ptr<species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<AIPlayerProfile>& aiProfile);
    // The common set, one new list per purpose from the builders below.
    virtual AIShipSetPtr aiShipSetForTerran();
    // Each gives a new list of new units.
    virtual std::shared_ptr<Units> commonAIShipUnitsAgainstAncients();
    virtual std::shared_ptr<Units> commonAIShipUnitsAgainstGDCS();
    virtual std::shared_ptr<Units> commonAIShipUnitsAgainstEnemyPlayer();
    virtual std::shared_ptr<Units> commonAIShipUnitsForDefence();
    virtual std::shared_ptr<Units> commonAIShipUnitsForProgress();

private:
    orvik::collection::TypedMapPtr<std::string, AIShipSetPtr> _shipSets;
};

using AIShipSetFactoryPtr = std::shared_ptr<AIShipSetFactory>;

}  // namespace tavimore::model::player::aiplayer::aidecision
