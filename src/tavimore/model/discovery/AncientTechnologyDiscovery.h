#pragma once

#include <cstdint>

#include "tavimore/model/discovery/Discovery.h"

namespace tavimore::model::discovery {

// Grants a technology of the player's choice.
//
// Stored form: "victoryPoints".
class AncientTechnologyDiscovery : public Discovery {
    ORVIK_CLASS(AncientTechnologyDiscovery)
public:
    explicit AncientTechnologyDiscovery(int32_t victoryPoints = -1) : Discovery(victoryPoints) {}

    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::discovery
