#pragma once

#include <functional>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace runtime {

// A function value: something callable that can be held where a value of any
// kind is expected. Code that knows the signature uses std::function instead.
class Function : public Object {
    ORVIK_CLASS(Function)
public:
    using Body = std::function<Value(const std::vector<Value>&)>;
    Function() = default;
    explicit Function(Body body) : _body(std::move(body)) {}
    Value call(const std::vector<Value>& args) const { return _body ? _body(args) : Value(); }
    std::string toString() const override { return "function Function() {}"; }

private:
    Body _body;
};

}  // namespace runtime
