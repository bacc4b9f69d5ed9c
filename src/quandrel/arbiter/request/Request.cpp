/*
 * Supplies the neutral base step for comparing and streaming requests: equals tests only the kind
 * of the other value, and the two stream methods do nothing, so a subclass can call them first.
 */
#include "quandrel/arbiter/request/Request.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter::request {

ORVIK_DEFINE_CLASS(Request, "quandrel.arbiter.request::Request", runtime::Object,
                   .implements<orvik::object::Equalable>().implements<orvik::object::Serializable>())

Request::~Request() = default;

bool Request::equals(const runtime::Value& other) const {
    return other.is<Request>();
}

void Request::readObject(orvik::object::ObjectInputStream&) {}

void Request::writeObject(orvik::object::ObjectOutputStream&) const {}

}  // namespace quandrel::arbiter::request
