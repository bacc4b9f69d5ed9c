#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/action/ExploreRequest.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::logic::request::action {

// An exploration for a species that draws several sectors for the hex:
// besides the ExploreRequest answers, the numbers of the drawn sectors that
// the player keeps (the others are discarded; all of them when canceled).
// Equals an ExploreRequest only from the base's side: the base compares its
// four fields, this class also needs the other to be one of its own with the
// same kept numbers.
class ExploreWithManySectorsRequest : public ExploreRequest {
    ORVIK_CLASS(ExploreWithManySectorsRequest)
public:
    ExploreWithManySectorsRequest();
    ~ExploreWithManySectorsRequest() override;

    const orvik::collection::ArrayListPtr& selectedSectorNumbers() const noexcept { return _selectedSectorNumbers; }

    void addSelectedSectorNumber(int32_t sectorNumber);

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<ExploreWithManySectorsRequest>& fields();

private:
    orvik::collection::ArrayListPtr _selectedSectorNumbers = orvik::collection::ArrayList::create();
};

using ExploreWithManySectorsRequestPtr = std::shared_ptr<ExploreWithManySectorsRequest>;

}  // namespace tavimore::logic::request::action
