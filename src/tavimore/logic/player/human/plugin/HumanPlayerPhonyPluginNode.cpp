/*
 * Accepts whatever request it is offered, writes a trace line naming the seat and the request, and
 * returns the arbiter's pause answer. It keeps no state between calls.
 */
#include "tavimore/logic/player/human/plugin/HumanPlayerPhonyPluginNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"

namespace tavimore::logic::player::human::plugin {

ORVIK_DEFINE_CLASS(HumanPlayerPhonyPluginNode, "com.veltrane.logic.player.human.plugin::HumanPlayerPhonyPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<HumanPlayerPhonyPluginNode>());
                   }))

HumanPlayerPhonyPluginNode::HumanPlayerPhonyPluginNode(std::string name) : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerPhonyPluginNode::~HumanPlayerPhonyPluginNode() = default;

// Because this is unconditionally true, a plugin placed behind this one would not get a request
// when plugins are asked in order.
bool HumanPlayerPhonyPluginNode::canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>&) {
    return true;
}

runtime::Value HumanPlayerPhonyPluginNode::processRequest() {
    const auto& asked = request();
    // A missing player gives an empty seat name and a missing request gives "no request", so the
    // trace line can be written in either case.
    runtime::Trace::line(std::string(NAME) + ": no plugin of seat " + (player() ? player()->name() : std::string()) +
                         " handles " + (asked ? asked->toString() : std::string("no request")) +
                         " - the game waits");
    // The pause is taken straight from the arbiter, not through pauseAnswer, so it is not counted
    // as held and a releasePause on this plugin would do nothing.
    return quandrel::arbiter::ArbiterNode::pauseExecutionResponse();
}

}  // namespace tavimore::logic::player::human::plugin
