/*
 * Keeps the pair of resource types and the count of a trade as it is being set up: start picks
 * both types and zeroes the count, and chooseInput fits count and output to a new giving side.
 */
#include "tavimore/display/navigation/screens/game/controllers/ExchangeCounter.h"

namespace tavimore::display::navigation::screens::game::controllers {

void ExchangeCounter::start(const Stocks& stocks, int32_t fromRatio, int32_t toRatio) {
    _stocks = stocks;
    _fromRatio = fromRatio;
    _toRatio = toRatio;
    if (fromRatio > 0) {
        for (size_t t = 0; t < TYPE_COUNT; ++t) {
            if (stocks[t] >= fromRatio) {
                _input = t;
                break;
            }
        }
    }
    _output = _input == 0 ? 1 : 0;
    _count = 0;
}

void ExchangeCounter::chooseInput(size_t type) {
    _input = type % TYPE_COUNT;
    const int32_t stock = _stocks[_input];
    // With a from ratio of 3 and a count of 9, a stock of 7 gives 7 / 3 * 3 = 6; a stock that
    // covers the count leaves it unchanged.
    if (stock < _count) _count = _fromRatio > 0 && stock > 0 ? stock / _fromRatio * _fromRatio : 0;
    if (_input == _output) {
        const auto step = static_cast<int64_t>(_toRatio) % static_cast<int64_t>(TYPE_COUNT);
        _output = static_cast<size_t>((static_cast<int64_t>(_output) + step + TYPE_COUNT) % TYPE_COUNT);
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
