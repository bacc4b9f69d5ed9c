#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::logic::request::combat {

// The hexes that a colour takes over after the battles of a round, out
// of those offered to it, each with one influence disc, in order. Stored
// under the keys of the hit requests ("hitIndexes" for the offered hexes,
// "assignedHits" for the taken ones), which saved logs and other devices
// rely on. Keeps the list of offered hexes it is given (no copy); the
// taken list may be set to none, which the state reads as empty.
class TakeControlRequest : public tavimore::logic::request::RequestRecord<TakeControlRequest> {
    ORVIK_CLASS(TakeControlRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<TakeControlRequest>& fields();

    explicit TakeControlRequest(orvik::collection::ArrayListPtr hexIndexes = nullptr);
    ~TakeControlRequest() override;

    const orvik::collection::ArrayListPtr& hexIndexes() const noexcept { return _hexIndexes; }
    const orvik::collection::ArrayListPtr& hexIndexesToAdd() const noexcept { return _hexIndexesToAdd; }
    void setHexIndexesToAdd(orvik::collection::ArrayListPtr hexIndexesToAdd) noexcept {
        _hexIndexesToAdd = std::move(hexIndexesToAdd);
    }

    void addInfluenceToHexIndex(int32_t hexIndex);

private:
    orvik::collection::ArrayListPtr _hexIndexes;
    orvik::collection::ArrayListPtr _hexIndexesToAdd = orvik::collection::ArrayList::create();
};

using TakeControlRequestPtr = std::shared_ptr<TakeControlRequest>;

}  // namespace tavimore::logic::request::combat
