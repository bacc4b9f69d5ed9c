#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tavimore::logic::player {
class TavimorePlayerPluginNode;
}

namespace tavimore::logic::player::human::tutorial {

// One moment of the tutorial's script: the live round (from 0) and how many
// action choices the seat has answered in it (its action history, emptied at
// each round's clean-up). Keys order by round, then by count, which is the
// order the script meets them in.
struct TutorialStepKey {
    int32_t round = 0;
    int32_t actionCount = 0;

    friend auto operator<=>(const TutorialStepKey&, const TutorialStepKey&) = default;

    // The key of the plugin's seat in the live model; the null-reference
    // type error without a live model or a seat.
    static TutorialStepKey current(const TavimorePlayerPluginNode& plugin);
    // "(round, count)", for traces and test names.
    std::string toString() const;
};

}  // namespace tavimore::logic::player::human::tutorial
