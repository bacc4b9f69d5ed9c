// A stored population place that fails to read under one key is not handed
// out under another (found by fuzzing): the half-read place, with no list,
// was written by the writer and then refused by the reader.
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

}  // namespace
