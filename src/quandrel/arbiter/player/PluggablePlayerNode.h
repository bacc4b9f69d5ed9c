#pragma once

#include <memory>
#include <string>

#include "quandrel/arbiter/player/PlayerNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::arbiter::player {

class PlayerPluginNode;

// A seat that answers through its plugins (its children that are
// PlayerPluginNodes, in order; other children are passed over). The first
// plugin that accepts the current request becomes the active plugin and
// answers, pauses the engine, or returns the re-evaluate token to make the
// seat pick again. activate and deactivate alternate strictly per plugin,
// and a request that ends with an answer ends with no active plugin.
class PluggablePlayerNode : public PlayerNode {
    ORVIK_CLASS(PluggablePlayerNode)
public:
    // Only plugins return it and only this seat reads it.
    static constexpr const char* REEVALUATE_ACTIVE_PLUGIN_RESULT = "reevaluateActivePluginResult";
    // Selection passes before the seat gives up (a budget of 10,000 counted
    // down before every pass).
    static constexpr int32_t MAX_SELECTION_PASSES = 9999;

    explicit PluggablePlayerNode(std::string name = "Player");
    ~PluggablePlayerNode() override;

    void registerPlugin(const std::shared_ptr<PlayerPluginNode>& plugin);
    void unregisterPlugin(const std::shared_ptr<PlayerPluginNode>& plugin);
    static runtime::Value reevaluateActivePluginResult() { return runtime::Value(REEVALUATE_ACTIVE_PLUGIN_RESULT); }

    // Deactivates and forgets the active plugin, if any. Subclasses extend it
    // (a seat that queues answers empties its queue too).
    virtual void resetActivePlugin();
    // The plugin answering now, or the one that last paused or asked to
    // re-evaluate; null otherwise.
    const std::shared_ptr<PlayerPluginNode>& activePlugin() const noexcept { return _activePlugin; }

    // The plugin selection. Plain error "infinite loop detected - no plugin
    // can handle the request" after 9,999 passes without a result.
    runtime::Value processRequest() override;

protected:
    std::shared_ptr<PlayerPluginNode> _activePlugin;
};

using PluggablePlayerNodePtr = std::shared_ptr<PluggablePlayerNode>;

}  // namespace quandrel::arbiter::player
