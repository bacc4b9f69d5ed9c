/*
 * Picks, builds and caches upgrade schedules by species name. A request is first reduced to a
 * family key; on a miss the overridable core method chooses a family builder, which collects three
 * level lists and packs them into a map by ship type. The cache is the one piece of state, and it
 * is left out of the stored form. Because key and builder are chosen in two separate places, both
 * must sort species names the same way.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"

#include <utility>

#include "orvik/collection/HashMap.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIUpgradeScheduleFactory, "com.veltrane.model.player.aiplayer.aidecision::AIUpgradeScheduleFactory",
                   runtime::Object, .implements<orvik::object::Serializable>())

using species::SpeciesFactory;

const orvik::record::FieldTable<AIUpgradeScheduleFactory>& AIUpgradeScheduleFactory::fields() {
    // Static, so that the lambdas below can use it without a capture, also after this call has
    // returned.
    static const std::string key = "upgradeSchedules";
    // The last function of the field, the comparison, returns true for any two factories: what
    // each has cached so far does not make them differ.
    static const orvik::record::FieldTable<AIUpgradeScheduleFactory> table =
        orvik::record::FieldTable<AIUpgradeScheduleFactory>().custom(
            key,
            // Never the cache itself: its schedules have no stored form.
            [](const AIUpgradeScheduleFactory&, orvik::object::ObjectOutputStream& output) {
                output.writeObject(runtime::Value(orvik::collection::HashMap::create()), key);
            },
            [](orvik::object::ObjectInputStream& input) -> std::function<void(AIUpgradeScheduleFactory&)> {
                // The stored map is read only to check its type. Its content is dropped, so even a
                // filled map would leave the cache empty.
                if (!input.readObject(key).as<orvik::collection::HashMap>()) {
                    throw runtime::error::TypeError("value for key '" + key + "' is not a HashMap");
                }
                // Replaces the map instead of clearing it, so anything else that still holds the
                // old map keeps its entries.
                return [](AIUpgradeScheduleFactory& factory) {
                    factory._upgradeSchedules =
                        orvik::collection::TypedMap<std::string, AIUpgradeSchedulePtr>::create();
                };
            },
            [](const AIUpgradeScheduleFactory&, const AIUpgradeScheduleFactory&) { return true; });
    return table;
}

const std::string& AIUpgradeScheduleFactory::KEY_NAME_FOR_COMMON_SPECIES() {
    static const std::string key = "Common";
    return key;
}

AIUpgradeScheduleFactory::AIUpgradeScheduleFactory()
    : _upgradeSchedules(orvik::collection::TypedMap<std::string, AIUpgradeSchedulePtr>::create()) {}

AIUpgradeScheduleFactory::~AIUpgradeScheduleFactory() = default;

AIUpgradeSchedulePtr AIUpgradeScheduleFactory::aiUpgradeScheduleForSpeciesProfile(
    const std::shared_ptr<species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<AIPlayerProfile>& aiProfile) {
    if (!speciesProfile) {
        throw runtime::error::TypeError::nullReference();
    }
    std::string key = keyForSpeciesName(speciesProfile->name());
    // A null result counts as a miss. If an override of the core method returns null, the next
    // request for that key builds again.
    if (AIUpgradeSchedulePtr cached = _upgradeSchedules->valueFor(key)) return cached;
    // The profile that comes first under a key decides what is built for it. Two species that both
    // map to "Common" get the same schedule object, the second one without a build.
    AIUpgradeSchedulePtr built = aiUpgradeScheduleForSpeciesProfileCore(speciesProfile, aiProfile);
    _upgradeSchedules->set(key, built);
    return built;
}

// A species that gets its own builder in the core method must be added here too. Otherwise it
// shares the "Common" key: it would be given the common schedule if that was cached first, or
// leave its own schedule there for all the other species.
std::string AIUpgradeScheduleFactory::keyForSpeciesName(const std::string& speciesName) {
    if (speciesName == SpeciesFactory::dazeroSpecies() || speciesName == SpeciesFactory::zadurSpecies() ||
        speciesName == SpeciesFactory::vedevizSpecies()) {
        return speciesName;
    }
    return KEY_NAME_FOR_COMMON_SPECIES();
}

int32_t AIUpgradeScheduleFactory::cachedSchedulesCount() const { return _upgradeSchedules->size(); }

AIUpgradeSchedulePtr AIUpgradeScheduleFactory::aiUpgradeScheduleForSpeciesProfileCore(
    const std::shared_ptr<species::PlayerSpeciesProfile>& speciesProfile, const std::shared_ptr<AIPlayerProfile>&) {
    // Checked again because this method is public and can be called without going through the
    // cache.
    if (!speciesProfile) {
        throw runtime::error::TypeError::nullReference();
    }
    const std::string& name = speciesProfile->name();
    // Terran names and unknown names end in the same builder, so an override of
    // aiUpgradeScheduleForTerran changes the schedule of every species without its own.
    if (SpeciesFactory::isTerranSpeciesName(name)) return aiUpgradeScheduleForTerran();
    if (name == SpeciesFactory::dazeroSpecies()) return aiUpgradeScheduleForDazero();
    if (name == SpeciesFactory::zadurSpecies()) return aiUpgradeScheduleForZadur();
    if (name == SpeciesFactory::vedevizSpecies()) return aiUpgradeScheduleForVedeviz();
    return aiUpgradeScheduleForTerran();
}

// Common last step of the family builders. It makes a new map each time and sets just these three
// types; a lookup for any other type finds no list.
AIUpgradeSchedulePtr AIUpgradeScheduleFactory::schedule(std::shared_ptr<Levels> dreadnought,
                                                        std::shared_ptr<Levels> cruiser,
                                                        std::shared_ptr<Levels> starbase) {
    auto byType = AIUpgradeSchedule::LevelsByType::create();
    byType->set(ship::ShipType::Dreadnought(), dreadnought);
    byType->set(ship::ShipType::Cruiser(), cruiser);
    byType->set(ship::ShipType::Starbase(), starbase);
    return std::make_shared<AIUpgradeSchedule>(std::move(byType));
}

AIUpgradeSchedulePtr AIUpgradeScheduleFactory::aiUpgradeScheduleForTerran() {
    // The first two lists are built into locals to fix the order of the virtual calls:
    // dreadnought, cruiser, starbase. As arguments of one call they could run in any order.
    auto dreadnought = commonAIUpgradeLevelsForDreadnought();
    auto cruiser = commonAIUpgradeLevelsForCruiser();
    return schedule(std::move(dreadnought), std::move(cruiser), commonAIUpgradeLevelsForStarbase());
}

AIUpgradeSchedulePtr AIUpgradeScheduleFactory::aiUpgradeScheduleForDazero() {
    auto dreadnought = dazeroAIUpgradeLevelsForDreadnought();
    auto cruiser = dazeroAIUpgradeLevelsForCruiser();
    return schedule(std::move(dreadnought), std::move(cruiser), dazeroAIUpgradeLevelsForStarbase());
}

AIUpgradeSchedulePtr AIUpgradeScheduleFactory::aiUpgradeScheduleForZadur() {
    auto dreadnought = zadurAIUpgradeLevelsForDreadnought();
    auto cruiser = zadurAIUpgradeLevelsForCruiser();
    // Zadur has no starbase builder of its own, so an override of the common one changes this
    // schedule as well.
    return schedule(std::move(dreadnought), std::move(cruiser), commonAIUpgradeLevelsForStarbase());
}

AIUpgradeSchedulePtr AIUpgradeScheduleFactory::aiUpgradeScheduleForVedeviz() {
    auto dreadnought = vedevizAIUpgradeLevelsForDreadnought();
    auto cruiser = vedevizAIUpgradeLevelsForCruiser();
    return schedule(std::move(dreadnought), std::move(cruiser), vedevizAIUpgradeLevelsForStarbase());
}

}  // namespace tavimore::model::player::aiplayer::aidecision
