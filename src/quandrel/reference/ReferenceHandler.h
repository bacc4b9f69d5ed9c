#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quandrel::reference {

// Watches a group of referenced properties of one node and calls the node's
// tagged method with true each time the group becomes complete and with false
// each time it stops being complete.
class ReferenceHandler {
public:
    static constexpr const char* TAG_NAME = "OnReferenceChanged";

    // Argument error "property 'x' is already being observed" for a name
    // listed twice.
    ReferenceHandler(std::function<void(bool)> handlerFunc, const std::vector<std::string>& propertyNames);

    bool isObservingProperty(const std::string& name) const noexcept;
    // Errors: argument error "property 'x' is not being observed"; plain
    // errors "unsetting an already unset property" and "setting an already
    // set property" (the latter only while the group is complete).
    void propertyChanged(const std::string& name, bool isSet);

private:
    int32_t _setCount = 0;
    int32_t _allCount = 0;
    std::function<void(bool)> _handlerFunc;
    std::vector<std::pair<std::string, bool>> _properties;
};

}  // namespace quandrel::reference
