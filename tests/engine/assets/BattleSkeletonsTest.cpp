/*
 * Checks the built skeleton files against what the battle looks up in them, using the real assets
 * instead of made-up ones. The parameterised suite runs once per atlas scale: SetUp loads that
 * scale's atlas, read() parses a skeleton against it, and the tests then find bones, slots and
 * animations by name. The fleet placement test stands apart, since it needs no atlas and compares
 * bone positions and scales with a bounding box. TAVIMORE_BUILT_ASSETS_DIR has to name a directory
 * in which the assets are already built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/texture/TextureAtlas.h"

using engine::skeleton::Attachment;
using engine::skeleton::AnimationState;
using engine::skeleton::Skeleton;
using engine::skeleton::SkeletonDataPtr;
using engine::skeleton::SkeletonJson;

namespace {

const std::string kSkeletons = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/skeletons/";

// Gives 30 names: seven species times four types, "terran1" to "dazero4", then two that carry no
// type number. A ship missing from this list is not checked by the loop below.
std::vector<std::string> shipIds() {
    std::vector<std::string> ids;
    for (const char* species : {"terran", "duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero"}) {
        for (int type = 1; type <= 4; ++type) {
            ids.push_back(species + std::to_string(type));
        }
    }
    ids.push_back("ancient");
    ids.push_back("gcds");
    return ids;
}

const std::vector<std::string> kExplosions = {"ion-cannon-explosion", "plasma-cannon-explosion",
                                              "antimatter-cannon-explosion", "plasma-missiles-explosion", "explosion"};

// The skeleton files as the battle reads them: at scale 0.5 with the Battle
// atlas of each scale, so every attachment must find its texture.
class BattleSkeletons : public ::testing::TestWithParam<const char*> {
protected:
    // The test parameter doubles as a directory name, so the "2x" run loads 2x/Battle.atlas, while
    // the skeleton files come from the same directory in both runs.
    void SetUp() override {
        atlas = engine::texture::TextureAtlas::loadFile(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/" + GetParam() +
                                                        "/Battle.atlas");
    }
    SkeletonDataPtr read(const std::string& name) { return SkeletonJson::readFile(kSkeletons + name + ".json", 0.5, atlas.get()); }

    // Owns the atlas for the whole test; read() lends it out as a raw pointer without sharing
    // ownership.
    std::shared_ptr<engine::texture::TextureAtlas> atlas;
};

TEST_P(BattleSkeletons, EveryShipHasTheHullCannonsDamageSlotsAndEngineTheBattleReads) {
    for (const std::string& id : shipIds()) {
        // Adds the ship's name to each failure below, which would otherwise not tell which of the
        // 30 files it came from.
        SCOPED_TRACE(id);
        SkeletonDataPtr data = read(id);
        Skeleton skeleton(data);
        const auto* engine = data->findAnimation("engine");
        // ASSERT and not EXPECT, because the pointer is dereferenced next. It leaves the test
        // body, so the ships after this one are not checked in that run.
        ASSERT_NE(engine, nullptr);
        EXPECT_GT(engine->duration(), 0);
        auto* hull = skeleton.findSlot("shipImage");
        ASSERT_NE(hull, nullptr);
        ASSERT_NE(hull->attachment(), nullptr);
        EXPECT_EQ(hull->attachment()->kind(), Attachment::Kind::Region);
        EXPECT_NE(static_cast<const engine::skeleton::RegionAttachment&>(*hull->attachment()).texture(), nullptr);
        int cannons = 0;
        // Cannon bones must be numbered from 0 without gaps. The count ends at the first missing
        // number, so cannon0 and cannon2 without cannon1 would count as one.
        while (skeleton.findBone("cannon" + std::to_string(cannons))) {
            ++cannons;
        }
        EXPECT_GE(cannons, 1);
        for (int i = 1; i <= 11; ++i) {
            // The numbers are padded to two digits: 9 gives "battle/damage/09" and 10 gives
            // "battle/damage/10".
            std::string name = (i < 10 ? "battle/damage/0" : "battle/damage/") + std::to_string(i);
            auto* slot = skeleton.findSlot(name);
            ASSERT_NE(slot, nullptr) << name;
            ASSERT_NE(slot->attachment(), nullptr) << name;
            auto kind = slot->attachment()->kind();
            // Damage art may be a region or a mesh, whereas the hull above has to be a region.
            EXPECT_TRUE(kind == Attachment::Kind::Region || kind == Attachment::Kind::Mesh) << name;
        }
        // Pins the number of damage slots at eleven: a twelfth one in the art fails here until the
        // loop bound is raised with it.
        EXPECT_EQ(skeleton.findSlot("battle/damage/12"), nullptr);
        // The engine loops: a play and a half leaves it on its track.
        AnimationState state(data);
        state.setAnimation(0, "engine", true);
        state.update(engine->duration() * 1.5);
        state.apply(skeleton);
        EXPECT_NE(state.current(0), nullptr);
    }
}

TEST_P(BattleSkeletons, TheDefenceStandsOnItsBackEdge) {
    Skeleton gcds(read("gcds"));
    // The eight doubles are four corners as x, y pairs, so corners[0] and corners[2] are the x of
    // the first and the second corner.
    std::array<double, 8> corners;
    const auto& hull = static_cast<const engine::skeleton::RegionAttachment&>(*gcds.findSlot("shipImage")->attachment());
    hull.computeWorldVertices(gcds.findSlot("shipImage")->bone().world(), corners);
    // Its art lies left of the origin (mirrored on the defenders' side, it
    // rises from the group's edge).
    EXPECT_DOUBLE_EQ(corners[2], 0);
    EXPECT_LT(corners[0], -100);
}

TEST_P(BattleSkeletons, ExplosionsPlayOnceAndEnd) {
    for (const std::string& id : kExplosions) {
        SCOPED_TRACE(id);
        SkeletonDataPtr data = read(id);
        const auto* animation = data->findAnimation("animation");
        ASSERT_NE(animation, nullptr);
        EXPECT_GT(animation->duration(), 0.2);
        EXPECT_LE(animation->duration(), 1.5);
        AnimationState state(data);
        std::vector<std::string> heard;
        // Both listeners go on before setAnimation, because the start notice is sent from within
        // that call, before any update.
        state.addListener(AnimationState::Event::Start, [&](engine::skeleton::TrackEntry&) { heard.push_back("start"); });
        state.addListener(AnimationState::Event::End, [&](engine::skeleton::TrackEntry&) { heard.push_back("end"); });
        state.setAnimation(0, "animation", false);
        EXPECT_EQ(heard, std::vector<std::string>{"start"});
        // Steps 1/60 s at a time for at most 120 frames, that is 2 s. The longest duration allowed
        // above, 1.5 s, takes about 90 frames, so the cap is reached just when the end notice
        // fails to come, and the comparison below then shows it missing.
        for (int frame = 0; frame < 120 && heard.size() < 2; ++frame) {
            state.update(1.0 / 60);
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, BattleSkeletons, ::testing::Values("1x", "2x"));

TEST(FleetPlacement, EightShipBonesInsideTheBoundsAtScalesTheGroupsAllow) {
    // Read without an atlas: only bones and the bounds box are used.
    Skeleton placement(SkeletonJson::readFile(kSkeletons + "fleetPlacement.json"));
    ASSERT_NE(placement.findBone("root"), nullptr);
    auto* bounds = placement.findSlot("bounds");
    ASSERT_NE(bounds, nullptr);
    ASSERT_NE(bounds->attachment(), nullptr);
    ASSERT_EQ(bounds->attachment()->kind(), Attachment::Kind::BoundingBox);
    std::vector<double> box;
    static_cast<const engine::skeleton::BoundingBoxAttachment&>(*bounds->attachment())
        .computeWorldVertices(bounds->bone().world(), box);
    // Vertices lie in the list as x, y pairs. Starting from the first one and widening over the
    // rest gives the upright box around the shape, whatever order its corners come in.
    double minX = box[0], maxX = box[0], minY = box[1], maxY = box[1];
    for (size_t i = 0; i < box.size(); i += 2) {
        minX = std::min(minX, box[i]);
        maxX = std::max(maxX, box[i]);
        minY = std::min(minY, box[i + 1]);
        maxY = std::max(maxY, box[i + 1]);
    }
    for (int i = 1; i <= 8; ++i) {
        auto* ship = placement.findBone("ship" + std::to_string(i));
        ASSERT_NE(ship, nullptr) << i;
        EXPECT_LE(ship->data().scaleX, 0.9) << i;
        EXPECT_GT(ship->data().scaleX, 0.4) << i;
        // No animation is applied before this, so the positions are those of the pose the file
        // itself gives. The comparisons are strict: a ship on the edge of the box fails.
        EXPECT_GT(ship->worldX(), minX);
        EXPECT_LT(ship->worldX(), maxX);
        EXPECT_GT(ship->worldY(), minY);
        EXPECT_LT(ship->worldY(), maxY);
    }
    // Together with the loop this pins the ships at exactly eight, numbered from 1.
    EXPECT_EQ(placement.findBone("ship9"), nullptr);
    // ship1, the ship added last, stands in front (nearest the enemy, largest).
    EXPECT_EQ(placement.findBone("ship1")->data().scaleX, 0.9);
    EXPECT_GT(placement.findBone("ship1")->worldX(), placement.findBone("ship8")->worldX());
}

}  // namespace
