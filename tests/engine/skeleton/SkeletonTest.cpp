/*
 * Exercises the path from skeleton JSON to a posed figure. SkeletonJson::parse turns the text into
 * data, a Skeleton is built on that data, and world positions are read back through its bones and
 * the attachments in its slots. Bone fields such as rotation and scaleX are local values, so the
 * tests call updateWorldTransform after changing them and before reading world values. Other tests
 * read the parsed data directly, sample a Curve, or compare the full message of a refused
 * document. The expected numbers are worked out from kChainSkeleton, so changing that text means
 * recomputing them here.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/Curve.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TestSkeletons.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"
#include "support/ExpectError.h"

using engine::skeleton::Attachment;
using engine::skeleton::BoundingBoxAttachment;
using engine::skeleton::Curve;
using engine::skeleton::RegionAttachment;
using engine::skeleton::Skeleton;
using engine::skeleton::SkeletonJson;

namespace {

// Tolerance for coordinates that went through bone transforms, where a turn by 90 degrees can
// leave tiny rounding remainders. Values that come out exact in binary are compared with EXPECT_EQ
// instead.
constexpr double kEps = 1e-9;

TEST(SkeletonBones, WorldTransformsOfAChainFollowParentRotationAndScale) {
    Skeleton s(SkeletonJson::parse(enginetest::kChainSkeleton, "chain"));
    auto* root = s.findBone("root");
    auto* arm = s.findBone("arm");
    auto* hand = s.findBone("hand");
    // Stops the test here if a lookup failed, because the lines below dereference all three
    // pointers.
    ASSERT_TRUE(root && arm && hand);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(hand->parent(), arm);
    // Setup pose: everything along x.
    EXPECT_NEAR(arm->worldX(), 36, kEps);
    // The offsets add up along the chain: 32 + 4 + 16 = 52. The hand's own scale of 0.5 does not
    // move its origin; it only affects what is expressed in the hand's space. These values are
    // read straight after construction, so a new Skeleton must already have its world transforms
    // worked out.
    EXPECT_NEAR(hand->worldX(), 52, kEps);
    EXPECT_NEAR(hand->worldY(), 32, kEps);

    // The root turned a quarter clockwise (y down) and scaled by 2: the
    // chain now points down, its offsets doubled.
    root->rotation = 90;
    // With the turn, an offset along x becomes one along y, twice as long. The arm lands at y = 32
    // + 4 × 2 = 40 and the hand at 32 + (4 + 16) × 2 = 72, while x stays at the root's 32.
    root->scaleX = root->scaleY = 2;
    s.updateWorldTransform();
    EXPECT_NEAR(arm->worldX(), 32, kEps);
    EXPECT_NEAR(arm->worldY(), 40, kEps);
    EXPECT_NEAR(hand->worldX(), 32, kEps);
    EXPECT_NEAR(hand->worldY(), 72, kEps);
    // The hand's own half scale: a point 4 along its x lies 4 × 0.5 × 2 further down.
    auto p = hand->localToWorld(4, 0);
    EXPECT_NEAR(p.x, 32, kEps);
    EXPECT_NEAR(p.y, 76, kEps);
    // The way back must undo rotation and both scales, so the world point (32, 76) gives the local
    // (4, 0) again.
    auto back = hand->worldToLocal(p.x, p.y);
    EXPECT_NEAR(back.x, 4, kEps);
    EXPECT_NEAR(back.y, 0, kEps);

    // A negative root scale mirrors the whole chain.
    root->rotation = 0;
    // The root's own position is not mirrored, only what hangs from it: the hand goes to 32 - (4 +
    // 16) = 12.
    root->scaleX = -1;
    root->scaleY = 1;
    s.updateWorldTransform();
    EXPECT_NEAR(hand->worldX(), 12, kEps);
    // Restores the local values from the data. The world transforms are refreshed by the separate
    // update that follows, which brings the hand back to 52.
    s.setBonesToSetupPose();
    s.updateWorldTransform();
    EXPECT_NEAR(hand->worldX(), 52, kEps);
}

TEST(SkeletonBones, AttachmentsGiveWorldVerticesThroughTheirBone) {
    Skeleton s(SkeletonJson::parse(enginetest::kChainSkeleton, "chain"));
    auto* slot = s.findSlot("arm");
    ASSERT_NE(slot, nullptr);
    // The kind is checked first because the static_cast below does no check of its own.
    ASSERT_EQ(slot->attachment()->kind(), Attachment::Kind::Region);
    const auto& region = static_cast<const RegionAttachment&>(*slot->attachment());
    std::array<double, 8> v;
    // The corners come as x, y pairs in the order top left, top right, bottom left, bottom right,
    // not around the outline. The caller passes the bone's world transform, so the attachment
    // itself holds no pose.
    region.computeWorldVertices(slot->bone().world(), v);
    // 16 × 8 centred 8 along the arm (which starts at 36, 32).
    const std::array<double, 8> expected = {36, 28, 52, 28, 36, 36, 52, 36};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(v[i], expected[i], kEps) << i;
    }
    s.findBone("arm")->rotation = 90;
    s.updateWorldTransform();
    // The quarter turn takes a local (x, y) to (-y, x). The bottom right corner (16, 4) becomes
    // (-4, 16), which from the arm's origin (36, 32) is (32, 48), the last pair of the array.
    region.computeWorldVertices(slot->bone().world(), v);
    EXPECT_NEAR(v[0], 40, kEps);  // top left corner turned: (36 + 4, 32 + 0)
    EXPECT_NEAR(v[1], 32, kEps);
    EXPECT_NEAR(v[6], 32, kEps);
    EXPECT_NEAR(v[7], 48, kEps);

    const auto& box = static_cast<const BoundingBoxAttachment&>(*s.findSlot("bounds")->attachment());
    std::vector<double> points;
    // Four corners give eight numbers. Added to the root's (32, 32), the first x is -20 + 32 = 12,
    // and index 5, the y of the third corner, is 10 + 32 = 42.
    box.computeWorldVertices(s.findBone("root")->world(), points);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_NEAR(points[0], 12, kEps);
    EXPECT_NEAR(points[5], 42, kEps);
}

TEST(SkeletonBones, ReadingAtAScaleScalesLengthsNotAnglesOrScales) {
    // The third argument multiplies lengths while reading: the root's x of 32 becomes 16 and the
    // mesh's first vertex goes from -12 to -6. The hand's scaleX stays 0.5, since scaling it too
    // would shrink the hand twice. Halving these numbers is exact, hence the plain equality.
    auto data = SkeletonJson::parse(enginetest::kChainSkeleton, "chain", 0.5);
    EXPECT_EQ(data->bones()[0].x, 16);
    EXPECT_EQ(data->bones()[2].x, 8);
    EXPECT_EQ(data->bones()[2].scaleX, 0.5);
    // Attachments of a skin are looked up by slot index and name; 1 is the arm's place in the slot
    // list and 0 the body's.
    const auto& region = static_cast<const RegionAttachment&>(*data->defaultSkin().attachment(1, "arm"));
    EXPECT_EQ(region.setup().width, 8);
    EXPECT_EQ(region.x(), 4);
    const auto& mesh = static_cast<const engine::skeleton::MeshAttachment&>(*data->defaultSkin().attachment(0, "body"));
    EXPECT_EQ(mesh.vertices()[0], -6);
}

TEST(SkeletonBones, SlotsStartInTheSetupPoseAndSwitchAttachmentsByName) {
    Skeleton s(SkeletonJson::parse(enginetest::kChainSkeleton, "chain"));
    auto* hand = s.findSlot("hand");
    EXPECT_EQ(hand->attachment()->name(), "glow");
    // The slot colour "ff8080ff" is kept as fractions of 255, so the green byte 80 in hexadecimal
    // reads as 128 / 255.
    EXPECT_EQ(s.findSlot("arm")->color.g, 128 / 255.0);
    EXPECT_TRUE(s.setAttachment("hand", "spark"));
    EXPECT_EQ(hand->attachment()->name(), "spark");
    // An unknown attachment or an unknown slot is reported by the result, not by an error, and the
    // slot keeps what it showed.
    EXPECT_FALSE(s.setAttachment("hand", "nothing"));
    EXPECT_FALSE(s.setAttachment("nothing", "spark"));
    EXPECT_EQ(hand->attachment()->name(), "spark");
    // An empty optional is a valid request to show nothing, so it succeeds where an unknown name
    // fails.
    EXPECT_TRUE(s.setAttachment("hand", std::nullopt));
    EXPECT_EQ(hand->attachment(), nullptr);
    s.setSlotsToSetupPose();
    EXPECT_EQ(hand->attachment()->name(), "glow");
    EXPECT_EQ(s.findBone("nothing"), nullptr);
}

TEST(SkeletonCurve, LinearSteppedAndBezierShares) {
    Curve linear;
    EXPECT_EQ(linear.apply(0.25), 0.25);
    Curve stepped{Curve::Kind::Stepped};
    // A stepped curve holds the start value for the whole interval and jumps only at its end.
    EXPECT_EQ(stepped.apply(0.99), 0);
    EXPECT_EQ(stepped.apply(1), 1);
    // Control points on the diagonal: the straight line again.
    Curve straight{Curve::Kind::Bezier, 1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3};
    EXPECT_NEAR(straight.apply(0.3), 0.3, 1e-9);
    // The curve maps a share of time to a share of change. On the cubic with these control points,
    // time 0.5 is reached at a parameter of about 0.35, where the change is only about 0.28.
    Curve easeIn{Curve::Kind::Bezier, 0.5, 0, 1, 1};
    EXPECT_LT(easeIn.apply(0.5), 0.5);
    // Shares outside 0 to 1 are held at the ends instead of being extrapolated.
    EXPECT_EQ(easeIn.apply(-1), 0);
    EXPECT_EQ(easeIn.apply(2), 1);
}

TEST(SkeletonJsonReading, RefusesMalformedFilesWithTheFault) {
    struct Case {
        const char* text;
        // The message after the common prefix, which the loop below puts in front.
        const char* fault;
    };
    // The messages name the place from the outside in, such as skin, slot and attachment, and
    // count keys from 0. Some cases sit right at a limit: three vertices allow the indices 0 to 2,
    // so 3 is refused, and two points are one short of a bounding box. A parent listed after its
    // child is refused even though it exists, which keeps the bone list in parent-first order.
    const Case cases[] = {
        {"{", "not a JSON document (Error #1132: Invalid JSON parse input.)"},
        {"[]", "the document is not an object"},
        {R"({"bones": []})", "no bones"},
        {R"({"skeleton": {"version": 2}, "bones": [{"name": "a"}]})", "unknown version 2"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bone a: parent b is not listed before it"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone a is listed twice"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "bone a: \"x\" is not a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "slot s: no bone b"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "slot s: \"color\" is not a colour (rrggbb or rrggbbaa): red"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "blend": "glow"}]})",
         "slot s: unknown blend glow"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "slot s: no attachment x in the default skin"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"t": {}}}})", "skin default: no slot t"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"x": {"type": "sprite"}}}}})",
         "skin default slot s attachment x: unknown attachment type sprite"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"m": {"type": "mesh", "vertices": [0, 0, 1, 0, 0, 1],
                                                "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 3]}}}}})",
         "skin default slot s attachment m: triangle index 3 outside the mesh's vertices"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"m": {"type": "mesh", "vertices": [0, 0, 1, 0, 0, 1],
                                                "uvs": [0, 0], "triangles": [0, 1, 2]}}}}})",
         "skin default slot s attachment m: 1 texture coordinates for 3 vertices"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"b": {"type": "boundingbox", "vertices": [0, 0, 1, 1]}}}}})",
         "skin default slot s attachment b: a bounding box needs pairs of coordinates, at least three"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
             [{"time": 1}, {"time": 0.5}]}}}}})",
         "animation x bone a rotate key 1: keys out of time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"shear": []}}}}})",
         "animation x bone a: unknown bone timeline shear"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {}}}}})", "animation x: no bone b"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
             [{"time": 0, "curve": [2, 0, 1, 1]}]}}}}})",
         "animation x bone a rotate key 0: \"curve\" is neither linear, stepped nor [x1, y1, x2, y2] with x1, x2 "
         "in 0 … 1"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": {"x": {"slots": {"s": {"attachment": [{"time": 0, "name": "y"}]}}}}})",
         "animation x slot s attachment key 0: no attachment y in the default skin"},
    };
    for (const Case& c : cases) {
        // The JSON is streamed into the failure message because all cases share this one line.
        EXPECT_ERROR(SkeletonJson::parse(c.text, "bad"), runtime::error::ArgumentError,
                     std::string("malformed skeleton bad: ") + c.fault)
            << c.text;
    }
}

TEST(SkeletonJsonReading, FindsTexturesInTheAtlasOrRefusesTheFile) {
    auto atlas = enginetest::chainAtlas();
    auto data = SkeletonJson::parse(enginetest::kChainSkeleton, "chain", 1, atlas.get());
    const auto& region = static_cast<const RegionAttachment&>(*data->defaultSkin().attachment(1, "arm"));
    // The texture is found by the attachment's "path", here "split", and not by its name "arm".
    EXPECT_EQ(region.texture(), atlas->texture("split"));
    // Without an atlas the geometry stays and nothing has a texture.
    auto bare = SkeletonJson::parse(enginetest::kChainSkeleton, "chain");
    EXPECT_EQ(static_cast<const RegionAttachment&>(*bare->defaultSkin().attachment(1, "arm")).texture(), nullptr);

    // This attachment has no "path", so its own name "hull" is what gets looked up, and the atlas
    // has only "split" and "grey".
    std::string missing = R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
        "skins": {"default": {"s": {"hull": {"width": 4, "height": 4}}}}})";
    EXPECT_ERROR(SkeletonJson::parse(missing, "ship", 1, atlas.get()), runtime::error::ArgumentError,
                 "malformed skeleton ship: skin default slot s attachment hull: no texture hull in atlas Chain");
    EXPECT_ERROR(SkeletonJson::readFile("/nonexistent/ship.json"), runtime::error::IOError,
                 "cannot read the skeleton /nonexistent/ship.json");
    // The document "{}" has no bones either, yet the message is about the scale: the scale is
    // checked before the content.
    EXPECT_ERROR(SkeletonJson::parse("{}", "x", 0), runtime::error::ArgumentError,
                 "skeleton scale must be a positive number");
}

TEST(SkeletonJsonReading, KeepsOrderAndFindsByName) {
    auto data = SkeletonJson::parse(enginetest::kChainSkeleton, "chain");
    EXPECT_EQ(data->name(), "chain");
    ASSERT_EQ(data->slots().size(), 4u);
    // Slots keep the order of the JSON, and findSlot and findBone return indices into these lists.
    // A slot without "blend" gets Auto.
    EXPECT_EQ(data->slots()[2].name, "hand");
    EXPECT_EQ(data->slots()[2].blend, engine::render::BlendMode::Add);
    EXPECT_EQ(data->slots()[0].blend, engine::render::BlendMode::Auto);
    EXPECT_EQ(data->findSlot("bounds"), 3);
    EXPECT_EQ(data->findBone("hand"), 2);
    ASSERT_NE(data->findAnimation("spin"), nullptr);
    // The duration matches the time of the animation's last key: 2 for "spin" and 0.5 for "short".
    EXPECT_EQ(data->findAnimation("spin")->duration(), 2);
    EXPECT_EQ(data->findAnimation("short")->duration(), 0.5);
    EXPECT_EQ(data->findAnimation("none"), nullptr);
}

}  // namespace
