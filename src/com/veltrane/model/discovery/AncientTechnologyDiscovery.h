#pragma once

#include <cstdint>

#include "com/veltrane/model/discovery/Discovery.h"

namespace com::veltrane::model::discovery {

// Grants a technology of the player's choice.
//
// Stored form: "victoryPoints".
class AncientTechnologyDiscovery : public Discovery {
    ORVIK_CLASS(AncientTechnologyDiscovery)
public:
    explicit AncientTechnologyDiscovery(int32_t victoryPoints = -1) : Discovery(victoryPoints) {}

    bool equals(const runtime::Value& other) const override;
};

}  // namespace com::veltrane::model::discovery
