#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

// The rules of the tutorial game: the standard rules, except that the
// tutorial's scripted dice replace the die roll. Until those dice are
// written it rolls as the standard rules do.
class TutorialGameRules : public StandardGameRules {
    ORVIK_CLASS(TutorialGameRules)
public:
    explicit TutorialGameRules(std::string name = "GameRules");
    ~TutorialGameRules() override;
};

using TutorialGameRulesPtr = std::shared_ptr<TutorialGameRules>;

}  // namespace tavimore::logic
