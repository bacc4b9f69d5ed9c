#include "tavimore/logic/TutorialGameRules.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic {

ORVIK_DEFINE_CLASS(TutorialGameRules, "com.veltrane.logic::TutorialGameRules", StandardGameRules,
                   .creator([] { return runtime::ObjectPtr(Node::create<TutorialGameRules>()); }))

TutorialGameRules::TutorialGameRules(std::string name) : StandardGameRules(std::move(name)) {}

TutorialGameRules::~TutorialGameRules() = default;

}  // namespace tavimore::logic
