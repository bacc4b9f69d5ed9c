#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavimore::model::combat {
class Hit;
class HitList;
}  // namespace tavimore::model::combat

namespace tavimore::logic::player::human::plugin::combat {

// A hit's weapon as the ship displays count it and the selected-ship panel's
// icons name it: cannons of damage 1, 2 and 4 are ion, plasma and
// antimatter, a missile is plasma ("plasma-missiles"); anything else counts
// nowhere and names nothing.
struct HitWeapons {
    struct Counts {
        int32_t ion = 0;
        int32_t plasma = 0;
        int32_t antimatter = 0;
    };

    // The damage one hit of this weapon deals (0 for no weapon).
    static int32_t damages(const model::combat::Hit& hit);
    // The icon's weapon id, or "".
    static std::string weaponID(const model::combat::Hit& hit);
    static Counts count(const std::vector<int32_t>& hitIndexes, const model::combat::HitList& hits);
};

}  // namespace tavimore::logic::player::human::plugin::combat
