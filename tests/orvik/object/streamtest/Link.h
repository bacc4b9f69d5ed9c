#pragma once

#include <string>

#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace streamtest {

// A named record with one link to any value: enough for cycles, sharing and
// long chains.
class Link : public runtime::Object, public orvik::object::Serializable {
    ORVIK_CLASS(Link)
public:
    Link() = default;
    explicit Link(std::string n, runtime::Value t = nullptr) : name(std::move(n)), target(std::move(t)) {}

    std::string name;
    runtime::Value target = nullptr;

    void writeObject(orvik::object::ObjectOutputStream& out) const override;
    void readObject(orvik::object::ObjectInputStream& in) override;
};

}  // namespace streamtest
