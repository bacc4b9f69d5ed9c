#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavimore::display::navigation::screens::game::controllers {

// The trade popup's counter: how much of one resource the seat gives, always
// a whole multiple of the species' from ratio, for one unit of another per
// multiple. Resource types are their enumeration indices (Money 0, Science 1,
// Materials 2). The buttons' enabled states keep the count between 0 and the
// largest multiple within the input's stock; the counter itself does not
// bound plus and minus.
//
// A from ratio below 1 (a species that may not trade) never lets the count
// rise and gives no output.
class ExchangeCounter {
public:
    static constexpr size_t TYPE_COUNT = 3;
    using Stocks = std::array<int32_t, TYPE_COUNT>;

    // A new showing: the count at 0; the input the first type whose stock
    // reaches the from ratio (when none does, the input of the previous
    // showing stays, Money before the first), the output the first type
    // other than the input.
    void start(const Stocks& stocks, int32_t fromRatio, int32_t toRatio);

    void plus() { _count += _fromRatio; }
    void minus() { _count -= _fromRatio; }
    // The count drops to the largest multiple within the new input's stock;
    // an input equal to the output moves the output on by the to ratio.
    void chooseInput(size_t type);
    void chooseOutput(size_t type) { _output = type % TYPE_COUNT; }

    size_t inputType() const noexcept { return _input; }
    size_t outputType() const noexcept { return _output; }
    int32_t count() const noexcept { return _count; }
    int32_t outputCount() const noexcept { return _fromRatio > 0 ? _count / _fromRatio : 0; }
    int32_t fromRatio() const noexcept { return _fromRatio; }
    int32_t toRatio() const noexcept { return _toRatio; }
    bool plusEnabled() const noexcept { return _fromRatio > 0 && _stocks[_input] >= _count + _fromRatio; }
    bool minusEnabled() const noexcept { return _fromRatio > 0 && _count >= _fromRatio; }
    // Whether the trade shown gives something: what the seat may accept.
    bool hasExchange() const noexcept { return _count > 0 && outputCount() > 0; }

private:
    Stocks _stocks{};
    int32_t _fromRatio = 0;
    int32_t _toRatio = 1;
    size_t _input = 0;
    size_t _output = 1;
    int32_t _count = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
