#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "runtime/Value.h"

namespace orvik::object {

// The deep copy that writing a value into an object stream document and
// reading it back gives, made without the document: each object reached is
// copied once (shared objects stay shared, cycles close on the copies,
// enumeration constants stay themselves), and a Serializable is copied by
// its own writeObject feeding its copy's readObject directly, member by
// member, so every rule a class keeps when it is read (back links, typed
// lists adopted once, counters reset) holds for the copy as well. What the
// writer refuses (a value that is not data, NaN in an array, a text of
// another kind) is refused with the writer's errors; a well-formed graph is
// never refused for the checks a reader makes of a foreign document.
//
// Used where a whole copy stays in the process and no document is wanted
// (the computer players' copy of the game model). One copy at a time per
// call; nothing is kept between calls.
class DirectCopy {
public:
    DirectCopy() = delete;

    static runtime::Value copy(const runtime::Value& value);
    template <class T>
    static std::shared_ptr<T> copyAs(const std::shared_ptr<T>& object) {
        return copy(runtime::Value(object)).template cast<T>();
    }

private:
    friend class ObjectInputStream;
    friend class ObjectOutputStream;

    // The copy in progress, which the streams made for it read and write
    // through (defined in DirectCopy.cpp).
    struct State;
    static void put(State& state, const std::string& key, runtime::Value value);
    static bool has(const State& state, const std::string& key);
    static runtime::Value take(State& state, const std::string& key);
    static runtime::ObjectPtr adoptedFor(const State& state, const runtime::ObjectPtr& source,
                                         const std::type_info& kind);
    static void rememberAdopted(State& state, const runtime::ObjectPtr& source, const std::type_info& kind,
                                runtime::ObjectPtr made);
};

}  // namespace orvik::object
