#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedMap.h"

namespace orvik::object {
class Serializable;
}
namespace runtime {
class Object;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::request {

// What the request and entry records share beyond their field tables.
class RecordSupport {
public:
    RecordSupport() = delete;

    // The text form of a record, as the request log's trace lines show an
    // answer: "[ClassName key=value ...]" with the stored keys in order and
    // each value as it reads back from the record's stored form
    // (enumeration constants by name, lists and maps with their entries).
    static std::string text(const runtime::Object& record, const orvik::object::Serializable& stored,
                            const std::vector<std::string>& keys);

    // The answer list or map an adder changes; a seat may have set it to
    // none, which is the runtime's null reference error here.
    template <class L>
    static L& present(const std::shared_ptr<L>& list) {
        if (!list) throwNullReference();
        return *list;
    }

    // One more cube for the track of resourceType (a track not yet in the
    // map starts at 1).
    static void countOneMore(orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>& counts,
                             const std::shared_ptr<model::ResourceType>& resourceType);

private:
    [[noreturn]] static void throwNullReference();
};

}  // namespace tavimore::logic::request
