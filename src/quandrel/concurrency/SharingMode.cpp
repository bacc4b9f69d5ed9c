/*
 * Defines the runtime enum behind SharingMode, with Copy and Serialize as its values.
 */
#include "quandrel/concurrency/SharingMode.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::concurrency {

ORVIK_DEFINE_ENUM(SharingMode, "quandrel.concurrency::SharingMode",
                  (Copy), (Serialize))

}  // namespace quandrel::concurrency
