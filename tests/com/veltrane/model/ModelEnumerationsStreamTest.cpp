// Stream forms of the model enumerations.
#include <gtest/gtest.h>

#include "com/veltrane/model/GameOption.h"
#include "com/veltrane/model/GamePhaseType.h"
#include "com/veltrane/model/GameType.h"
#include "com/veltrane/model/ResourceType.h"
#include "com/veltrane/model/board/HexDirection.h"
#include "com/veltrane/model/board/HexModelType.h"
#include "com/veltrane/model/player/PlayerColor.h"
#include "com/veltrane/model/population/PopulationType.h"
#include "com/veltrane/model/ship/ShipType.h"
#include "com/veltrane/model/structure/SpaceStructureType.h"
#include "runtime/ClassInfo.h"
#include "support/StreamTestSupport.h"

using namespace com::veltrane::model;
using namespace stream_test_support;
using orvik::enum_::EnumPtr;
using runtime::Value;

// Takes at least one constant from each of ten enumerations through the writer and back.
TEST(ModelEnumerationsStream, ConstantsAreStoredByIdentifier) {
    const EnumPtr constants[] = {
        player::PlayerColor::Ancient(),   player::PlayerColor::Sixth(),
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
        // The constant stands inline as a marker under the global key and adds no object record,
        // so the record list stays empty.
        EXPECT_EQ(text(at(doc.document(), "serializedObjects")), "[]") << c->toString();
        // Compares addresses, not contents: reading must hand back the one shared constant,
        // because code such as these tests compares enumeration values by pointer.
        EXPECT_EQ(roundTrip(Value(c)).get(), c.get()) << c->toString();
    }
}

// ShipType declares no Frigate. The document is otherwise well formed, and the reader is expected
// to answer with null instead of raising an error, so whoever reads such a value has to allow for
// null.
TEST(ModelEnumerationsStream, AnUndeclaredIdentifierReadsAsNull) {
    EXPECT_TRUE(readDocument(R"({"serializedObjects": [], "globalKeys": {"value": )"
                             R"({"thisIsAnEnum": "Frigate", "className": "com.veltrane.model.ship::ShipType"}}})")
                    .isNull());
}
