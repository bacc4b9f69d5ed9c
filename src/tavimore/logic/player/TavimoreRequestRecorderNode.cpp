/*
 * Adds undo to the request log by working out how many entries to cut from its end. The search
 * runs backwards through the entries of the seat that answered last, not through the whole log,
 * and compares their log indexes with the positions they would have if no other seat had answered
 * in between.
 */
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"

namespace tavimore::logic::player {

using quandrel::arbiter::request::RequestLog;

ORVIK_DEFINE_CLASS(TavimoreRequestRecorderNode, "com.veltrane.logic.player::TavimoreRequestRecorderNode",
                   quandrel::arbiter::request::RequestRecorderNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<TavimoreRequestRecorderNode>());
                   }))

TavimoreRequestRecorderNode::TavimoreRequestRecorderNode(std::string name) : RequestRecorderNode(std::move(name)) {}

TavimoreRequestRecorderNode::~TavimoreRequestRecorderNode() = default;

void TavimoreRequestRecorderNode::trimLastRequestsForUndo() {
    const int32_t count = requestCount();
    std::optional<std::string> lastPlayer = getLastPlayerName();
    if (count == 0 || !lastPlayer) return;
    const RequestLog::PlayerEntries* player = requests().find(*lastPlayer);
    if (!player) return;
    const auto& entries = player->entries;
    for (int32_t k = 0; k < static_cast<int32_t>(entries.size()); ++k) {
        const RequestLog::Entry& entry = entries[entries.size() - 1 - static_cast<size_t>(k)];
        // With 10 entries in the log, the seat's newest must have index 9, the next older 8, and
        // so on. A gap means that cutting from the end would also remove another seat's answer, so
        // this test has to come before the trim.
        if (entry.index != count - 1 - k) throw runtime::error::Error("invalid request index");
        if (std::dynamic_pointer_cast<request::action::ChooseActionRequest>(entry.request)) {
            // k is the number of answers newer than the choice, and the extra one is the choice
            // itself. With 10 entries and the choice at index 7, k is 2, three entries go and
            // seven remain.
            trimLastRequests(k + 1);
            return;
        }
    }
}

std::shared_ptr<quandrel::arbiter::request::RequestPlaybackProxyNode> TavimoreRequestRecorderNode::createPlaybackProxy(
    const std::shared_ptr<quandrel::arbiter::player::PlayerNode>& player) {
    // The proxy gets this very recorder, so it plays back the log that undo trims.
    return quandrel::arbiter::request::RequestPlaybackProxyNode::wrap<TavimoreRequestPlaybackProxyNode>(
        selfAs<TavimoreRequestRecorderNode>(), player);
}

}  // namespace tavimore::logic::player
