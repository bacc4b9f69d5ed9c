/*
 * Registers the Research action ability and describes its one stored field.
 */
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ResearchSpeciesAbility, "com.veltrane.model.speciesability::ResearchSpeciesAbility",
                   ActionSpeciesAbility)

const orvik::record::FieldTable<ResearchSpeciesAbility>& ResearchSpeciesAbility::fields() {
    // One table serves every ResearchSpeciesAbility: it is built on the first call and reaches
    // each object's factor through a member pointer, so it holds no data of a single ability.
    static const orvik::record::FieldTable<ResearchSpeciesAbility> table =
        orvik::record::FieldTable<ResearchSpeciesAbility>()
        .intField("researchFactor", &ResearchSpeciesAbility::_researchFactor);
    return table;
}

}  // namespace tavimore::model::speciesability
