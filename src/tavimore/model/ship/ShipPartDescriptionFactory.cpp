/*
 * Turns a ship part into the text a player reads. Its name comes from a table that leads from the
 * part's identifier to a locale key, and its description from its list of abilities, one sentence
 * per kind. The description takes two passes: the first counts the abilities by exact class, the
 * second asks for one sentence per class with that count and arranges the lines. The wording comes
 * from the locale service given to the constructor, and no text is kept between calls.
 */
#include "tavimore/model/ship/ShipPartDescriptionFactory.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::ship {

using namespace shippartability;
using runtime::Value;

ORVIK_DEFINE_CLASS(ShipPartDescriptionFactory, "com.veltrane.model.ship::ShipPartDescriptionFactory", runtime::Object)

namespace {

constexpr std::string_view kShipBundle = "ship_ui";
constexpr std::string_view kTechBundle = "tech_ui";

// One line of the name table. The views refer to string literals, so they stay valid for the whole
// run and the table can be constexpr.
struct NameRow {
    std::string_view part;
    std::string_view bundle;
    std::string_view key;
    // Fixed parts: the digit of the identifier and the initial of the key's text.
    bool fixed;
};

// By part identifier. The parts a technology unlocks share the technology's name.
constexpr NameRow kNames[] = {
    {"1-initiative", kShipBundle, "initiative", true},
    {"2-initiative", kShipBundle, "initiative", true},
    {"3-initiative", kShipBundle, "initiative", true},
    {"4-initiative", kShipBundle, "initiative", true},
    {"5-initiative", kShipBundle, "initiative", true},
    {"1-source", kShipBundle, "source", true},
    {"2-source", kShipBundle, "source", true},
    {"3-source", kShipBundle, "source", true},
    {"5-source", kShipBundle, "source", true},
    {"1-computer", kShipBundle, "computer", true},
    {"ion-cannon", kShipBundle, "ION_CANNON", false},
    {"electron-computer", kShipBundle, "ELECTRON_COMPUTER", false},
    {"nuclear-drive", kShipBundle, "NUCLEAR_DRIVE", false},
    {"nuclear-source", kShipBundle, "NUCLEAR_SOURCE", false},
    {"hull", kShipBundle, "HULL", false},
    {"plasma-cannon", kTechBundle, "PLASMA_CANNON", false},
    {"plasma-missile", kTechBundle, "PLASMA_MISSILE", false},
    {"positron-computer", kTechBundle, "POSITRON_COMPUTER", false},
    {"gluon-computer", kTechBundle, "GLUON_COMPUTER", false},
    {"antimatter-cannon", kTechBundle, "ANTIMATTER_CANNON", false},
    {"improved-hull", kTechBundle, "IMPROVED_HULL", false},
    {"gauss-shield", kTechBundle, "GAUSS_SHIELD", false},
    {"phase-shield", kTechBundle, "PHASE_SHIELD", false},
    {"fusion-drive", kTechBundle, "FUSION_DRIVE", false},
    {"fusion-source", kTechBundle, "FUSION_SOURCE", false},
    {"tachyon-drive", kTechBundle, "TACHYON_DRIVE", false},
    {"tachyon-source", kTechBundle, "TACHYON_SOURCE", false},
    {"axion-computer", kShipBundle, "AXION_COMPUTER", false},
    {"hypergrid-source", kShipBundle, "HYPERGRID_SOURCE", false},
    {"shard-hull", kShipBundle, "SHARD_HULL", false},
    {"ion-turret", kShipBundle, "ION_TURRET", false},
    {"conformal-drive", kShipBundle, "CONFORMAL_DRIVE", false},
    {"flux-shield", kShipBundle, "FLUX_SHIELD", false},
    {"ion-missile", kShipBundle, "ION_MISSILE", false},
};

// The first character of a text, upper-cased; a character outside ASCII
// (a whole UTF-8 sequence) stands as it is.
std::string initialOf(const std::string& text) {
    // With an empty text there is no first byte to look at; a fixed name then ends after its
    // blank, as in "3 ".
    if (text.empty()) return {};
    unsigned char first = static_cast<unsigned char>(text[0]);
    // A byte below 0x80 is a complete ASCII character. The shift is done by hand and covers a to
    // z, so it does not depend on the C locale: 's' becomes 'S', a digit stays a digit.
    if (first < 0x80) {
        char c = text[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return std::string(1, c);
    }
    // Continuation bytes in UTF-8 have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. For
    // the bytes C3 89 6E the loop takes 89, stops at 6E and leaves length at 2; cutting after one
    // byte would produce invalid UTF-8.
    size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

template <class A>
bool isExactly(const ShipPartAbility& ability) {
    return &ability.getClass() == &A::staticClass();
}

}  // namespace

ShipPartDescriptionFactory::ShipPartDescriptionFactory(locale::LocaleServicePtr localeService)
    : _localeService(std::move(localeService)) {
    // Looks at the member, because the parameter has already been moved from. The other methods
    // dereference _localeService without a check and rely on this one.
    if (!_localeService) throw runtime::error::ArgumentError("localeService must not be null");
}

std::string ShipPartDescriptionFactory::name(const ShipPart& part) const {
    // The identifier has to match a row in full. A part added to ShipPartFactory also needs a row
    // here, or its name comes out empty.
    for (const NameRow& row : kNames) {
        if (part.name() != row.part) continue;
        if (!row.fixed) return _localeService->getString(row.bundle, row.key);
        // The digit is cut from the identifier, not stored in the table: "3-source" gives "3", a
        // text "Source" gives "S", together "3 S". A row marked fixed must therefore have an
        // identifier that begins with a one-digit number.
        return part.name().substr(0, 1) + " " + initialOf(_localeService->getString(row.bundle, row.key));
    }
    return {};
}

std::string ShipPartDescriptionFactory::descriptionShipPartAbility(const ShipPartAbility& ability,
                                                                   int32_t count) const {
    const locale::LocaleService& texts = *_localeService;
    // The class tests are exact, so at most one branch applies and their order does not affect the
    // result.
    if (isExactly<CannonShipPartAbility>(ability)) {
        int32_t damages = static_cast<const CannonShipPartAbility&>(ability).damages();
        // The plural text gets two arguments, the count first; the singular gets the damage alone.
        // Two cannons of damage 1 pass {2, 1}, one cannon of damage 2 passes {2}.
        if (count > 1) return texts.getString(kShipBundle, "CANNON_SHIP_PART_ABILITY_PLURAL", {count, damages});
        return texts.getString(kShipBundle, "CANNON_SHIP_PART_ABILITY_1", {damages});
    }
    if (isExactly<ComputerShipPartAbility>(ability)) {
        int32_t hitBonus = static_cast<const ComputerShipPartAbility&>(ability).hitBonus();
        return texts.getString(kShipBundle, "COMPUTER_SHIP_PART_ABILITY", {hitBonus});
    }
    if (isExactly<DriveShipPartAbility>(ability)) {
        int32_t moveBonus = static_cast<const DriveShipPartAbility&>(ability).moveBonus();
        // Here the bonus, not count, chooses between singular and plural. The singular text takes
        // no number, so it also serves a bonus below 1.
        if (moveBonus > 1) return texts.getString(kShipBundle, "DRIVE_SHIP_PART_ABILITY_PLURAL", {moveBonus});
        return texts.getString(kShipBundle, "DRIVE_SHIP_PART_ABILITY_1");
    }
    if (isExactly<EnergyConsumptionShipPartAbility>(ability)) {
        int32_t consumption = static_cast<const EnergyConsumptionShipPartAbility&>(ability).energyConsumption();
        return texts.getString(kShipBundle, "ENERGY_CONSUMPTION_SHIP_PART_ABILITY", {consumption});
    }
    if (isExactly<EnergySourceShipPartAbility>(ability)) {
        int32_t production = static_cast<const EnergySourceShipPartAbility&>(ability).energyProduction();
        return texts.getString(kShipBundle, "ENERGY_SOURCE_SHIP_PART_ABILITY", {production});
    }
    if (isExactly<HullShipPartAbility>(ability)) {
        int32_t damageToAbsorb = static_cast<const HullShipPartAbility&>(ability).damageToAbsorb();
        // Tested for equality, unlike the drive above: an absorption of 0 takes the plural text
        // and shows its number.
        if (damageToAbsorb == 1) return texts.getString(kShipBundle, "HULL_SHIP_PART_ABILITY_1");
        return texts.getString(kShipBundle, "HULL_SHIP_PART_ABILITY_PLURAL", {damageToAbsorb});
    }
    if (isExactly<InitiativeBonusShipPartAbility>(ability)) {
        int32_t bonus = static_cast<const InitiativeBonusShipPartAbility&>(ability).initiativeBonus();
        return texts.getString(kShipBundle, "INITIATIVE_SHIP_PART", {bonus});
    }
    if (isExactly<MissileShipPartAbility>(ability)) {
        int32_t damages = static_cast<const MissileShipPartAbility&>(ability).damages();
        if (count > 1) return texts.getString(kShipBundle, "MISSILE_SHIP_PART_PLURAL", {count, damages});
        return texts.getString(kShipBundle, "MISSILE_SHIP_PART_1", {damages});
    }
    if (isExactly<ShieldShipPartAbility>(ability)) {
        int32_t protection = static_cast<const ShieldShipPartAbility&>(ability).protectionBonus();
        return texts.getString(kShipBundle, "SHIELD_SHIP_PART", {protection});
    }
    return {};
}

std::string ShipPartDescriptionFactory::descriptionShipPart(const ShipPart& part) const {
    const auto& list = part.shipPartAbilities();
    if (!list) throw runtime::error::TypeError("ship part '" + part.name() + "' has no ability list");

    // The count of every exact kind, before any sentence is built.
    std::vector<ShipPartAbilityPtr> abilities;
    // Keyed by the address of the class description, the same identity that isExactly compares.
    std::vector<std::pair<const runtime::ClassInfo*, int32_t>> counts;
    // The returned pointer leads into counts and holds only until the next emplace_back, which may
    // move the entries. Both callers use it at once.
    auto countEntry = [&counts](const runtime::ClassInfo* kind) -> std::pair<const runtime::ClassInfo*, int32_t>* {
        for (auto& entry : counts) {
            if (entry.first == kind) return &entry;
        }
        return nullptr;
    };
    // The whole list is read before a sentence is built, so an element that is not an ability ends
    // the call before a locale text is fetched. An object listed twice counts twice:
    // plasma-missile gives one entry with 2.
    for (int32_t i = 0, n = list->size(); i < n; ++i) {
        ShipPartAbilityPtr ability = ModelUtil::requiredAt(*list, i);
        if (auto* entry = countEntry(&ability->getClass())) {
            ++entry->second;
        } else {
            counts.emplace_back(&ability->getClass(), 1);
        }
        // Moved last, since the class lookups above still need the pointer.
        abilities.push_back(std::move(ability));
    }

    std::string result;
    // Energy use and initiative are held back in these two strings, so their place in the ability
    // list does not decide their place in the text.
    std::string energyLine;
    std::string initiativeLine;
    // The line break goes in front of each sentence but the first, so the result does not end with
    // one.
    auto appendLine = [&result](const std::string& sentence) {
        if (!result.empty()) result.push_back('\n');
        result += sentence;
        result.push_back('.');
    };
    std::vector<const runtime::ClassInfo*> handled;
    for (const ShipPartAbilityPtr& ability : abilities) {
        const runtime::ClassInfo* kind = &ability->getClass();
        // The first ability of a kind speaks for all of that kind. The two cannons of ion-turret
        // give one sentence with count 2 and damage 1, which holds because their values are equal.
        if (std::find(handled.begin(), handled.end(), kind) != handled.end()) continue;
        handled.push_back(kind);
        // The entry is there for certain: the first pass counted the class of each ability in this
        // vector.
        std::string sentence = descriptionShipPartAbility(*ability, countEntry(kind)->second);
        if (isExactly<EnergyConsumptionShipPartAbility>(*ability)) {
            energyLine = std::move(sentence);
        } else if (isExactly<InitiativeBonusShipPartAbility>(*ability)) {
            initiativeLine = std::move(sentence);
        } else {
            appendLine(sentence);
        }
    }
    // The nuclear-drive lists drive, energy use, initiative, but reads drive, initiative, energy
    // use.
    if (!initiativeLine.empty()) appendLine(initiativeLine);
    if (!energyLine.empty()) appendLine(energyLine);
    return result;
}

}  // namespace tavimore::model::ship
