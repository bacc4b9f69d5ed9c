/*
 * Uses the number of answers kept so far as its only position in the script: execute() asks the
 * entry at that index, and once both lists are equally long it returns previousStateResult().
 */
#include "tavimore/logic/support/QuestionsState.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"

namespace logic_test_support {

ORVIK_DEFINE_CLASS(QuestionsState, "tests.logic::QuestionsState", tavimore::logic::state::AbstractStateNode)

QuestionsState::QuestionsState(std::vector<Ask> script)
    : AbstractStateNode("QuestionsState"), _script(std::move(script)) {}

QuestionsState::~QuestionsState() = default;

runtime::Value QuestionsState::execute() {
    sawRandom = random();
    if (answers.size() == _script.size()) return previousStateResult();
    const Ask& next = _script[answers.size()];
    return sendRequestToPlayerColor(next.second(), next.first);
}

runtime::Value QuestionsState::executeWithResponse() {
    // This push moves the script on; without it the same entry would be asked again.
    answers.push_back(request());
    return currentStateResult();
}

}  // namespace logic_test_support
