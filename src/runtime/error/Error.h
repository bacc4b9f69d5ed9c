#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace runtime::error {

// The plain error kind, and the base of every error the system throws.
// Messages are fixed texts that callers and tests compare exactly.
class Error : public std::exception {
public:
    explicit Error(std::string message = {}, int32_t id = 0)
        : _message(std::move(message)), _errorID(id) {}

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& message() const noexcept { return _message; }
    int32_t errorID() const noexcept { return _errorID; }

    // The kind's name as shown in text forms ("ArgumentError: ...").
    virtual const char* name() const noexcept { return "Error"; }
    std::string toString() const { return _message.empty() ? std::string(name()) : std::string(name()) + ": " + _message; }

private:
    std::string _message;
    int32_t _errorID;
};

}  // namespace runtime::error
