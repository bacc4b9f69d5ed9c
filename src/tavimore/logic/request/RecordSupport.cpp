/*
 * Gives the request records their shared helpers: a text form made by a round trip through the
 * object streams, a cube counter and the null reference error.
 */
#include "tavimore/logic/request/RecordSupport.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassInfo.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request {

std::string RecordSupport::text(const runtime::Object& record, const orvik::object::Serializable& stored,
                                const std::vector<std::string>& keys) {
    // Written with no record open, the keys become the document's global
    // keys, which a reader gives back one by one.
    orvik::object::ObjectOutputStream output;
    // Writing and reading back shows what is really stored, not the record's members in memory.
    stored.writeObject(output);
    orvik::object::ObjectInputStream input(output.takeJsonData());
    std::string text = "[" + record.getClass().name();
    for (const std::string& key : keys) {
        // Keys "a" and "b" holding 3 and null give "[Name a=3 b=null]".
        runtime::Value value = input.readObject(key);
        text += " " + key + "=" + (value.isNullish() ? std::string("null") : value.toString());
    }
    return text + "]";
}

void RecordSupport::countOneMore(orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>& counts,
                                 const std::shared_ptr<model::ResourceType>& resourceType) {
    // A missing track reads as 0 and is stored as 1; a track at 2 becomes 3.
    counts.set(resourceType, model::ModelUtil::addInt(counts.valueFor(resourceType, 0), 1));
}

// Kept out of the header's template so that the header need not include the error type.
void RecordSupport::throwNullReference() {
    throw runtime::error::TypeError::nullReference();
}

}  // namespace tavimore::logic::request
