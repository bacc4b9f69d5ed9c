// Stream forms of the model enumerations. Disabled until the object streams
// are built; enable them together with the streams.
#include <gtest/gtest.h>

#include "ShipStreamTestSupport.h"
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

using namespace com::veltrane::model;
using namespace ship_stream_test;
using nlohmann::json;
using orvik::enum_::EnumPtr;
using runtime::Value;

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
        json doc = written(Value(c));
        EXPECT_EQ(doc.at("globalKeys").at("value"),
                  json({{"thisIsAnEnum", c->toString()}, {"className", c->getClass().qualifiedName()}}))
            << c->toString();
        EXPECT_TRUE(doc.at("serializedObjects").empty());
        EXPECT_EQ(roundTrip(Value(c)).get(), c.get()) << c->toString();
    }
}

TEST(ModelEnumerationsStream, AnUndeclaredIdentifierReadsAsNull) {
    auto input = orvik::object::ObjectInputStream::readFromJSONString(
        R"({"serializedObjects": [], "globalKeys": {"value": )"
        R"({"thisIsAnEnum": "Frigate", "className": "com.veltrane.model.ship::ShipType"}}})");
    EXPECT_TRUE(input->readObject("value").isNull());
}
