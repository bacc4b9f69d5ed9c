/*
 * Connects the program's start-up to online play: it creates the back-end node, registers the
 * screen factories and forwards sign-in and background changes to the node. createBackend has to
 * come first for the connection calls to have any effect, since without a live node they do
 * nothing. The node is only observed here, never owned.
 */
#include "tavimore/online/OnlineStartup.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/Trace.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/notifications/PushNotificationsNode.h"
#include "tavimore/online/screens/OnlineMenuScreenNode.h"
#include "tavimore/online/screens/SetupOnlineGameScreenNode.h"

namespace tavimore::online {

OnlineStartup::OnlineStartup(Options options) : _options(std::move(options)) {
    // A client id given in the options wins; the settings only fill an empty one. Doing it here
    // means registerScreens copies the completed sign-ins.
    if (_options.settings && _options.signIns.googleClientId.empty()) {
        _options.signIns.googleClientId = _options.settings->googleClientId;
    }
}

OnlineStartup::~OnlineStartup() = default;

std::shared_ptr<quandrel::core::Node> OnlineStartup::createPushNotifications() {
    // This desktop has no push service: the node registers nowhere and the
    // back-end simply never receives a device token.
    return quandrel::core::Node::create<notifications::PushNotificationsNode>(
        nullptr, _options.settings ? _options.settings->pushSenderId : std::string("000000000000"));
}

std::shared_ptr<quandrel::core::Node> OnlineStartup::createBackend(const StorageFolder& storage) {
    if (!_options.settings) {
        runtime::Trace::line("online: no back-end configured; playing offline");
        return nullptr;
    }
    auto node = quandrel::core::Node::create<backend::BackendNode>(*_options.settings, storage, _options.keyFolder,
                                                                   _options.platform);
    // Kept weakly, so the caller must hold the returned node; once it is released, backend() gives
    // null again.
    _backend = node;
    return node;
}

void OnlineStartup::registerScreens(display::navigation::TavimoreScreenNavigatorNode& navigator,
                                    const ScreenScales& scales,
                                    const std::shared_ptr<engine::audio::SoundManager>& audio) {
    const double uiScale = scales.uiScale;
    const double uiAssetScale = scales.uiAssetScale;
    // The factories outlast this call, so they hold the sound manager weakly and lock it when a
    // screen is opened. If it has gone by then, the screen receives null.
    std::weak_ptr<engine::audio::SoundManager> sound = audio;
    // Copied so that the factory does not depend on this object's lifetime.
    const auto signIns = _options.signIns;
    // Without a back-end the account screen still opens, its links dimmed.
    navigator.setScreenFactory(menus::ScreenNames::SOCIAL_MEDIA_SCREEN,
                               [uiScale, uiAssetScale, sound, signIns](const runtime::Value&) {
                                   return quandrel::core::Node::create<screens::SocialMediaScreenNode>(
                                       uiScale, uiAssetScale, sound.lock(), signIns);
                               });
    navigator.setScreenFactory(menus::ScreenNames::ONLINE_MENU_SCREEN,
                               [uiScale, uiAssetScale, sound](const runtime::Value&) {
                                   return quandrel::core::Node::create<screens::OnlineMenuScreenNode>(
                                       uiScale, uiAssetScale, sound.lock());
                               });
    screens::SetupOnlineGameScreenNode::registerScreenFactory(navigator, uiScale, uiAssetScale, sound);
}

void OnlineStartup::signIn() {
    if (auto node = backend()) node->connectWithLatestRegisteredSocialAccount();
}

void OnlineStartup::enterBackground() {
    // The local pointer keeps the node alive across both calls. enterForeground tests the same
    // condition, evaluated afresh at that moment.
    auto node = backend();
    if (node && !node->setupActive()) node->disconnect();
}

void OnlineStartup::enterForeground() {
    auto node = backend();
    if (node && !node->setupActive()) node->connectWithLatestRegisteredSocialAccount();
}

}  // namespace tavimore::online
