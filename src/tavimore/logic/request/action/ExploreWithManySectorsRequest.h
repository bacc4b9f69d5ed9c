#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/logic/request/action/ExploreRequest.h"

namespace tavimore::logic::request::action {

// An exploration for a species that draws several sectors for the hex:
// besides the ExploreRequest answers, the numbers of the drawn sectors that
// the player keeps (the others are discarded; all of them when canceled).
// Equals an ExploreRequest only from the base's side: the base compares its
// four fields, this class also needs the other to be one of its own with the
// same kept numbers.
class ExploreWithManySectorsRequest : public tavimore::logic::request::RequestRecord<ExploreWithManySectorsRequest,
                                                                                     ExploreRequest> {
    ORVIK_CLASS(ExploreWithManySectorsRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ExploreWithManySectorsRequest>& fields();

    ExploreWithManySectorsRequest();
    ~ExploreWithManySectorsRequest() override;

    const orvik::collection::ArrayListPtr& selectedSectorNumbers() const noexcept { return _selectedSectorNumbers; }

    void addSelectedSectorNumber(int32_t sectorNumber);

private:
    orvik::collection::ArrayListPtr _selectedSectorNumbers = orvik::collection::ArrayList::create();
};

using ExploreWithManySectorsRequestPtr = std::shared_ptr<ExploreWithManySectorsRequest>;

}  // namespace tavimore::logic::request::action
