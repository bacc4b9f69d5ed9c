// The design upgrade rules: which placements and removals the queries
// allow, that every query leaves the design as it found it (also when it
// throws), and what placing and removing do.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/EconomyRulesFixture.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"

using economy_rules_fixture::EconomyGame;
using orvik::collection::ArrayList;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipPart;
using tavimore::model::ship::ShipPartPtr;
using tavimore::model::ship::ShipType;

namespace {

// Parts no supply has: a drive that needs no energy, a plain hull, and a
// part without an ability list, which no design can be judged with.
ShipPartPtr freeDrive() {
    // Each call builds a new part, so two calls give different objects. Its one ability is a
    // drive, which lets a design keep a drive while using no energy.
    auto abilities = orvik::collection::TypedList<tavimore::model::ship::shippartability::ShipPartAbility>::create();
    abilities->add(std::make_shared<tavimore::model::ship::shippartability::DriveShipPartAbility>(1));
    return std::make_shared<ShipPart>("test-free-drive", abilities);
}
// Placing this part works, but judging a design that holds it throws. The tests use that to make a
// query fail halfway through.
ShipPartPtr brokenPart() { return std::make_shared<ShipPart>("test-broken", nullptr); }

// One question to canUpgradeShipType. The parts in before are placed first to build the design
// being asked about, and slot may lie outside the design on purpose.
struct UpgradeCase {
    const char* what;
    std::shared_ptr<ShipType> type;
    // Placed beforehand with upgradeShipType: slot and part name (or a test part).
    std::vector<std::pair<int32_t, ShipPartPtr>> before;
    ShipPartPtr part;
    int32_t slot;
    bool expected;
};

}  // namespace

// Interceptor: ion-cannon, nuclear-source, nuclear-drive printed, slot 3
// free; a 2-initiative fixed part; energy 3, used 2. Starbase: ion-cannon,
// hull, hull, electron-computer printed, slot 4 free; fixed 3-source.
TEST(UpgradeRules, PlacementsThatTheQueriesAllowOrRefuse) {
    // All rows share this game and player, so each row has to put the printed designs back before
    // the next begins.
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto part = [&](const char* name) { return game.part(name); };
    const auto interceptor = ShipType::Interceptor();
    // This is the very object printed on the design, needed for the row that offers a printed part
    // to its own slot.
    const auto printedIonCannon = game.design(color, interceptor)->shipPartAtIndex(0);
    // A placement is judged by the whole design it would give, not by the part alone. Replacing
    // the last drive is refused, and so is covering the only source even when nothing uses energy.
    // The same cannon that would overload the design is allowed once a second source is in.
    const std::vector<UpgradeCase> cases{
        {"a hull into the free slot", interceptor, {}, part("improved-hull"), 3, true},
        {"more energy used than produced", interceptor, {}, part("plasma-cannon"), 3, false},
        {"a source that pays for it", interceptor, {{3, part("fusion-source")}}, part("antimatter-cannon"), 0, true},
        {"the last drive replaced", interceptor, {}, part("improved-hull"), 2, false},
        {"a better drive over the drive", interceptor, {{3, part("fusion-source")}}, part("fusion-drive"), 2, true},
        {"the only source replaced, nothing consuming", interceptor,
         {{0, part("improved-hull")}, {2, freeDrive()}}, part("improved-hull"), 1, false},
        {"the printed part itself", interceptor, {}, printedIonCannon, 0, false},
        {"an equal part already installed", interceptor, {{3, part("improved-hull")}}, part("improved-hull"), 3, false},
        {"a supply hull over the printed hull", ShipType::Cruiser(), {}, part("hull"), 3, true},
        {"a drive into a starbase", ShipType::Starbase(), {}, part("nuclear-drive"), 4, false},
        {"a computer into a starbase", ShipType::Starbase(), {}, part("positron-computer"), 4, true},
        {"a slot past the design", interceptor, {}, part("improved-hull"), 4, false},
        {"a slot before the design", interceptor, {}, part("improved-hull"), -1, false},
    };
    const auto printedDesigns = game.designsOf(color);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [slot, placed] : c.before) {
            // Placing does not ask the queries, so a row can set up its design step by step
            // whether or not the steps in between would be allowed.
            game.rules->upgradeShipType(c.type, placed, slot, color, game.model);
        }
        // Taken after the setup, because the query must give back the design including the parts
        // placed beforehand, not the printed one.
        const auto designs = game.designsOf(color);
        EXPECT_EQ(game.rules->canUpgradeShipType(c.type, c.part, c.slot, color, game.model), c.expected);
        EXPECT_TRUE(game.designsEqual(color, designs));
        // Removing uncovers the printed parts again. The ASSERT that follows stops the test if
        // anything is left over, since later rows would then ask about the wrong design.
        for (const auto& [slot, placed] : c.before) game.rules->downgradeShipType(c.type, slot, color, game.model);
        ASSERT_TRUE(game.designsEqual(color, printedDesigns));
    }
}

