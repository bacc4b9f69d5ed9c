#pragma once

#include <functional>
#include <string>

namespace tavimore::backend::platform {

// Google+ sign-in (silent sign-in for a stored record that needs it).
class GooglePlusSignIn {
public:
    virtual ~GooglePlusSignIn() = default;
    virtual void setup(const std::string& clientId, std::function<void()> done) = 0;
    // Success with an id token and a server code (may be empty).
    virtual void silentSignIn(std::function<void(bool success, std::string idToken, std::string code)> done) = 0;
    virtual void disconnect() = 0;
};

}  // namespace tavimore::backend::platform
