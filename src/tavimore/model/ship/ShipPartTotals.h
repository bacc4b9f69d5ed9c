#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace tavimore::model::ship {

class ShipPart;

// What one part adds to a blueprint: the sum of each statistic over its
// abilities and its number of dice of each kind, worked out on the first
// query and kept, since nothing changes a part once it is built. A
// blueprint's statistics still walk its slots on every query, so an upgrade
// shows at once. Parts are shared values that the main thread and the
// computer opponents' worker read at the same time: the totals are atomics,
// and threads that both find them missing store the same values.
class ShipPartTotals {
public:
    enum Kind : size_t {
        Speed,
        Initiative,
        Computers,
        Shields,
        Hull,
        UsedPower,
        TotalPower,
        Weapons,
        Cannons,
        Missiles,
        KindCount
    };

    ShipPartTotals() noexcept = default;
    // A copy works its own totals out again.
    ShipPartTotals(const ShipPartTotals&) noexcept {}
    ShipPartTotals& operator=(const ShipPartTotals&) noexcept {
        forget();
        return *this;
    }

    // The part's total of that kind; a part without an ability list throws a TypeError.
    int64_t of(const ShipPart& part, Kind kind) const {
        if (!_ready.load(std::memory_order_acquire)) workOut(part);
        return _values[kind].load(std::memory_order_relaxed);
    }

    // Drops the totals: the part's abilities were read anew.
    void forget() noexcept { _ready.store(false, std::memory_order_release); }

private:
    void workOut(const ShipPart& part) const;

    mutable std::array<std::atomic<int64_t>, KindCount> _values{};
    mutable std::atomic<bool> _ready{false};
};

}  // namespace tavimore::model::ship
