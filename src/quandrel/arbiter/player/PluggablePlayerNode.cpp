/*
 * Puts each request to the seat's child plugins in order and lets the first one that accepts it
 * answer. processRequest hands over the active plugin on the way: the old one is deactivated, the
 * new one activated, then asked. Its result decides what follows: a pause returns with the plugin
 * still active, the re-evaluate token starts another pass, and anything else clears the active
 * plugin and is returned.
 */
#include "quandrel/arbiter/player/PluggablePlayerNode.h"

#include <algorithm>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace quandrel::arbiter::player {

ORVIK_DEFINE_CLASS(PluggablePlayerNode, "quandrel.arbiter.player::PluggablePlayerNode", PlayerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<PluggablePlayerNode>()); }))

namespace {

bool isToken(const runtime::Value& value, const char* token) {
    return value.isString() && value.string() == token;
}

}  // namespace

PluggablePlayerNode::PluggablePlayerNode(std::string name) : PlayerNode(std::move(name)) {}

PluggablePlayerNode::~PluggablePlayerNode() = default;

void PluggablePlayerNode::registerPlugin(const std::shared_ptr<PlayerPluginNode>& plugin) {
    addNode(plugin);
}

void PluggablePlayerNode::unregisterPlugin(const std::shared_ptr<PlayerPluginNode>& plugin) {
    removeNode(plugin);
}

void PluggablePlayerNode::resetActivePlugin() {
    if (_activePlugin) {
        // Forgotten first, so a deactivate that resets again finds nothing.
        std::shared_ptr<PlayerPluginNode> plugin = std::move(_activePlugin);
        _activePlugin.reset();
        plugin->deactivate();
    }
}

runtime::Value PluggablePlayerNode::processRequest() {
    // Children attached during the call are not scanned.
    const int32_t count = nodeCount();
    // The budget is lowered before the test, so the body runs with 9,999 down to 1. A pass in
    // which no plugin accepts uses up one of them too.
    for (int32_t budget = MAX_SELECTION_PASSES + 1; --budget > 0;) {
        const int32_t scanned = std::min(count, nodeCount());
        for (int32_t i = 0; i < scanned; ++i) {
            auto plugin = runtime::objectPointerCast<PlayerPluginNode>(nodes()[static_cast<size_t>(i)]);
            if (!plugin || !plugin->canHandleRequest(request())) {
                continue;
            }
            // A plugin picked again after a pause or a re-evaluate is still active, so it is not
            // activated a second time.
            if (_activePlugin != plugin) {
                if (_activePlugin) {
                    _activePlugin->deactivate();
                }
                _activePlugin = plugin;
                plugin->activate();
            }
            runtime::Value result = plugin->processRequest();
            if (isToken(result, REEVALUATE_ACTIVE_PLUGIN_RESULT)) {
                // Leaves only the scan of the children; the next pass starts at the first child
                // again.
                break;
            }
            if (isToken(result, ArbiterNode::PAUSE_EXECUTION_RESPONSE)) {
                return result;
            }
            // Cleared before the hook, so a deactivate that calls resetActivePlugin finds nothing
            // to deactivate; the local pointer keeps the plugin alive.
            _activePlugin.reset();
            plugin->deactivate();
            return result;
        }
    }
    throw runtime::error::Error("infinite loop detected - no plugin can handle the request");
}

}  // namespace quandrel::arbiter::player
