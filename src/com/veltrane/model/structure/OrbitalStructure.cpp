/*
 * Registers the orbital with the runtime as a SpaceStructure and makes equality require the base's
 * test and this type.
 */
#include "com/veltrane/model/structure/OrbitalStructure.h"

#include "runtime/ClassBuilder.h"

namespace com::veltrane::model::structure {

ORVIK_DEFINE_CLASS(OrbitalStructure, "com.veltrane.model.structure::OrbitalStructure", SpaceStructure)

bool OrbitalStructure::equals(const runtime::Value& other) const {
    return SpaceStructure::equals(other) && other.is<OrbitalStructure>();
}

}  // namespace com::veltrane::model::structure
