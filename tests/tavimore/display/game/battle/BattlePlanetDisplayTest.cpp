/*
 * Checks how a planet group scales its art, fills its readout, shows shots bursting on it and
 * fades a nuke's glare. The fixture builds groups from fixed random seeds and logs their finish
 * notices with time and sender, while run moves the jugglers of the given groups and the fixture's
 * clock together in 10 ms steps. The tests then compare logged times with the expected delays and
 * flight times. A group has to be set up as a planet or an orbital before it can take a shot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/text/TextField.h"
#include "orvik/random/Random.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/ExplosionDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::battle::groups::BattlePlanetDisplay;
using tavimore::model::ResourceType;

namespace {

class PlanetGroups : public ::testing::Test {
protected:
    // Each group has its own generator, so two groups with the same seed draw the same sequence
    // whatever order they are stepped in. The listener holds a raw pointer to the group: a shared
    // one would make the group own itself through its listener and never be freed.
    std::shared_ptr<BattlePlanetDisplay> planet(double h, double seed = 3) {
        auto p = std::make_shared<BattlePlanetDisplay>(400, h, "left", *assets, displaytest::battleTexts(),
                                                       std::make_shared<orvik::random::Random>(seed));
        for (const char* type : {BattlePlanetDisplay::RECEIVE_SALVO_FINISHED_EVENT, BattlePlanetDisplay::NUKE_FINISHED_EVENT}) {
            p->addNoticeListener(type, [this, raw = p.get()](engine::notice::Notice& n) {
                events.push_back({n.type(), now, raw});
            });
        }
        return p;
    }

    // The step count is rounded because a quotient such as 0.66 / 0.01 may land just below a whole
    // number, and a plain cast would then lose a step. The clock moves before the jugglers, so a
    // notice carries the time at the end of its step.
    void run(const std::vector<BattlePlanetDisplay*>& planets, double seconds) {
        const int steps = static_cast<int>(std::round(seconds / 0.01));
        for (int i = 0; i < steps; ++i) {
            now += 0.01;
            for (auto* p : planets) {
                p->juggler()->advanceTime(0.01);
            }
        }
    }

    struct Event {
        std::string type;
        double at;
        // Only tells the senders apart; the test's own shared pointer keeps the group alive.
        BattlePlanetDisplay* planet;
    };
    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets = displaytest::battleAssets();
    std::vector<Event> events;
    double now = 0;
};

TEST_F(PlanetGroups, ArtIsScaledToNinetyPercentOfTheGroupAtMost) {
    auto small = planet(100);
    small->setupPlanet(ResourceType::Money().get(), 2, 3);
    small->validateLayout();
    // The art is 200 high at full scale, so a group 100 high gives 0.9 * 100 / 200 = 0.45. It then
    // stands 90 high with its lower edge on the group's bottom, from y = 10 to 100.
    EXPECT_NEAR(small->artScale(), 0.9 * 100 / 200, 1e-12);
    const auto art = small->planetImage()->getBounds(small.get());
    EXPECT_NEAR(art.height, 90, 1e-9);
    EXPECT_NEAR(art.y + art.height, 100, 1e-9);
    EXPECT_NEAR(art.x, 0, 1e-9);
    // Setting the same size again must leave the scale at 0.45, not shrink art that is already
    // scaled.
    small->setSize(400, 100);
    small->validateLayout();
    EXPECT_NEAR(small->artScale(), 0.45, 1e-12);
    auto tall = planet(400);
    tall->setupOrbital(1, 1);
    tall->validateLayout();
    // Here 0.9 * 400 / 200 would be 1.8, but the art is never enlarged beyond its own size.
    EXPECT_EQ(tall->artScale(), 1);
    EXPECT_EQ(tall->planetImage()->texture(), displaytest::battleStore()->texture("ui/battle/planets/orbital"));
    // The readout over the middle of the art, a little above its centre.
    EXPECT_EQ(tall->hitDisplay()->x(), 180);
    // 5/9 of 200 is 111.1, and 400 - 111.1 is cut to 288, a whole pixel.
    EXPECT_EQ(tall->hitDisplay()->y(), std::trunc(400 - 5.0 / 9.0 * 200));
    EXPECT_EQ(tall->getChildIndex(tall->planetImage().get()), 0);
    EXPECT_EQ(tall->getChildIndex(tall->nukeImage().get()), 2);
}

TEST_F(PlanetGroups, APlanetOfNoSingleResourceShowsTheUniversalArt) {
    auto p = planet(200);
    EXPECT_EQ(p->hitDisplay()->alpha(), 0);
    p->setupPlanet(nullptr, 0, 2);
    EXPECT_EQ(p->planetImage()->texture(), displaytest::battleStore()->texture("ui/battle/planets/universal"));
    EXPECT_EQ(p->hitDisplay()->alpha(), 1);
    EXPECT_EQ(p->hitDisplay()->hullTextField()->text(), "0/2");
    EXPECT_EQ(p->damagePointCount(), 13u);
    p->setColonies(1, 2);
    EXPECT_EQ(p->hitDisplay()->hullTextField()->text(), "1/2");
}

TEST_F(PlanetGroups, HitsShowInTheIonRow) {
    auto p = planet(200);
    p->setupPlanet(ResourceType::Science().get(), 1, 1);
    p->setHits(3);
    p->hitDisplay()->validate();
    EXPECT_TRUE(p->hitDisplay()->hitImage(0)->visible());
    EXPECT_EQ(p->hitDisplay()->hitTextField(0)->text(), "3x");
    EXPECT_FALSE(p->hitDisplay()->hitImage(1)->visible());
    p->setHits(0);
    p->hitDisplay()->validate();
    EXPECT_FALSE(p->hitDisplay()->hitImage(0)->visible());
}

TEST_F(PlanetGroups, ShotsBurstOnTheDamagePoints) {
    auto p = planet(200);
    // A salvo of no shots is accepted even before setup; the same call with two shots throws.
    p->receiveSalvo(0, 800);
    EXPECT_ERROR(p->receiveSalvo(2, 800), runtime::error::IllegalOperationError, "the planet group is not set up");
    p->setupPlanet(ResourceType::Materials().get(), 1, 1);
    p->receiveSalvo(0, 800);
    EXPECT_EQ(p->numChildren(), 3);
    // Three shots add one child each to the group's own three.
    p->receiveSalvo(3, 800);
    EXPECT_EQ(p->numChildren(), 6);
    int bursts = 0;
    // Stops at the first notice, or after 4 s if none comes, so a missing notice fails the check
    // below and does not hang the test.
    for (int i = 0; i < 400 && events.empty(); ++i) {
        run({p.get()}, 0.01);
        // A count of the bursts on show in this step, separate from the fixture's clock of the
        // same name.
        int now = 0;
        for (const auto& child : p->children()) {
            now += dynamic_cast<tavimore::display::game::battle::ships::ExplosionDisplay*>(child.get()) ? 1 : 0;
        }
        bursts = std::max(bursts, now);
    }
    EXPECT_GE(bursts, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, BattlePlanetDisplay::RECEIVE_SALVO_FINISHED_EVENT);
    // The flight alone takes 800 / 1800 = 0.44 s, so the notice may not come before 0.74 s.
    EXPECT_GT(events[0].at, 0.3 + 800.0 / 1800);
    EXPECT_EQ(p->numChildren(), 3);
    // A damage point is an offset of the art from its bottom-left corner, y upwards.
    const auto first = p->damagePointAt(0);
    // At a scale of 0.9 the point lies at x = 64.8 and y = 200 - 126 = 74 in the group.
    EXPECT_NEAR(first.x, 72 * p->artScale(), 1e-9);
    EXPECT_NEAR(first.y, 200 - 140 * p->artScale(), 1e-9);
}

TEST_F(PlanetGroups, TwoNukedPlanetsReportWhenTheirGlaresHaveFaded) {
    auto a = planet(200);
    auto b = planet(200);
    a->setupPlanet(ResourceType::Money().get(), 2, 2);
    b->setupOrbital(1, 1);
    a->receiveNuke(0.15, 0, 2);
    b->receiveNuke(0.30, 0, 1);
    run({a.get(), b.get()}, 0.66);
    // The first argument of receiveNuke is a delay. After 0.66 s the first glare is 0.51 s old,
    // just past its 0.5 s rise to 0.9; the second is 0.36 s old and on a cubic curve, at 0.9 *
    // 0.72^3 = 0.34.
    EXPECT_NEAR(a->nukeImage()->alpha(), 0.9, 0.02);
    EXPECT_NEAR(b->nukeImage()->alpha(), 0.9 * std::pow(0.36 / 0.5, 3), 0.02);  // 0.15 s behind
    run({a.get(), b.get()}, 2.3);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].planet, a.get());
    // Delay, 0.5 s of rise and 2 s of fade give 2.65 s and 2.80 s, both inside the 2.96 s run. The
    // tolerance is a little over one step.
    EXPECT_NEAR(events[0].at, 0.15 + 0.5 + 2, 0.011);
    EXPECT_NEAR(events[1].at, 0.30 + 0.5 + 2, 0.011);
    EXPECT_EQ(b->nukeImage()->alpha(), 0);
    EXPECT_EQ(a->hitDisplay()->hullTextField()->text(), "2/2");  // the readout keeps its text
    // The glare covers the whole group.
    a->validateLayout();
    const auto glare = a->nukeImage()->getBounds(a.get());
    EXPECT_NEAR(glare.width, 400, 1e-9);
    EXPECT_NEAR(glare.height, 200, 1e-9);
    EXPECT_EQ(a->nukeImage()->blendMode(), engine::render::BlendMode::Add);
}

}  // namespace
