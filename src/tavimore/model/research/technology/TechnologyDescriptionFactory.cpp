/*
 * Turns a technology's identifier into localized text. A constant table maps the identifier to its
 * text keys and says which values fill the description's placeholders; the locale service then
 * produces the string. An identifier outside the table gives an empty string, while a listed
 * technology whose ship part cannot be found is a type error. Part descriptions come from a second
 * factory that shares the same locale service.
 */
#include "tavimore/model/research/technology/TechnologyDescriptionFactory.h"

#include <string_view>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::research::technology {

ORVIK_DEFINE_CLASS(TechnologyDescriptionFactory,
                   "com.veltrane.model.research.technology::TechnologyDescriptionFactory", runtime::Object)

namespace {

constexpr std::string_view kTechBundle = "tech_ui";

// Selects the branch in description, and so the number and order of the arguments handed to the
// locale service.
enum class Values {
    None,
    // {0} the technology's own identifier, {1} the description of the part of that identifier.
    Part,
    // {0} the identifier in `value`.
    Identifier,
};

// The views point at string literals, so they stay valid for the whole run. The last field is read
// only for Values::Identifier rows and is left empty in the others. Several rows may share one
// description key, as the Values::Part rows do, because their arguments make the text specific.
struct Row {
    std::string_view technology;
    std::string_view nameKey;
    std::string_view descriptionKey;
    Values values;
    std::string_view value;
};

// The deck's technologies in category and cost order.
constexpr Row kRows[] = {
    {"neutron-bombs", "NEUTRON_BOMBS", "NEUTRON_BOMBS_DESC", Values::None, {}},
    {"starbase", "STARBASE", "STARBASE_DESC", Values::None, {}},
    {"plasma-cannon", "PLASMA_CANNON", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"phase-shield", "PHASE_SHIELD", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"advanced-mining", "ADVANCED_MINING", "ADVANCED_MINING_DESC", Values::None, {}},
    {"tachyon-source", "TACHYON_SOURCE", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"plasma-missile", "PLASMA_MISSILE", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"gluon-computer", "GLUON_COMPUTER", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"gauss-shield", "GAUSS_SHIELD", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"improved-hull", "IMPROVED_HULL", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"fusion-source", "FUSION_SOURCE", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"positron-computer", "POSITRON_COMPUTER", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"advanced-economy", "ADVANCED_ECONOMY", "ADVANCED_ECONOMY_DESC", Values::None, {}},
    {"tachyon-drive", "TACHYON_DRIVE", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"antimatter-cannon", "ANTIMATTER_CANNON", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"quantum-grid", "QUANTUM_GRID", "QUANTUM_GRID_DESC", Values::Identifier, "advanced-robotics"},
    {"nanorobots", "NANOROBOTS", "NANOROBOTS_DESC", Values::None, {}},
    {"fusion-drive", "FUSION_DRIVE", "ALLOWS_UPGRADE_DESC", Values::Part, {}},
    {"advanced-robotics", "ADVANCED_ROBOTICS", "ADVANCED_ROBOTICS_DESC", Values::Identifier, "quantum-grid"},
    {"orbital", "ORBITAL", "ORBITAL_DESC", Values::None, {}},
    {"advanced-labs", "ADVANCED_LABS", "ADVANCED_LABS_DESC", Values::None, {}},
    {"monolith", "MONOLITH", "MONOLITH_DESC", Values::None, {}},
    {"artifact-key", "ARTIFACT_KEY", "ARTIFACT_KEY_DESC", Values::None, {}},
    {"wormhole-generator", "WORMHOLE_GENERATOR", "WORMHOLE_GENER_DESC", Values::None, {}},
};

// An exact, case-sensitive match by linear scan. The result points into the constant table, so it
// can be kept; null means the identifier is not listed.
const Row* rowFor(const std::string& technology) {
    for (const Row& row : kRows) {
        if (row.technology == technology) return &row;
    }
    return nullptr;
}

}  // namespace

TechnologyDescriptionFactory::TechnologyDescriptionFactory(locale::LocaleServicePtr localeService)
    : _localeService(std::move(localeService)) {
    // Tests the member because the parameter has already been moved from. The check comes before
    // the part factory is built, so that factory is never given a null service.
    if (!_localeService) throw runtime::error::ArgumentError("localeService must not be null");
    _shipPartDescriptionFactory = std::make_shared<ship::ShipPartDescriptionFactory>(_localeService);
}

std::string TechnologyDescriptionFactory::name(const Technology& technology) const {
    const Row* row = rowFor(technology.name());
    return row ? _localeService->getString(kTechBundle, row->nameKey) : std::string();
}

std::string TechnologyDescriptionFactory::description(const Technology& technology,
                                                      const ShipPartLookup& shipPartForName) const {
    const Row* row = rowFor(technology.name());
    if (!row) return {};
    switch (row->values) {
        case Values::None:
            return _localeService->getString(kTechBundle, row->descriptionKey);
        case Values::Part: {
            // The part carries the technology's identifier.
            std::string part = shipPartDescription(technology.name(), shipPartForName);
            return _localeService->getString(kTechBundle, row->descriptionKey, {technology.name(), std::move(part)});
        }
        case Values::Identifier:
            // Passes the other technology's identifier and not the one being described:
            // "quantum-grid" passes "advanced-robotics", and "advanced-robotics" passes
            // "quantum-grid".
            return _localeService->getString(kTechBundle, row->descriptionKey, {row->value});
    }
    // The cases above return for each enumerator; this line only gives the function a result for a
    // value outside the enum.
    return {};
}

std::string TechnologyDescriptionFactory::shipPartDescription(const std::string& partName,
                                                              const ShipPartLookup& shipPartForName) const {
    // An empty lookup is not called but treated as finding no part, so both cases end in the same
    // error, which names the part.
    ship::ShipPartPtr part = shipPartForName ? shipPartForName(partName) : nullptr;
    if (!part) throw runtime::error::TypeError("ship part '" + partName + "' not found in the game model");
    return _shipPartDescriptionFactory->descriptionShipPart(*part);
}

}  // namespace tavimore::model::research::technology
