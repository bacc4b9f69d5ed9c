/*
 * Sorts hits by the weapon that dealt them and tallies lists of hits. The tally is built on the
 * same weapon ids that name the icons, so counters and icons cannot disagree about a hit.
 */
#include "tavimore/logic/player/human/plugin/combat/HitWeapons.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"

namespace tavimore::logic::player::human::plugin::combat {

using model::ship::shippartability::CannonShipPartAbility;
using model::ship::shippartability::MissileShipPartAbility;
using model::ship::shippartability::WeaponShipPartAbility;

int32_t HitWeapons::damages(const model::combat::Hit& hit) {
    // Casting a null pointer gives null, so a hit without a weapon ends up at 0 just like one
    // whose ability is no weapon.
    auto* weapon = dynamic_cast<const WeaponShipPartAbility*>(hit.weapon().get());
    return weapon ? weapon->damages() : 0;
}

std::string HitWeapons::weaponID(const model::combat::Hit& hit) {
    const auto* weapon = hit.weapon().get();
    // Missiles share one id whatever their damage, so the damage is consulted for cannons only.
    if (dynamic_cast<const MissileShipPartAbility*>(weapon)) return "plasma-missiles";
    if (auto* cannon = dynamic_cast<const CannonShipPartAbility*>(weapon)) {
        switch (cannon->damages()) {
            case 1:
                return "ion-cannon";
            case 2:
                return "plasma-cannon";
            case 4:
                return "antimatter-cannon";
            default:
                return "";
        }
    }
    return "";
}

HitWeapons::Counts HitWeapons::count(const std::vector<int32_t>& hitIndexes, const model::combat::HitList& hits) {
    Counts counts;
    for (const int32_t hitIndex : hitIndexes) {
        // An index listed twice is counted twice. Cannons of damage 1 and 2 plus one missile give
        // ion 1, plasma 2, antimatter 0; a cannon of damage 3 has an empty id and is left out.
        const std::string id = weaponID(RulesSupport::present(hits.hitForIndex(hitIndex)));
        if (id == "ion-cannon") {
            ++counts.ion;
        } else if (id == "plasma-cannon" || id == "plasma-missiles") {
            ++counts.plasma;
        } else if (id == "antimatter-cannon") {
            ++counts.antimatter;
        }
    }
    return counts;
}

}  // namespace tavimore::logic::player::human::plugin::combat
