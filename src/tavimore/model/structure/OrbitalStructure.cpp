/*
 * Defines the orbital's class record and an equality that narrows the base's cost test to
 * orbitals.
 */
#include "tavimore/model/structure/OrbitalStructure.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_CLASS(OrbitalStructure, "com.veltrane.model.structure::OrbitalStructure", SpaceStructure)

bool OrbitalStructure::equals(const runtime::Value& other) const {
    // Equal costs alone are not enough here.
    return SpaceStructure::equals(other) && other.is<OrbitalStructure>();
}

}  // namespace tavimore::model::structure
