/*
 * Registers the start-reputation ability and describes its one stored count.
 */
#include "tavimore/model/speciesability/ReputationOnStartSpeciesAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ReputationOnStartSpeciesAbility,
                   "com.veltrane.model.speciesability::ReputationOnStartSpeciesAbility", SpeciesAbility)

const orvik::record::FieldTable<ReputationOnStartSpeciesAbility>& ReputationOnStartSpeciesAbility::fields() {
    // Key and member are spelled alike here. Dropping the underscore to match the other tables
    // would change the key, and documents already stored under the old one would no longer fit.
    static const orvik::record::FieldTable<ReputationOnStartSpeciesAbility> table =
        orvik::record::FieldTable<ReputationOnStartSpeciesAbility>()
        .intField("_reputationOnStart", &ReputationOnStartSpeciesAbility::_reputationOnStart);
    return table;
}

}  // namespace tavimore::model::speciesability
