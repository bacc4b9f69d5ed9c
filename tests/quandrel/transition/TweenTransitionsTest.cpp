/*
 * Checks the easing curves and the two ways of building new ones from them. The table kCurves
 * pairs each name with its accessor and drives the tests that must hold for all listed curves,
 * while single values are looked up by name through at(). Later tests cover combine, which joins
 * two curves at the half, and CompoundTransition, a stack whose curves multiply their ratios to v.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quandrel/transition/CompoundTransition.h"
#include "quandrel/transition/EaseInTransition.h"
#include "quandrel/transition/LinearTransition.h"
#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/RangeError.h"

using namespace quandrel::transition;
using TT = TweenTransitions;

namespace {

// Holds the address of the accessor and not its result, so the shared instance is fetched when a
// test runs and not while the table is initialised.
struct Curve {
    const char* name;
    const ITweenTransitionPtr& (*constant)();
};

const Curve kCurves[] = {
    {"Linear", &TT::LINEAR},
    {"Ease In", &TT::EASE_IN},
    {"Ease Out", &TT::EASE_OUT},
    {"Ease In-Out", &TT::EASE_IN_OUT},
    {"Ease Out-In", &TT::EASE_OUT_IN},
    {"Ease In-Back", &TT::EASE_IN_BACK},
    {"Ease Out-Back", &TT::EASE_OUT_BACK},
    {"Ease In-Out-Back", &TT::EASE_IN_OUT_BACK},
    {"Ease Out-In-Back", &TT::EASE_OUT_IN_BACK},
    {"Ease In-Elastic", &TT::EASE_IN_ELASTIC},
    {"Ease Out-Elastic", &TT::EASE_OUT_ELASTIC},
    {"Ease In-Out-Elastic", &TT::EASE_IN_OUT_ELASTIC},
    {"Ease Out-In-Elastic", &TT::EASE_OUT_IN_ELASTIC},
    {"Ease In-Bounce", &TT::EASE_IN_BOUNCE},
    {"Ease Out-Bounce", &TT::EASE_OUT_BOUNCE},
    {"Ease In-Out-Bounce", &TT::EASE_IN_OUT_BOUNCE},
    {"Ease Out-In-Bounce", &TT::EASE_OUT_IN_BOUNCE},
};

double at(const char* name, double v) {
    auto t = TT::getByName(name);
    if (!t) {
        ADD_FAILURE() << "no curve " << name;
        // NaN equals nothing and is near nothing, so the caller's comparison fails as well, and
        // the null pointer is not followed.
        return std::nan("");
    }
    return t->value(v);
}

// Exact compares with ==, so a change in the order of the floating-point steps can break it; Close
// allows 1e-12.
enum class Match { Exact, Close };

struct Point {
    const char* name;
    double v;
    double expected;
    Match match;
};

constexpr double kEps = std::numeric_limits<double>::epsilon();  // 2^-52

}  // namespace

TEST(TweenTransitions, NamesAndSharedInstances) {
    for (const Curve& c : kCurves) {
        const ITweenTransitionPtr& t = c.constant();
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->name(), c.name);
        // Compares pointers: the lookup must return the very object the accessor gives, not an
        // equal copy.
        EXPECT_EQ(TT::getByName(c.name), t) << c.name;
        EXPECT_EQ(c.constant().get(), t.get()) << "one shared instance";
    }
    EXPECT_EQ(TT::getByName("Ease In-Out"), TT::EASE_IN_OUT());
}

TEST(TweenTransitions, UnknownNamesGiveNull) {
    // The match is exact in case and spaces. The compound's own name is not found either, as it is
    // no shared curve.
    for (const char* name : {"ease in-out", "Ease In-Out ", " Linear", "EaseIn", "", "Compound Transition"}) {
        EXPECT_EQ(TT::getByName(name), nullptr) << '"' << name << '"';
    }
}

TEST(TweenTransitions, ValuesAtHalf) {
    // The paired curves follow from the single ones: Ease In-Out at 0.25 is 0.5 * in(0.5) = 0.5 *
    // 0.125 = 0.0625. Ease In-Out-Back at 0.5 already takes the second half, 0.5 * outBack(0) +
    // 0.5, and outBack(0) is 2^-52, hence the last digit of 0.5000000000000001.
    const Point points[] = {
        {"Linear", 0.5, 0.5, Match::Exact},
        {"Ease In", 0.5, 0.125, Match::Exact},
        {"Ease Out", 0.5, 0.875, Match::Exact},
        {"Ease In-Back", 0.5, -0.0876975, Match::Close},
        {"Ease Out-Back", 0.5, 1.0876975, Match::Exact},
        {"Ease In-Elastic", 0.5, -0.015625, Match::Close},
        {"Ease Out-Elastic", 0.5, 1.015625, Match::Exact},
        {"Ease In-Bounce", 0.5, 0.234375, Match::Exact},
        {"Ease Out-Bounce", 0.5, 0.765625, Match::Exact},
        {"Ease In-Out", 0.5, 0.5, Match::Exact},
        {"Ease Out-In", 0.5, 0.5, Match::Exact},
        {"Ease In-Out-Back", 0.5, 0.5000000000000001, Match::Exact},
        {"Ease Out-In-Back", 0.5, 0.5, Match::Exact},
        {"Ease In-Out-Elastic", 0.5, 0.5, Match::Exact},
        {"Ease Out-In-Elastic", 0.5, 0.5, Match::Exact},
        {"Ease In-Out-Bounce", 0.5, 0.5, Match::Exact},
        {"Ease Out-In-Bounce", 0.5, 0.5, Match::Exact},
        // A quarter of the way.
        {"Ease In", 0.25, 0.015625, Match::Exact},
        {"Ease Out", 0.25, 0.578125, Match::Exact},
        {"Ease In-Out", 0.25, 0.0625, Match::Exact},
        {"Ease Out-In", 0.25, 0.4375, Match::Exact},
        {"Ease In-Out-Bounce", 0.25, 0.1171875, Match::Exact},
        {"Ease Out-In-Bounce", 0.25, 0.3828125, Match::Exact},
        // One point from each piece of the bounce.
        {"Ease Out-Bounce", 0.3, 0.680625, Match::Close},
        {"Ease Out-Bounce", 0.6, 0.7725, Match::Close},
        {"Ease Out-Bounce", 0.85, 0.94515625, Match::Close},
        {"Ease Out-Bounce", 0.95, 0.98453125, Match::Close},
        // Curves do not clamp.
        {"Ease In", 2, 8, Match::Exact},
        {"Linear", -3.5, -3.5, Match::Exact},
    };
    for (const Point& p : points) {
        double got = at(p.name, p.v);
        if (p.match == Match::Exact) {
            EXPECT_EQ(got, p.expected) << p.name << " at " << p.v;
        } else {
            EXPECT_NEAR(got, p.expected, 1e-12) << p.name << " at " << p.v;
        }
    }
}

TEST(TweenTransitions, EndPointsAreExactExceptTheBackCurves) {
    for (const Curve& c : kCurves) {
        std::string name = c.name;
        // Rounding leaves the Back curves slightly off their ends. Ease Out-In-Back halves the
        // error: 0.5 * 2^-52 at 0, and 0.5 * (1 - 2^-52) + 0.5 = 1 - 2^-53 at 1.
        double atZero = name == "Ease Out-Back" ? kEps : name == "Ease Out-In-Back" ? kEps / 2 : 0;
        double atOne = name == "Ease In-Back" ? 1 - kEps : name == "Ease Out-In-Back" ? 1 - kEps / 2 : 1;
        EXPECT_EQ(c.constant()->value(0), atZero) << name;
        EXPECT_EQ(c.constant()->value(1), atOne) << name;
    }
}

TEST(TweenTransitions, NaNGivesNaN) {
    for (const Curve& c : kCurves) {
        // Comparisons with NaN are false, so a curve that branches on v must still compute with v
        // in the branch it ends in.
        EXPECT_TRUE(std::isnan(c.constant()->value(std::nan("")))) << c.name;
    }
}

TEST(TweenTransitions, CombineSplitsAtHalf) {
    const ITweenTransition& in = *TT::EASE_IN();
    const ITweenTransition& out = *TT::EASE_OUT();
    EXPECT_EQ(TT::combine(in, out, 0.25), 0.0625);   // 0.5 * in(0.5)
    EXPECT_EQ(TT::combine(in, out, 0.5), 0.5);       // 0.5 * out(0) + 0.5: the second half
    EXPECT_EQ(TT::combine(out, in, 0.75), 0.5625);   // 0.5 * in(0.5) + 0.5
    // Past 1 the second curve simply goes on: 0.5 * in(2) + 0.5 = 0.5 * 8 + 0.5 = 4.5.
    EXPECT_EQ(TT::combine(*TT::LINEAR(), in, 1.5), 4.5);
}

TEST(TweenTransitions, CurvesAreRegisteredClasses) {
    const runtime::ClassInfo* c = runtime::ClassRegistry::instance().find("quandrel.transition::EaseInTransition");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isSubclassOf(ITweenTransition::staticClass()));
    EXPECT_TRUE(c->isInstance(*std::dynamic_pointer_cast<runtime::Object>(TT::EASE_IN())));
    EXPECT_NE(runtime::ClassRegistry::instance().find("quandrel.transition::CompoundTransition"), nullptr);
}

TEST(TweenTransitions, SharedCurvesReadFromTwoThreads) {
    // Both threads add the same values in the same order, so the sums must be equal to the last
    // bit.
    auto work = [] {
        double sum = 0;
        for (int i = 0; i <= 1000; ++i) {
            for (const Curve& c : kCurves) {
                sum += TT::getByName(c.name)->value(i / 1000.0);
            }
        }
        return sum;
    };
    double a = 0, b = 0;
    // Each thread writes only its own variable, and both are read after the joins.
    std::thread t1([&] { a = work(); });
    std::thread t2([&] { b = work(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
}

TEST(CompoundTransition, MultipliesRatiosToV) {
    CompoundTransition c;
    EXPECT_EQ(c.name(), "Compound Transition");
    EXPECT_EQ(c.value(0.3), 0.3);
    c.pushTransition(TT::EASE_IN());
    c.pushTransition(TT::EASE_OUT());
    // 0.5 * (0.125 / 0.5) * (0.875 / 0.5) = 0.5 * 0.25 * 1.75 = 0.21875.
    EXPECT_EQ(c.value(0.5), 0.21875);
    EXPECT_EQ(c.value(0), 0);
    EXPECT_EQ(c.popTransition(), TT::EASE_OUT());
    EXPECT_DOUBLE_EQ(c.value(0.5), 0.125);
}

TEST(CompoundTransition, SkipsNullAndLinearCurves) {
    // A derived class shows that the skip covers more than the shared Linear instance.
    struct SteppedLinear : LinearTransition {};
    CompoundTransition c;
    c.pushTransition(TT::LINEAR());
    c.pushTransition(nullptr);
    c.pushTransition(std::make_shared<SteppedLinear>());
    // The value -1 proves the skip: a linear curve that took part would give -1 * (-1 / 1e-12),
    // about 1e12.
    for (double v : {-1.0, 0.0, 0.2, 0.5, 1.0, 3.0}) {
        EXPECT_EQ(c.value(v), v);
    }
}

TEST(CompoundTransition, AtZeroOrBelowDividesByATinyNumber) {
    CompoundTransition c;
    c.pushTransition(TT::EASE_OUT_BACK());  // 2^-52 at 0
    // The tiny divisor keeps the ratio finite; dividing by 0 would give 0 * infinity, which is
    // NaN.
    EXPECT_EQ(c.value(0), 0);
    // Below 0 the ratio uses 1e-12, not v: -1 * (outBack(-1) / 1e-12).
    double expected = -1 * (TT::EASE_OUT_BACK()->value(-1) / 1e-12);
    EXPECT_EQ(c.value(-1), expected);
}

TEST(CompoundTransition, StackOperations) {
    CompoundTransition c;
    // EXPECT_THROW checks only the type, so the inner try checks the message and throws again.
    EXPECT_THROW(
        {
            try {
                c.popTransition();
            } catch (const runtime::error::RangeError& e) {
                EXPECT_STREQ(e.what(), "the transition stack is empty");
                throw;
            }
        },
        runtime::error::RangeError);
    c.pushTransition(TT::EASE_IN());
    // A null is stored like a curve and comes back from the pop, although value passes over it.
    c.pushTransition(nullptr);
    EXPECT_EQ(c.popTransition(), nullptr);
    EXPECT_EQ(c.popTransition(), TT::EASE_IN());
    c.pushTransition(TT::EASE_IN());
    c.pushTransition(TT::EASE_IN());
    c.removeAllTransitions();
    // With the stack empty again, v comes back unchanged.
    EXPECT_EQ(c.value(0.5), 0.5);
    EXPECT_THROW(c.popTransition(), runtime::error::RangeError);
}
