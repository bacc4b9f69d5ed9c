#pragma once

#include <memory>
#include <string>

#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "runtime/ClassDecl.h"

namespace tavimore::logic::player {

// The game's request recorder ("RequestRecorder"): the framework's recorder
// whose playback proxies are TavimoreRequestPlaybackProxyNodes, with undo.
class TavimoreRequestRecorderNode : public quandrel::arbiter::request::RequestRecorderNode {
    ORVIK_CLASS(TavimoreRequestRecorderNode)
public:
    explicit TavimoreRequestRecorderNode(std::string name = "RequestRecorder");
    ~TavimoreRequestRecorderNode() override;

    // Removes the answers of the seat that answered last, back to and
    // including its newest action choice, when they are the newest answers
    // of the whole log; plain error "invalid request index" (the log
    // unchanged) when another seat answered in between. Nothing for an empty
    // log or a seat without an action choice.
    void trimLastRequestsForUndo();

    std::shared_ptr<quandrel::arbiter::request::RequestPlaybackProxyNode> createPlaybackProxy(
        const std::shared_ptr<quandrel::arbiter::player::PlayerNode>& player) override;
};

using TavimoreRequestRecorderNodePtr = std::shared_ptr<TavimoreRequestRecorderNode>;

}  // namespace tavimore::logic::player
