/*
 * Defines the three technology categories with their lower-case words; Technology::compareTo sorts
 * first by a category's index.
 */
#include "tavimore/model/research/technology/TechnologyCategory.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technology {

ORVIK_DEFINE_ENUM(TechnologyCategory, "com.veltrane.model.research.technology::TechnologyCategory",
                  (Military, "military"), (Grid, "grid"), (Nano, "nano"))

}  // namespace tavimore::model::research::technology
