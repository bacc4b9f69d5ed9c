#pragma once

#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace quandrel::arbiter {
class ArbiterNode;
}
namespace quandrel::arbiter::player {
class PlayerNode;
}

namespace quandrel::arbiter::request {

// Base of every question the turn engine puts to a seat. The answer is a
// request of the asked kind: usually the very object sent, with its answer
// fields filled, otherwise a recorded or computed copy of it.
//
// The seat and the arbiter are not part of the stream (this base writes and
// reads no key) and are held without ownership: a request kept in the log
// must not keep a seat or an arbiter alive. Request classes write and read
// their own keys after calling the base, and compare their own fields after
// the base's equals.
class Request : public runtime::Object, public orvik::object::Equalable, public orvik::object::Serializable {
    ORVIK_CLASS(Request)
public:
    Request() = default;
    ~Request() override;

    // The seat the request is addressed to (set by sendRequestResult), or null.
    std::shared_ptr<player::PlayerNode> player() const noexcept { return _player.lock(); }
    void setPlayer(const std::shared_ptr<player::PlayerNode>& player) noexcept { _player = player; }

    // An arbiter the request belongs to, when its sender sets one; or null.
    std::shared_ptr<ArbiterNode> arbiter() const noexcept { return _arbiter.lock(); }
    void setArbiter(const std::shared_ptr<ArbiterNode>& arbiter) noexcept { _arbiter = arbiter; }

    // True for any request: subclasses add the comparison of their fields.
    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    std::weak_ptr<player::PlayerNode> _player;
    std::weak_ptr<ArbiterNode> _arbiter;
};

using RequestPtr = std::shared_ptr<Request>;

}  // namespace quandrel::arbiter::request
