/*
 * Defines the two slot kinds with separate bits, so a slot mask of 3 accepts both.
 */
#include "tavimore/model/reputation/ReputationType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_ENUM(ReputationType, "com.veltrane.model.reputation::ReputationType",
                  (Ambassador, 1u), (Reputation, 2u))

}  // namespace tavimore::model::reputation