// The queries are run over each ship type, slot and part, and the designs are compared after each
// call, so a change is caught at the call that made it and cannot be undone by a later one.
TEST(UpgradeRules, TheQueriesLeaveEveryDesignAsItWas) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    // A design with an installed upgrade over a printed part and one in a free slot.
    game.rules->upgradeShipType(ShipType::Cruiser(), game.part("fusion-source"), 1, color, game.model);
    game.rules->upgradeShipType(ShipType::Cruiser(), game.part("gauss-shield"), 5, color, game.model);
    const auto designs = game.designsOf(color);
    std::vector<ShipPartPtr> parts;
    const auto& supply = *game.model->shipParts();
    for (const auto& part : supply) parts.push_back(part);
    parts.push_back(freeDrive());
    // A null part is asked about as well: the query must get through it without throwing and
    // without changing the design.
    parts.push_back(nullptr);
    int32_t allowed = 0;
    for (const auto& type : ShipType::all()) {
        const int32_t slots = game.design(color, type)->size();
        for (int32_t slot = 0; slot < slots; ++slot) {
            for (const auto& part : parts) {
                // The answers are only counted. The count must end above zero, so that the sweep
                // is known to include placements that were allowed and not just early refusals.
                allowed += game.rules->canUpgradeShipType(type, part, slot, color, game.model) ? 1 : 0;
                ASSERT_TRUE(game.designsEqual(color, designs)) << type->toString() << " " << slot;
            }
            // The answer is ignored, as only the unchanged design matters here.
            game.rules->canDowngradeShipType(type, slot, color, game.model);
            ASSERT_TRUE(game.designsEqual(color, designs)) << type->toString() << " " << slot;
        }
    }
    EXPECT_GT(allowed, 0);
    for (const auto& part : parts) {
        game.rules->canUpgradeAnyShipType(part, color, game.model);
        ASSERT_TRUE(game.designsEqual(color, designs));
    }
    // The installed upgrades themselves are the same objects as before.
    EXPECT_EQ(game.design(color, ShipType::Cruiser())->shipPartAtIndex(1), game.part("fusion-source"));
    // shipParts() holds the installed upgrades alone, while shipPartAtIndex falls back to the
    // printed part. A slot without an upgrade must still be null here: a query that put the
    // printed part back as an upgrade would look right through shipPartAtIndex.
    EXPECT_EQ(game.design(color, ShipType::Cruiser())->shipParts()->at(0), nullptr);
}

// The restoring has to happen on the way out of a failing query too, or the part being tried would
// stay in the player's design. A free slot, a printed slot, the search over all types and a
// removal are tried in turn.
TEST(UpgradeRules, AQueryThatThrowsStillRestoresTheDesign) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    const auto interceptor = ShipType::Interceptor();
    const char* const noAbilities = "ship part 'test-broken' has no ability list";
    auto designs = game.designsOf(color);
    EXPECT_ERROR(game.rules->canUpgradeShipType(interceptor, brokenPart(), 3, color, game.model),
                 runtime::error::TypeError, noAbilities);
    EXPECT_TRUE(game.designsEqual(color, designs));
    // Slot 0 has a printed part underneath, so here the restored state is a covered slot shown
    // again, not an empty one.
    EXPECT_ERROR(game.rules->canUpgradeShipType(interceptor, brokenPart(), 0, color, game.model),
                 runtime::error::TypeError, noAbilities);
    EXPECT_TRUE(game.designsEqual(color, designs));
    EXPECT_ERROR(game.rules->canUpgradeAnyShipType(brokenPart(), color, game.model), runtime::error::TypeError,
                 noAbilities);
    EXPECT_TRUE(game.designsEqual(color, designs));

    // Taking out one part leaves another that cannot be judged.
    game.rules->upgradeShipType(interceptor, brokenPart(), 0, color, game.model);
    // Both placements succeed although the design now holds a part that cannot be judged, since
    // placing does not check the design.
    game.rules->upgradeShipType(interceptor, game.part("improved-hull"), 3, color, game.model);
    designs = game.designsOf(color);
    // The query takes the hull out of slot 3 and then has to judge the rest, where slot 0 throws.
    // The hull must be back in slot 3 afterwards, as the same object.
    EXPECT_ERROR(game.rules->canDowngradeShipType(interceptor, 3, color, game.model), runtime::error::TypeError,
                 noAbilities);
    EXPECT_TRUE(game.designsEqual(color, designs));
    EXPECT_EQ(game.design(color, interceptor)->shipPartAtIndex(3), game.part("improved-hull"));
}

