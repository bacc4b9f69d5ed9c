#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavimore::backend::platform {

// What the back-end node asks of a game-services platform (Google Play
// Games on phones): initialise, sign in, an authorisation token for the
// back-end, the player's name, the player's achievements and unlocking one.
// The desktop build has none: the node is given an absent one, which is
// never signed in and whose sign-in fails.
class GameServices {
public:
    struct Achievement {
        std::string id;
        // 0: unlocked.
        int state = 1;
    };

    virtual ~GameServices() = default;

    virtual bool signedIn() const = 0;
    virtual void initialise(const std::string& clientId, std::function<void()> done) = 0;
    virtual void signIn(std::function<void(bool success)> done) = 0;
    // The token, or an empty text after an error.
    virtual void requestToken(std::function<void(std::string token)> done) = 0;
    virtual std::string playerName() const = 0;
    virtual void loadAchievements(std::function<void(std::vector<Achievement>)> done) = 0;
    virtual void unlock(const std::string& id) = 0;
};

}  // namespace tavimore::backend::platform
