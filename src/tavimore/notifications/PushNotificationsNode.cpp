/*
 * Registers the device with the push service the first time the node joins a scene, and turns the
 * service's reports into trace lines, a stored token and an event. The reports may come at any
 * later time, so they reach the node through a weak pointer.
 */
#include "tavimore/notifications/PushNotificationsNode.h"

#include <utility>

#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "tavimore/notifications/PushExtension.h"
#include "tavimore/notifications/PushNotificationsEvent.h"

namespace tavimore::notifications {

ORVIK_DEFINE_CLASS(PushNotificationsNode, "com.veltrane.notifications::PushNotificationsNode", quandrel::core::Node)

namespace {

// No push service on this platform: nothing to register with, so nothing
// is reported (a missing service is no failed registration) and no token
// ever comes.
class AbsentPushExtension : public PushExtension {
public:
    void setup(const std::string&, const std::string&, Reports) override {}
    void registerDevice() override {}
};

}  // namespace

// A null extension is replaced by one that does nothing, so _extension is never null.
PushNotificationsNode::PushNotificationsNode(std::shared_ptr<PushExtension> extension, std::string senderId)
    : Node("PushNotifications"),
      _extension(extension ? std::move(extension) : std::make_shared<AbsentPushExtension>()),
      _senderId(std::move(senderId)),
      _event(std::make_shared<PushNotificationsEvent>()) {
    addEventListener(quandrel::event::Event::ADDED_TO_SCENE,
                     quandrel::event::Listener::of(this, &PushNotificationsNode::onAddedToScene));
}

PushNotificationsNode::~PushNotificationsNode() = default;

void PushNotificationsNode::onAddedToScene() {
    // Once per run.
    if (_registered) return;
    // Set before the service is called; a failed registration does not clear it.
    _registered = true;
    // The node owns the extension: a strong pointer kept in its reports would keep both alive.
    std::weak_ptr<PushNotificationsNode> weak = selfAs<PushNotificationsNode>();
    PushExtension::Reports reports;
    reports.registering = [] { runtime::Trace::line("Registering..."); };
    reports.succeeded = [weak](const std::string& token) {
        auto self = weak.lock();
        if (!self) return;
        // Stored before the dispatch, so that listeners can already read deviceToken().
        self->_deviceToken = token;
        // A token arriving while a listener still handles the last one gets a fresh event;
        // resetting the shared one would disturb that dispatch.
        auto event = self->_event->isDispatching() ? std::make_shared<PushNotificationsEvent>() : self->_event;
        event->reset();
        self->dispatchEvent(*event);
        runtime::Trace::line("Registration successful");
    };
    reports.failed = [] { runtime::Trace::line("Registration failed"); };
    reports.error = [](const std::string& description) { runtime::Trace::line("Registration error:" + description); };
    _extension->setup("gcm", _senderId, std::move(reports));
    _extension->registerDevice();
}

}  // namespace tavimore::notifications
