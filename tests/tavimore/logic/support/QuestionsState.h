#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model {
class PlayerColor;
}

namespace logic_test_support {

// A state that asks its requests of their colours' seats in order, keeps
// the answers and the generator it was given, then returns: for the tests
// of the seats, proxies and roots, which need a state but not a rule.
class QuestionsState : public tavimore::logic::state::AbstractStateNode {
    ORVIK_CLASS(QuestionsState)
public:
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;
    using Ask = std::pair<std::shared_ptr<tavimore::model::PlayerColor>, std::function<RequestPtr()>>;

    explicit QuestionsState(std::vector<Ask> script = {});
    ~QuestionsState() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    std::vector<RequestPtr> answers;
    std::shared_ptr<orvik::random::Random> sawRandom;

private:
    std::vector<Ask> _script;
};

}  // namespace logic_test_support
