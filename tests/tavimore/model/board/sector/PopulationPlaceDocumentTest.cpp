// Stored population places found by fuzzing: one that fails to read under
// one key is not handed out under another (the half-read place, with no
// list, was written by the writer and then refused by the reader), and one
// that holds itself is refused.
#include <gtest/gtest.h>

#include "orvik/object/ObjectInputStream.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

namespace {

TEST(PopulationPlaceDocument, ARefusedPlaceIsNotHandedOutUnderAnotherKey) {
    auto input = orvik::object::ObjectInputStream::readFromJSONString(
        R"({"serializedObjects":[{"className":"com.veltrane.model.board.sector::PopulationPlace","members":)"
        R"({"isOccupied":true,"isAdvanced":false,"acceptedResourcesTypes":"x"}}],)"
        R"("globalKeys":{"first":{"objectIndex":0},"second":{"objectIndex":0}}})");
    EXPECT_ERROR(input->readObject("first"), runtime::error::TypeError,
                 "value for key 'acceptedResourcesTypes' is not a list");
    EXPECT_ERROR(input->readObject("second"), runtime::error::TypeError,
                 "malformed object stream document: record 0 could not be read");
}

TEST(PopulationPlaceDocument, APlaceThatHoldsItselfIsRefused) {
    // Found by fuzzing: the place, its list and the list's array owned one
    // another and leaked.
    EXPECT_ERROR(orvik::object::ObjectInputStream::readFromJSONString(
                     R"({"serializedObjects":[{"className":"com.veltrane.model.board.sector::PopulationPlace",)"
                     R"("members":{"isOccupied":true,"isAdvanced":false,"acceptedResourcesTypes":{"objectIndex":1}}},)"
                     R"({"className":"orvik.collection::ArrayList","members":{"size":1,"elementData":{"objectIndex":2}}},)"
                     R"({"className":"Array","members":{"arrLength":1,"0":{"objectIndex":0}}}],)"
                     R"("globalKeys":{"value":{"objectIndex":0}}})")
                     ->readObject("value"),
                 runtime::error::TypeError, "malformed object stream document: record 2 holds record 0, which holds it");
}

}  // namespace
