#pragma once

#include <string>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace tavimore::logic::player::aiplayer::aihelper {

// The computer players' toolbox of board queries, battle estimates, weights
// and trade and population rules: a scene node without state, the child
// "AIHelperNode" of the AI game root, handed to every AI computation inside
// its AIConfig.
//
// For now only the node itself, so that configurations can hold it; its
// constants and operations are added with the helper's own change.
class AIHelperNode : public quandrel::core::Node {
    ORVIK_CLASS(AIHelperNode)
public:
    explicit AIHelperNode(std::string name = "AIHelperNode");
    ~AIHelperNode() override;
};

using AIHelperNodePtr = std::shared_ptr<AIHelperNode>;

}  // namespace tavimore::logic::player::aiplayer::aihelper
