#pragma once

#include <string>

#include "tavimore/model/ship/ShipPart.h"
#include "orvik/collection/TypedList.h"

namespace ship_test {

// The part's abilities as a text such as "cannon 1, energy use 1", in their
// order within the part, one entry per listing.
std::string describeAbilities(const tavimore::model::ship::ShipPart& part);

// The full catalogue pool (supply parts, then fixed parts) with the basic flag set.
orvik::collection::TypedListPtr<tavimore::model::ship::ShipPart> basicPool();

}  // namespace ship_test
