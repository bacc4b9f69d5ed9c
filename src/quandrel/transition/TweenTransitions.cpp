/*
 * Hands out one shared object per easing curve, finds curves by name and joins two curves into
 * one. Each accessor creates its curve on its first call and returns the same pointer afterwards,
 * so no start-up order has to be kept. The joined curves call back into these accessors and
 * combine() each time their value() runs. getByName() fills its table through the same accessors,
 * so a lookup by name yields the very object the accessor returns.
 */
#include "quandrel/transition/TweenTransitions.h"

#include <functional>
#include <map>
#include <string>

#include "quandrel/transition/LinearTransition.h"
#include "quandrel/transition/EaseInTransition.h"
#include "quandrel/transition/EaseOutTransition.h"
#include "quandrel/transition/EaseInOutTransition.h"
#include "quandrel/transition/EaseOutInTransition.h"
#include "quandrel/transition/EaseInBackTransition.h"
#include "quandrel/transition/EaseOutBackTransition.h"
#include "quandrel/transition/EaseInOutBackTransition.h"
#include "quandrel/transition/EaseOutInBackTransition.h"
#include "quandrel/transition/EaseInElasticTransition.h"
#include "quandrel/transition/EaseOutElasticTransition.h"
#include "quandrel/transition/EaseInOutElasticTransition.h"
#include "quandrel/transition/EaseOutInElasticTransition.h"
#include "quandrel/transition/EaseInBounceTransition.h"
#include "quandrel/transition/EaseOutBounceTransition.h"
#include "quandrel/transition/EaseInOutBounceTransition.h"
#include "quandrel/transition/EaseOutInBounceTransition.h"

namespace quandrel::transition {

// A function-local static is initialised once even if several threads make the first call
// together, and the returned reference stays valid until statics are destroyed at program exit.
// The other accessors work the same way.
const ITweenTransitionPtr& TweenTransitions::LINEAR() {
    static const ITweenTransitionPtr t = std::make_shared<LinearTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN_OUT() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInOutTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT_IN() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutInTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN_BACK() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInBackTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT_BACK() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutBackTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN_OUT_BACK() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInOutBackTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT_IN_BACK() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutInBackTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN_ELASTIC() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInElasticTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT_ELASTIC() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutElasticTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN_OUT_ELASTIC() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInOutElasticTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT_IN_ELASTIC() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutInElasticTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN_BOUNCE() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInBounceTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT_BOUNCE() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutBounceTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_IN_OUT_BOUNCE() {
    static const ITweenTransitionPtr t = std::make_shared<EaseInOutBounceTransition>();
    return t;
}

const ITweenTransitionPtr& TweenTransitions::EASE_OUT_IN_BOUNCE() {
    static const ITweenTransitionPtr t = std::make_shared<EaseOutInBounceTransition>();
    return t;
}

ITweenTransitionPtr TweenTransitions::getByName(std::string_view name) {
    // Built once, on the first lookup, and never changed afterwards.
    static const std::map<std::string, ITweenTransitionPtr, std::less<>> transitions = [] {
        // std::less<> lets find() compare a string_view with the stored strings without building a
        // temporary std::string.
        std::map<std::string, ITweenTransitionPtr, std::less<>> m;
        // A curve left out of this list still works through its accessor, but getByName() returns
        // null for it.
        const ITweenTransitionPtr all[] = {
            LINEAR(),           EASE_IN(),          EASE_OUT(),          EASE_IN_OUT(),
            EASE_OUT_IN(),      EASE_IN_BACK(),     EASE_OUT_BACK(),     EASE_IN_OUT_BACK(),
            EASE_OUT_IN_BACK(), EASE_IN_ELASTIC(),  EASE_OUT_ELASTIC(),  EASE_IN_OUT_ELASTIC(),
            EASE_OUT_IN_ELASTIC(), EASE_IN_BOUNCE(), EASE_OUT_BOUNCE(),  EASE_IN_OUT_BOUNCE(),
            EASE_OUT_IN_BOUNCE(),
        };
        // emplace() keeps the first entry on a duplicate name, so a second curve with the same
        // name() could not be reached by name.
        for (const ITweenTransitionPtr& t : all) {
            m.emplace(t->name(), t);
        }
        return m;
    }();
    auto it = transitions.find(name);
    // AbstractTweenNode::setTransitionName() passes this null on to setTransition(), which throws
    // ArgumentError.
    return it == transitions.end() ? nullptr : it->second;
}

// The halves meet at 0.5 without a jump only if the start curve gives 1 at 1 and the end curve
// gives 0 at 0. v is not clamped: -1 asks the start curve for its value at -2.
double TweenTransitions::combine(const ITweenTransition& startTransition, const ITweenTransition& endTransition,
                                 double v) {
    if (v < 0.5) {
        return 0.5 * startTransition.value(2 * v);
    }
    // For v = 0.75 the end curve is asked at 0.5; "Ease Out" gives 0.875 there, so the result is
    // 0.9375.
    return 0.5 * endTransition.value((v - 0.5) * 2) + 0.5;
}

}  // namespace quandrel::transition