// A removal is allowed when the slot holds an upgrade without the printed flag and the design left
// behind is valid. The steps build on one another, so their order matters.
TEST(UpgradeRules, RemovalsThatTheQueriesAllowOrRefuse) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    const auto interceptor = ShipType::Interceptor();
    auto& rules = *game.rules;
    // A printed part and an empty slot cannot be emptied.
    EXPECT_FALSE(rules.canDowngradeShipType(interceptor, 0, color, game.model));
    EXPECT_FALSE(rules.canDowngradeShipType(interceptor, 3, color, game.model));
    // Slots just past either end give a plain no, whereas placing into slot 4 throws a RangeError.
    EXPECT_FALSE(rules.canDowngradeShipType(interceptor, 4, color, game.model));
    EXPECT_FALSE(rules.canDowngradeShipType(interceptor, -1, color, game.model));
    // An upgrade whose removal leaves a valid design.
    rules.upgradeShipType(interceptor, game.part("improved-hull"), 3, color, game.model);
    EXPECT_TRUE(rules.canDowngradeShipType(interceptor, 3, color, game.model));
    // A source that the weapons need.
    rules.upgradeShipType(interceptor, game.part("fusion-source"), 3, color, game.model);
    // The new cannon lives on the source in slot 3, so that source may not go. The cannon itself
    // may, because the printed ion cannon shows again and the design stays valid.
    rules.upgradeShipType(interceptor, game.part("antimatter-cannon"), 0, color, game.model);
    EXPECT_FALSE(rules.canDowngradeShipType(interceptor, 3, color, game.model));
    EXPECT_TRUE(rules.canDowngradeShipType(interceptor, 0, color, game.model));
    // An installed part that carries the printed flag stays.
    auto printedHull = game.design(color, ShipType::Cruiser())->shipPartAtIndex(3);
    // The hull is printed on the cruiser, not on the interceptor. The refusal that follows
    // therefore comes from the flag the part carries and not from the interceptor's own printed
    // slots.
    ASSERT_TRUE(printedHull->isBasicPart());
    rules.upgradeShipType(interceptor, printedHull, 0, color, game.model);
    EXPECT_FALSE(rules.canDowngradeShipType(interceptor, 0, color, game.model));
    // Trying a part over it gives it back, flag or not.
    const auto designs = game.designsOf(color);
    // To try the cannon the query must lift the flagged hull out for a moment and put it back,
    // although a removal of that hull is refused. The last check looks for the same object among
    // the installed upgrades.
    EXPECT_TRUE(rules.canUpgradeShipType(interceptor, game.part("ion-cannon"), 0, color, game.model));
    EXPECT_TRUE(game.designsEqual(color, designs));
    EXPECT_EQ(game.design(color, interceptor)->shipParts()->at(0), printedHull);
}

