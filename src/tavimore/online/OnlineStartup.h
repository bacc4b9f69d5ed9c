#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "tavimore/OnlineServices.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendSettings.h"
#include "tavimore/online/screens/SocialMediaScreenNode.h"

namespace tavimore::online {

// Online play for the program's start-up: the node "Backend" on the given
// settings (none: no back-end, and the program plays offline; no address or
// secret is built in), the account screen and the online lobby by name, the
// automatic sign-in once the main menu shows, and letting the connection go
// while the program is in the background unless the account screen is
// shown (a sign-in there may go through another application).
class OnlineStartup : public OnlineServices {
public:
    struct Options {
        std::optional<backend::BackendSettings> settings;
        // Where the sign-in records' key lives (empty: the default folder).
        std::filesystem::path keyFolder;
        backend::BackendNode::Platform platform;
        screens::SocialMediaScreenNode::SignIns signIns;
    };

    explicit OnlineStartup(Options options);
    ~OnlineStartup() override;

    // Null until made, and without settings.
    std::shared_ptr<backend::BackendNode> backend() const noexcept { return _backend.lock(); }

    std::shared_ptr<quandrel::core::Node> createBackend(const StorageFolder& storage) override;
    void registerScreens(display::navigation::TavimoreScreenNavigatorNode& navigator, const ScreenScales& scales,
                         const std::shared_ptr<engine::audio::SoundManager>& audio) override;
    void signIn() override;
    void enterBackground() override;
    void enterForeground() override;
    std::shared_ptr<quandrel::core::Node> createPushNotifications() override;

private:
    Options _options;
    std::weak_ptr<backend::BackendNode> _backend;
};

}  // namespace tavimore::online
