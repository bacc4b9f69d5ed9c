#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavimore::backend::platform {

// Google+ sign-in (silent sign-in for a stored record that needs it).
class GooglePlusSignIn {
public:
    virtual ~GooglePlusSignIn() = default;
    virtual void setup(const std::string& clientId, std::function<void()> done) = 0;
    // Success with an id token and a server code (may be empty).
    virtual void silentSignIn(std::function<void(bool success, std::string idToken, std::string code)> done) = 0;
    virtual void disconnect() = 0;
    // The interactive sign-in of the account screen: set up for an id token
    // and a server code with these scopes, then asks the person. Platforms
    // without one fail at once.
    virtual void setupForSignIn(const std::string& clientId, const std::vector<std::string>& scopes,
                                std::function<void()> done) {
        (void)scopes;
        setup(clientId, std::move(done));
    }
    virtual void signIn(std::function<void(bool success, std::string idToken, std::string code)> done) {
        done(false, std::string(), std::string());
    }
};

}  // namespace tavimore::backend::platform
