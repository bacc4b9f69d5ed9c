/*
 * Keeps a flag for each observed name and a count of the raised flags, and calls the handler
 * function only when that count reaches or leaves the full total.
 */
#include "quandrel/reference/ReferenceHandler.h"

#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"

namespace quandrel::reference {

ReferenceHandler::ReferenceHandler(std::function<void(bool)> handlerFunc, const std::vector<std::string>& propertyNames)
    : _handlerFunc(std::move(handlerFunc)) {
    for (const std::string& name : propertyNames) {
        // Checked against the names added so far, so _allCount stays equal to the number of
        // distinct names.
        if (isObservingProperty(name)) {
            throw runtime::error::ArgumentError("property '" + name + "' is already being observed");
        }
        _properties.emplace_back(name, false);
        ++_allCount;
    }
}

bool ReferenceHandler::isObservingProperty(const std::string& name) const noexcept {
    for (const auto& p : _properties) {
        if (p.first == name) {
            return true;
        }
    }
    return false;
}

void ReferenceHandler::propertyChanged(const std::string& name, bool isSet) {
    bool* flag = nullptr;
    for (auto& p : _properties) {
        if (p.first == name) {
            flag = &p.second;
            break;
        }
    }
    if (!flag) {
        throw runtime::error::ArgumentError("property '" + name + "' is not being observed");
    }
    if (isSet) {
        if (*flag) {
            // With names a and b, setting a twice before b returns quietly; once both are set,
            // setting a again throws.
            if (_setCount == _allCount) {
                throw runtime::error::Error("setting an already set property");
            }
            return;
        }
        *flag = true;
        if (++_setCount == _allCount) {
            _handlerFunc(true);
        }
    } else {
        if (!*flag) {
            throw runtime::error::Error("unsetting an already unset property");
        }
        *flag = false;
        // Only the step down from full reports: with three names, 3 to 2 calls the function with
        // false, 2 to 1 does not. The flag and count change before the call, so they stay changed
        // if it throws.
        if (--_setCount == _allCount - 1) {
            _handlerFunc(false);
        }
    }
}

}  // namespace quandrel::reference
