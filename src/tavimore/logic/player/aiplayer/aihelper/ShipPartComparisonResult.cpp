/*
 * Defines an enumeration of four comparison outcomes as shared objects held in one table. The
 * named accessors and the full list both read that table, so they hand out the same instances.
 */
#include "tavimore/logic/player/aiplayer/aihelper/ShipPartComparisonResult.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aihelper {

namespace {
// Built once, on first use, so it is ready even for a caller that runs during static
// initialization.
const orvik::enum_::EnumTable<ShipPartComparisonResult>& table() {
    static const orvik::enum_::EnumTable<ShipPartComparisonResult> t{
        {"Different", std::make_shared<ShipPartComparisonResult>()},
        {"Ascending", std::make_shared<ShipPartComparisonResult>()},
        {"Same", std::make_shared<ShipPartComparisonResult>()},
        {"Descending", std::make_shared<ShipPartComparisonResult>()},
    };
    return t;
}
}  // namespace

// The tag repeats the table's four names in the same order, so a change to one list has to be made
// in the other. The static initializer touches the table to have it filled.
ORVIK_DEFINE_CLASS(ShipPartComparisonResult, "com.veltrane.logic.player.aiplayer.aihelper::ShipPartComparisonResult",
                   orvik::enum_::Enum,
                   .tag("Order", {"Different", "Ascending", "Same", "Descending"}).staticInit([] { table(); }))

const std::shared_ptr<ShipPartComparisonResult>& ShipPartComparisonResult::Different() {
    // The lookup by name runs on the first call only; later calls return the kept reference. The
    // text must match a table entry exactly.
    static const auto& c = table().byName("Different");
    return c;
}
const std::shared_ptr<ShipPartComparisonResult>& ShipPartComparisonResult::Ascending() {
    static const auto& c = table().byName("Ascending");
    return c;
}
const std::shared_ptr<ShipPartComparisonResult>& ShipPartComparisonResult::Same() {
    static const auto& c = table().byName("Same");
    return c;
}
const std::shared_ptr<ShipPartComparisonResult>& ShipPartComparisonResult::Descending() {
    static const auto& c = table().byName("Descending");
    return c;
}

const std::vector<std::shared_ptr<ShipPartComparisonResult>>& ShipPartComparisonResult::all() {
    return table().all();
}

}  // namespace tavimore::logic::player::aiplayer::aihelper
