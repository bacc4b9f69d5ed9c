/*
 * Registers the comparator with the runtime's class system; the ordering itself is inherited from
 * PlayerModelByColorComparator.
 */
#include "tavimore/PlayerModelComparator.h"

#include "runtime/ClassBuilder.h"

namespace tavimore {

ORVIK_DEFINE_CLASS(PlayerModelComparator, "com.veltrane::PlayerModelComparator",
                   model::comparator::PlayerModelByColorComparator)

}  // namespace tavimore
