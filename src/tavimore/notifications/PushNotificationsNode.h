#pragma once

#include <memory>
#include <optional>
#include <string>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace tavimore::notifications {

class PushExtension;
class PushNotificationsEvent;

// The scene node "PushNotifications": registers the device for pushes
// (service kind "gcm" and the sender id) when it joins the scene, keeps the
// device token and tells of it ("deviceTokenReceivedPushNotificationsEvent");
// the back-end node then hands the token to the back-end.
class PushNotificationsNode : public quandrel::core::Node {
    ORVIK_CLASS(PushNotificationsNode)
public:
    // Null extension: none on this platform; no registration is made, none
    // is traced and no token comes.
    explicit PushNotificationsNode(std::shared_ptr<PushExtension> extension = nullptr,
                                   std::string senderId = "000000000000");
    ~PushNotificationsNode() override;

    const std::optional<std::string>& deviceToken() const noexcept { return _deviceToken; }

private:
    void onAddedToScene();

    std::shared_ptr<PushExtension> _extension;
    std::string _senderId;
    std::optional<std::string> _deviceToken;
    std::shared_ptr<PushNotificationsEvent> _event;
    bool _registered = false;
};

}  // namespace tavimore::notifications
