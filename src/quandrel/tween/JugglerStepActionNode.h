#pragma once

#include <memory>
#include <string>

#include "quandrel/game/GameActionNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::tween {

class JugglerNode;

// The game action that steps a juggler with the time of each update. It
// never finishes, cancels or ends a step, so it stays in its loop until it
// is removed. The juggler owns it; the link back is cleared when the
// juggler goes, and the action then does nothing.
class JugglerStepActionNode : public game::GameActionNode {
    ORVIK_CLASS(JugglerStepActionNode)
public:
    // Takes the juggler's action priority; an argument error
    // "'juggler' cannot be null" without a juggler.
    explicit JugglerStepActionNode(JugglerNode* juggler, std::string name = "JugglerStepAction");

    JugglerNode* juggler() const noexcept { return _juggler; }

protected:
    void actionUpdated(double dt) override;

private:
    friend class JugglerNode;
    JugglerNode* _juggler;
};

using JugglerStepActionNodePtr = std::shared_ptr<JugglerStepActionNode>;

}  // namespace quandrel::tween
