/*
 * Defines the three resource constants and gathers them, in declared order, into one list for
 * callers that need a collection.
 */
#include "tavimore/model/ResourceType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

ORVIK_DEFINE_ENUM(ResourceType, "com.veltrane.model::ResourceType",
                  (Money, "money", 0xFF4200), (Science, "science", 0xD46192), (Materials, "materials", 0x00C603))

const std::shared_ptr<const orvik::collection::ArrayList>& ResourceType::allResourceTypes() {
    // A function-local static is initialised once even if two threads arrive together, so both see
    // the same finished list.
    static const std::shared_ptr<const orvik::collection::ArrayList> list = [] {
        auto l = orvik::collection::ArrayList::create();
        for (const auto& c : table().all()) l->add(c);
        return l;
    }();
    return list;
}

}  // namespace tavimore::model
