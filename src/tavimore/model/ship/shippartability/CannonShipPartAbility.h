#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// A cannon die: rolled in every round of combat and against planets. Stored as its weapon base.
class CannonShipPartAbility : public WeaponShipPartAbility {
    ORVIK_CLASS(CannonShipPartAbility)
public:
    explicit CannonShipPartAbility(int32_t damages = -1) : WeaponShipPartAbility(damages) {}

    // The weapon's test and an instance of this class: never equal to the other kind of die.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::ship::shippartability
