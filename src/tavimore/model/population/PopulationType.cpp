/*
 * Defines the two population kinds, each with the lower-case text that its constructor stores in
 * name.
 */
#include "tavimore/model/population/PopulationType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::population {

ORVIK_DEFINE_ENUM(PopulationType, "com.veltrane.model.population::PopulationType",
                  (Normal, "normal"), (Advanced, "advanced"))

}  // namespace tavimore::model::population
