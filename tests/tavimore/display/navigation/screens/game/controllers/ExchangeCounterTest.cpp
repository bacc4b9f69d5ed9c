/*
 * Drives an ExchangeCounter through a table of scripted presses and type choices, then checks the
 * chosen types, the counts and which controls are open. Each row of kCases gets a fresh counter,
 * which start() must set up before run() replays the row's step string. A separate test reuses one
 * counter for two showings, because a fresh one cannot reveal what is carried over.
 */
#include <gtest/gtest.h>

#include <string>

#include "tavimore/display/navigation/screens/game/controllers/ExchangeCounter.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::ExchangeCounter;

constexpr size_t M = 0;  // Money
constexpr size_t S = 1;  // Science
constexpr size_t X = 2;  // Materials

// Steps after a showing: '+' plus, '-' minus, 'i<t>' input type t, 'o<t>' output type t.
void run(ExchangeCounter& counter, const std::string& steps) {
    // A choice takes two characters: the inner ++i steps onto the digit and the loop's own ++i
    // moves past it. An 'i' or 'o' must therefore be followed by a digit.
    for (size_t i = 0; i < steps.size(); ++i) {
        switch (steps[i]) {
            case '+': counter.plus(); break;
            case '-': counter.minus(); break;
            case 'i': counter.chooseInput(static_cast<size_t>(steps[++i] - '0')); break;
            case 'o': counter.chooseOutput(static_cast<size_t>(steps[++i] - '0')); break;
            default: FAIL() << "bad step " << steps[i];
        }
    }
}

struct Case {
    const char* what;
    ExchangeCounter::Stocks stocks;
    // Input units given per exchange. The count moves in multiples of it: with 5 in stock and a
    // ratio of 2 it stops at 4, which yields 2. A ratio of 0 keeps plus, minus and accept closed.
    int32_t from;
    const char* steps;
    size_t input;
    size_t output;
    int32_t count;
    int32_t outputCount;
    bool plus;
    bool minus;
    bool accept;
};

// In the "+++i1" row, three presses at ratio 3 reach 9. The new input has only 7 in stock, so the
// count falls to 6 and yields 2, and the output, which was also type 1, moves on to type 2.
const Case kCases[] = {
    {"ratio 2, the first stock that reaches it is the input", {5, 1, 0}, 2, "", M, S, 0, 0, true, false, false},
    {"one plus gives one unit", {5, 1, 0}, 2, "+", M, S, 2, 1, true, true, true},
    {"plus stops below the next multiple", {5, 1, 0}, 2, "++", M, S, 4, 2, false, true, true},
    {"minus back to nothing closes the accept", {5, 1, 0}, 2, "+-", M, S, 0, 0, true, false, false},
    {"ratio 4 skips a money stock below it", {3, 9, 2}, 4, "", S, M, 0, 0, true, false, false},
    {"ratio 4, two steps of science", {3, 9, 2}, 4, "++", S, M, 8, 2, false, true, true},
    {"input onto the output moves the output on", {5, 5, 5}, 2, "i1", S, X, 0, 0, true, false, false},
    {"materials onto materials wraps to money", {5, 5, 5}, 2, "i1i2", X, M, 0, 0, true, false, false},
    {"a smaller stock lowers the count to a multiple", {9, 7, 0}, 3, "+++i1", S, X, 6, 2, false, true, true},
    {"an empty stock lowers the count to nothing", {9, 7, 0}, 3, "+++i2", X, S, 0, 0, false, false, false},
    {"a larger stock keeps the count", {6, 9, 0}, 3, "++i1", S, X, 6, 2, true, true, true},
    {"choosing the output keeps the counts", {9, 7, 0}, 3, "++o2", M, X, 6, 2, true, true, true},
    {"choosing the output at count 0", {9, 7, 0}, 3, "o2", M, X, 0, 0, true, false, false},
    {"no stock reaches the ratio: money, nothing to give", {1, 2, 0}, 3, "", M, S, 0, 0, false, false, false},
    {"a species that may not trade gives nothing", {9, 9, 9}, 0, "+i1", S, X, 0, 0, false, false, false},
};

class ExchangeCounterCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ExchangeCounterCases, LimitsRatesAndAccept) {
    const Case& c = GetParam();
    ExchangeCounter counter;
    counter.start(c.stocks, c.from, 1);
    run(counter, c.steps);
    EXPECT_EQ(counter.inputType(), c.input) << c.what;
    EXPECT_EQ(counter.outputType(), c.output) << c.what;
    EXPECT_EQ(counter.count(), c.count) << c.what;
    EXPECT_EQ(counter.outputCount(), c.outputCount) << c.what;
    EXPECT_EQ(counter.plusEnabled(), c.plus) << c.what;
    EXPECT_EQ(counter.minusEnabled(), c.minus) << c.what;
    EXPECT_EQ(counter.hasExchange(), c.accept) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, ExchangeCounterCases, ::testing::ValuesIn(kCases));

TEST(ExchangeCounter, AShowingWithoutATradeableStockKeepsThePreviousInputAndStartsAtNothing) {
    ExchangeCounter counter;
    counter.start({1, 8, 0}, 3, 1);
    run(counter, "++");
    EXPECT_EQ(counter.inputType(), S);
    // No stock of 2 reaches the ratio 3, so the input from the first showing stays, where a fresh
    // counter would fall back to money. The count must still restart at 0.
    counter.start({2, 2, 2}, 3, 1);
    EXPECT_EQ(counter.inputType(), S);
    EXPECT_EQ(counter.outputType(), M);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_FALSE(counter.plusEnabled());
    EXPECT_FALSE(counter.hasExchange());
}
