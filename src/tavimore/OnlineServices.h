#pragma once

#include <memory>

#include "tavimore/ScreenScales.h"
#include "tavimore/StorageFolder.h"

namespace engine::audio {
class SoundManager;
}
namespace quandrel::core {
class Node;
}
namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}

namespace tavimore {

// What the start-up needs of online play, which stands above it (the
// back-end node and the online screens): the program gives one to Main, and
// without one the program plays offline. Main calls it at its moments of
// the start-up and the program's life.
class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    // The node "Backend" for the scene (after the locale service), or null
    // when no back-end is configured.
    virtual std::shared_ptr<quandrel::core::Node> createBackend(const StorageFolder& storage) = 0;
    // The online screens' factories, by their names of menus/ScreenNames.h.
    virtual void registerScreens(display::navigation::TavimoreScreenNavigatorNode& navigator, const ScreenScales& scales,
                                 const std::shared_ptr<engine::audio::SoundManager>& audio) = 0;
    // Once the main menu shows: sign in with the newest remembered account.
    virtual void signIn() = 0;
    // The program went to the background, and came back.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // The node "PushNotifications", added first of the start-up's nodes so the
    // back-end finds the device token; null when online play has none.
    virtual std::shared_ptr<quandrel::core::Node> createPushNotifications() { return nullptr; }
};

}  // namespace tavimore
