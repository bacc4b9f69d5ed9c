#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace tavimore::logic::player::fakeplayer {

class FakePlayerNode;

// The base of the simulation seat's plugins.
class FakePlayerPluginNode : public TavimorePlayerPluginNode {
    ORVIK_CLASS(FakePlayerPluginNode)
public:
    explicit FakePlayerPluginNode(std::string name = "FakePlayerPluginNode");
    ~FakePlayerPluginNode() override;

    // The owning seat as a simulation seat; null under another parent.
    FakePlayerNode* fakePlayer() const noexcept;

protected:
    // The null-reference type error without one.
    FakePlayerNode& requireFakePlayer() const;
};

}  // namespace tavimore::logic::player::fakeplayer
