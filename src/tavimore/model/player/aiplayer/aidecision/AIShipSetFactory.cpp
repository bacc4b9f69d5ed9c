/*
 * Builds ship sets and caches them by species name. A request looks in the cache first; on a miss
 * it passes through aiShipSetForSpeciesProfileCore to aiShipSetForTerran, which asks one builder
 * per purpose for its units, and the finished set is stored before it is returned. The field table
 * keeps the cached sets out of the stored form but still writes the key with an empty map, which
 * is the type the reader checks for.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"

#include <initializer_list>
#include <utility>

#include "orvik/collection/HashMap.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIShipSetFactory, "com.veltrane.model.player.aiplayer.aidecision::AIShipSetFactory", runtime::Object,
                   .implements<orvik::object::Serializable>())

namespace {

using ship::ShipType;

// Keeps the lines in the order written, since that order decides which units are built first. Each
// call makes new unit objects, so two sets built here share none.
std::shared_ptr<AIShipSet::Units> units(
    std::initializer_list<std::pair<const std::shared_ptr<ShipType>&, int32_t>> lines) {
    auto list = AIShipSet::Units::create();
    for (const auto& [type, count] : lines) list->add(std::make_shared<AIShipSetUnit>(type, count));
    return list;
}

}  // namespace

const orvik::record::FieldTable<AIShipSetFactory>& AIShipSetFactory::fields() {
    // Static because the functions in the table use it without capturing it, and they live on
    // after this call returns.
    static const std::string key = "shipSets";
    // The comparison at the end gives true for any two factories, so what each has cached plays no
    // part in it.
    static const orvik::record::FieldTable<AIShipSetFactory> table =
        orvik::record::FieldTable<AIShipSetFactory>().custom(
            key,
            // Never the cache itself: its sets have no stored form.
            [](const AIShipSetFactory&, orvik::object::ObjectOutputStream& output) {
                output.writeObject(runtime::Value(orvik::collection::HashMap::create()), key);
            },
            [](orvik::object::ObjectInputStream& input) -> std::function<void(AIShipSetFactory&)> {
                // Only the type of the value matters: its entries are ignored, so a filled map is
                // accepted too and still leads to an empty cache.
                if (!input.readObject(key).as<orvik::collection::HashMap>()) {
                    throw runtime::error::TypeError("value for key '" + key + "' is not a HashMap");
                }
                // The reader is given only the stream, so it returns the change as a function to
                // be run on a factory later. A failed type check therefore throws before any
                // factory is touched.
                return [](AIShipSetFactory& factory) {
                    factory._shipSets = orvik::collection::TypedMap<std::string, AIShipSetPtr>::create();
                };
            },
            [](const AIShipSetFactory&, const AIShipSetFactory&) { return true; });
    return table;
}

AIShipSetFactory::AIShipSetFactory() : _shipSets(orvik::collection::TypedMap<std::string, AIShipSetPtr>::create()) {}

AIShipSetFactory::~AIShipSetFactory() = default;

AIShipSetPtr AIShipSetFactory::aiShipSetForSpeciesProfile(
    const std::shared_ptr<species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<AIPlayerProfile>& aiProfile) {
    if (!speciesProfile) {
        throw runtime::error::TypeError::nullReference();
    }
    const std::string& name = speciesProfile->name();
    // The name alone is the key. Profiles with the same name get the same shared set, and the AI
    // profile of a later call has no effect, even if a subclass uses it when building.
    if (AIShipSetPtr cached = _shipSets->valueFor(name)) return cached;
    AIShipSetPtr built = aiShipSetForSpeciesProfileCore(speciesProfile, aiProfile);
    // Stored only after the build has finished, so a builder that throws leaves no entry and the
    // next request builds again.
    _shipSets->set(name, built);
    return built;
}

int32_t AIShipSetFactory::cachedShipSetsCount() const { return _shipSets->size(); }

AIShipSetPtr AIShipSetFactory::aiShipSetForSpeciesProfileCore(const std::shared_ptr<species::PlayerSpeciesProfile>&,
                                                              const std::shared_ptr<AIPlayerProfile>&) {
    // Terran variants and the other species share the common set.
    return aiShipSetForTerran();
}

// A purpose without a line here has no entry in the map, and looking it up in the set gives null.
AIShipSetPtr AIShipSetFactory::aiShipSetForTerran() {
    auto byType = AIShipSet::UnitsByType::create();
    byType->set(AIShipSetType::AgainstAncients(), commonAIShipUnitsAgainstAncients());
    byType->set(AIShipSetType::AgainstGDCS(), commonAIShipUnitsAgainstGDCS());
    byType->set(AIShipSetType::AttackPlayer(), commonAIShipUnitsAgainstEnemyPlayer());
    byType->set(AIShipSetType::DefendSector(), commonAIShipUnitsForDefence());
    byType->set(AIShipSetType::Progress(), commonAIShipUnitsForProgress());
    return std::make_shared<AIShipSet>(std::move(byType));
}

std::shared_ptr<AIShipSet::Units> AIShipSetFactory::commonAIShipUnitsAgainstAncients() {
    return units({{ShipType::Dreadnought(), 1}});
}

std::shared_ptr<AIShipSet::Units> AIShipSetFactory::commonAIShipUnitsAgainstGDCS() {
    return units({{ShipType::Dreadnought(), 2}, {ShipType::Cruiser(), 1}});
}

std::shared_ptr<AIShipSet::Units> AIShipSetFactory::commonAIShipUnitsAgainstEnemyPlayer() {
    return units({{ShipType::Dreadnought(), 9}, {ShipType::Cruiser(), 9}});
}

std::shared_ptr<AIShipSet::Units> AIShipSetFactory::commonAIShipUnitsForDefence() {
    // Earlier units take the build capacity first.
    return units({{ShipType::Dreadnought(), 2}, {ShipType::Starbase(), 2}, {ShipType::Cruiser(), 2}});
}

std::shared_ptr<AIShipSet::Units> AIShipSetFactory::commonAIShipUnitsForProgress() {
    // The same types in the same order as for defence, with 9 of each in place of 2.
    return units({{ShipType::Dreadnought(), 9}, {ShipType::Starbase(), 9}, {ShipType::Cruiser(), 9}});
}

}  // namespace tavimore::model::player::aiplayer::aidecision
