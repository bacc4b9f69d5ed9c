#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// A missile die: rolled once, before the first round of combat. Stored as its weapon base.
class MissileShipPartAbility : public WeaponShipPartAbility {
    ORVIK_CLASS(MissileShipPartAbility)
public:
    explicit MissileShipPartAbility(int32_t damages = -1) : WeaponShipPartAbility(damages) {}

    // The weapon's test and an instance of this class: never equal to the other kind of die.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::ship::shippartability