TEST(UpgradeRules, PlacingReplacesAndRemovingShowsThePrintedPartAgain) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    const auto interceptor = ShipType::Interceptor();
    auto& player = game.player(color);
    // Two pieces in stock make any change by placing or removing visible: one taken would leave 1,
    // one returned would give 3.
    player.shipParts()->addCount(runtime::Value(game.part("plasma-cannon")), 2);
    const auto printed = game.design(color, interceptor)->shipPartAtIndex(0);
    game.rules->upgradeShipType(interceptor, game.part("plasma-cannon"), 0, color, game.model);
    EXPECT_EQ(game.design(color, interceptor)->shipPartAtIndex(0), game.part("plasma-cannon"));
    // This part was not put in stock, yet it is placed. It takes over the slot, which keeps one
    // upgrade at a time.
    game.rules->upgradeShipType(interceptor, game.part("antimatter-cannon"), 0, color, game.model);
    EXPECT_EQ(game.design(color, interceptor)->shipPartAtIndex(0), game.part("antimatter-cannon"));
    // Nothing goes back to the stock.
    EXPECT_EQ(player.shipParts()->size(), 1);
    // Still 2 after a plasma cannon was placed and then replaced, so placing does not draw from
    // the stock either.
    EXPECT_EQ(player.shipParts()->elementCountAt(0), 2);
    // Removing goes back to the printed part and not to the plasma cannon that was there before,
    // as replaced upgrades are not remembered.
    game.rules->downgradeShipType(interceptor, 0, color, game.model);
    EXPECT_EQ(game.design(color, interceptor)->shipPartAtIndex(0), printed);
    // Removing from an empty slot does nothing and does not throw.
    game.rules->downgradeShipType(interceptor, 3, color, game.model);
    EXPECT_EQ(game.design(color, interceptor)->shipPartAtIndex(3), nullptr);
    EXPECT_ERROR(game.rules->upgradeShipType(interceptor, printed, 4, color, game.model), runtime::error::RangeError,
                 "Index: 4, Size: 4");
    // Another player's designs are its own.
    EXPECT_EQ(game.design(PlayerColor::Second(), interceptor)->shipParts()->at(0), nullptr);
}

// isShipDesignValid is stricter than checkShipDesignForShipType: the steps find designs that pass
// the check and are still not valid, namely a starbase with a drive and an interceptor that makes
// no energy.
TEST(UpgradeRules, DesignChecks) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& rules = *game.rules;
    for (const auto& type : ShipType::all()) {
        EXPECT_TRUE(rules.isShipDesignValid(type, color, game.model)) << type->toString();
        EXPECT_TRUE(rules.checkShipDesignForShipType(type, color, game.model)) << type->toString();
    }
    // A starbase with a drive passes the check but is no valid design.
    rules.upgradeShipType(ShipType::Starbase(), game.part("nuclear-drive"), 4, color, game.model);
    EXPECT_TRUE(rules.checkShipDesignForShipType(ShipType::Starbase(), color, game.model));
    EXPECT_FALSE(rules.isShipDesignValid(ShipType::Starbase(), color, game.model));
    // An interceptor without a drive, then using more than it makes.
    const auto interceptor = ShipType::Interceptor();
    // The hull covers the printed drive in slot 2, and an interceptor without a drive fails both.
    rules.upgradeShipType(interceptor, game.part("improved-hull"), 2, color, game.model);
    EXPECT_FALSE(rules.checkShipDesignForShipType(interceptor, color, game.model));
    EXPECT_FALSE(rules.isShipDesignValid(interceptor, color, game.model));
    // The test drive replaces the hull, so the design has a drive again and the check passes. The
    // energy use alone can then make the next step fail.
    rules.upgradeShipType(interceptor, freeDrive(), 2, color, game.model);
    EXPECT_TRUE(rules.checkShipDesignForShipType(interceptor, color, game.model));
    rules.upgradeShipType(interceptor, game.part("antimatter-cannon"), 3, color, game.model);
    EXPECT_FALSE(rules.checkShipDesignForShipType(interceptor, color, game.model));
    EXPECT_FALSE(rules.isShipDesignValid(interceptor, color, game.model));
    // No energy at all, nothing using any: the check passes, the design is not valid.
    rules.downgradeShipType(interceptor, 3, color, game.model);
    rules.upgradeShipType(interceptor, game.part("improved-hull"), 0, color, game.model);
    // With the cannon and now the source covered by hulls, energy made and used are both zero.
    // Zero covers zero, so the check passes, but a valid design needs some energy.
    rules.upgradeShipType(interceptor, game.part("improved-hull"), 1, color, game.model);
    EXPECT_TRUE(rules.checkShipDesignForShipType(interceptor, color, game.model));
    EXPECT_FALSE(rules.isShipDesignValid(interceptor, color, game.model));
}
