// Stream forms of the model enumerations.
#include <gtest/gtest.h>

#include "tavimore/model/GameOption.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "runtime/ClassInfo.h"
#include "support/StreamTestSupport.h"

using namespace tavimore::model;
using namespace stream_test_support;
using orvik::enum_::EnumPtr;
using runtime::Value;

// A constant is written as a marker of identifier plus qualified class name, and reading it must
// give back the existing instance. Code that compares constants by pointer depends on that.
TEST(ModelEnumerationsStream, ConstantsAreStoredByIdentifier) {
    const EnumPtr constants[] = {
        tavimore::model::PlayerColor::Ancient(),   tavimore::model::PlayerColor::Sixth(),
        ResourceType::Materials(),        GamePhaseType::CleanUp(),
        GameType::Supernova(),            population::PopulationType::Advanced(),
        GameOption::NoPlasmaMissiles(),   board::HexDirection::BackwardLeft(),
        board::HexModelType::Middle(),    ship::ShipType::Dreadnought(),
        structure::SpaceStructureType::Orbital(),
    };
    for (const EnumPtr& c : constants) {
        auto doc = written(Value(c));
        EXPECT_EQ(text(at(doc.document(), "globalKeys")),
                  R"({"value":)" + enumMarker(c->toString(), c->getClass().qualifiedName()) + "}");
        // The marker sits inline under its key, so a constant adds no entry to the object table.
        EXPECT_EQ(text(at(doc.document(), "serializedObjects")), "[]") << c->toString();
        // Comparing raw pointers proves that reading resolves to the shared constant and does not
        // build an equal second one.
        EXPECT_EQ(roundTrip(Value(c)).get(), c.get()) << c->toString();
    }
}

// The class name here is the one ShipType is registered under, so it is the identifier that finds
// no constant. The result is a null value, not an error.
TEST(ModelEnumerationsStream, AnUndeclaredIdentifierReadsAsNull) {
    EXPECT_TRUE(readDocument(R"({"serializedObjects": [], "globalKeys": {"value": )"
                             R"({"thisIsAnEnum": "Frigate", "className": "com.veltrane.model.ship::ShipType"}}})")
                    .isNull());
}
