#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedMap.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeSchedule.h"

namespace tavimore::model::player {
class AIPlayerProfile;
}
namespace tavimore::model::species {
class PlayerSpeciesProfile;
}

namespace tavimore::model::player::aiplayer::aidecision {

// Builds the upgrade schedule of a species family on its first request and
// keeps it under the family's key: Dazero, Zadur and Vedeviz have their
// own, every other species shares the "Common" one. Every call of a list
// builder gives a new list of new levels, so no two schedules share a list
// (Zadur's starbase list equals the common one but is its own object).
// Subclasses may override the builders. The level tables are in
// AIUpgradeScheduleFactoryLevels.cpp.
//
// One factory per game root, shared by its computer seats and carried by
// every choose-action decision. The cache is transient: the stored form is
// always an empty map under "upgradeSchedules" and reading starts with an
// empty cache, so a factory can be sent to the worker whatever it has
// built. Used by one thread at a time.
class AIUpgradeScheduleFactory : public orvik::record::Stored<AIUpgradeScheduleFactory,
                                                              runtime::Object,
                                                              orvik::object::Serializable> {
    ORVIK_CLASS(AIUpgradeScheduleFactory)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AIUpgradeScheduleFactory>& fields();

    using Levels = AIUpgradeSchedule::Levels;

    // "Common".
    static const std::string& KEY_NAME_FOR_COMMON_SPECIES();

    AIUpgradeScheduleFactory();
    ~AIUpgradeScheduleFactory() override;

    // The schedule cached under keyForSpeciesName(the profile's name), built
    // through aiUpgradeScheduleForSpeciesProfileCore the first time. The AI
    // profile does not change the result. A null species profile is the
    // runtime's null-reference type error.
    AIUpgradeSchedulePtr aiUpgradeScheduleForSpeciesProfile(
        const std::shared_ptr<species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<AIPlayerProfile>& aiProfile);
    // The name itself for "dazero", "zadur" and "vedeviz", else "Common".
    static std::string keyForSpeciesName(const std::string& speciesName);

    // The number of keys built so far.
    int32_t cachedSchedulesCount() const;

    // By the profile's name: a Terran variant gives the common schedule,
    // then Dazero, Zadur and Vedeviz their own, any other name the common one.
    virtual AIUpgradeSchedulePtr aiUpgradeScheduleForSpeciesProfileCore(
        const std::shared_ptr<species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<AIPlayerProfile>& aiProfile);
    // Each fills a new map with its three lists from the list builders.
    virtual AIUpgradeSchedulePtr aiUpgradeScheduleForTerran();
    virtual AIUpgradeSchedulePtr aiUpgradeScheduleForDazero();
    virtual AIUpgradeSchedulePtr aiUpgradeScheduleForZadur();
    virtual AIUpgradeSchedulePtr aiUpgradeScheduleForVedeviz();

    // The eleven level lists, most advanced level first.
    virtual std::shared_ptr<Levels> commonAIUpgradeLevelsForDreadnought();
    virtual std::shared_ptr<Levels> commonAIUpgradeLevelsForCruiser();
    virtual std::shared_ptr<Levels> commonAIUpgradeLevelsForStarbase();
    virtual std::shared_ptr<Levels> dazeroAIUpgradeLevelsForDreadnought();
    virtual std::shared_ptr<Levels> dazeroAIUpgradeLevelsForCruiser();
    virtual std::shared_ptr<Levels> dazeroAIUpgradeLevelsForStarbase();
    virtual std::shared_ptr<Levels> zadurAIUpgradeLevelsForDreadnought();
    virtual std::shared_ptr<Levels> zadurAIUpgradeLevelsForCruiser();
    virtual std::shared_ptr<Levels> vedevizAIUpgradeLevelsForDreadnought();
    virtual std::shared_ptr<Levels> vedevizAIUpgradeLevelsForCruiser();
    virtual std::shared_ptr<Levels> vedevizAIUpgradeLevelsForStarbase();

private:
    static AIUpgradeSchedulePtr schedule(std::shared_ptr<Levels> dreadnought, std::shared_ptr<Levels> cruiser,
                                         std::shared_ptr<Levels> starbase);

    orvik::collection::TypedMapPtr<std::string, AIUpgradeSchedulePtr> _upgradeSchedules;
};

using AIUpgradeScheduleFactoryPtr = std::shared_ptr<AIUpgradeScheduleFactory>;

}  // namespace tavimore::model::player::aiplayer::aidecision
