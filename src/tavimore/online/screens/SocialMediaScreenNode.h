#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"

namespace tavimore::backend {
class BackendNode;
class BackendEvent;
class BackendResponseEvent;
}  // namespace tavimore::backend
namespace tavimore::backend::platform {
class FacebookSignIn;
class GooglePlusSignIn;
}  // namespace tavimore::backend::platform
namespace tavimore::display::components {
class PanelButton;
}

namespace tavimore::online::screens {

// "ONLINE ACCOUNT": links the sign-in accounts (Google Play Games, Facebook,
// Google+) to the back-end player, unlinks them, and logs out. It stores
// nothing itself: the back-end node ("Backend") signs in, keeps the login
// records and logs out; this screen only starts those and shows their
// outcome on its buttons. While it is shown the back-end stays connected
// when the program goes to the background (`setupActive`).
//
// During an explicit sign-in the screen is blocked (the navigator's input
// blocker) until the back-end says how it ended. A sign-in that the
// platform ends without a token reaches no back-end at all, so the screen
// unblocks itself at once then. Tokens and codes are handed on, never
// traced.
class SocialMediaScreenNode : public display::navigation::screens::menu::ButtonsMenuScreenNode {
    ORVIK_CLASS(SocialMediaScreenNode)
public:
    static constexpr double BUTTON_WIDTH_EXTRA = 100;
    static constexpr const char* FACEBOOK_PERMISSIONS[] = {"public_profile", "email", "user_friends"};
    static constexpr const char* GOOGLE_PLUS_SCOPES[] = {"profile", "https://www.googleapis.com/auth/plus.login",
                                                         "https://www.googleapis.com/auth/plus.me"};

    // The platform's sign-in extensions (null: this build has none, and
    // such a sign-in ends at once without a token) and their settings.
    struct SignIns {
        std::shared_ptr<backend::platform::FacebookSignIn> facebook;
        std::shared_ptr<backend::platform::GooglePlusSignIn> googlePlus;
        // A decimal number of 16 digits.
        std::string facebookAppId;
        // A Google OAuth client identifier.
        std::string googleClientId;
    };

    SocialMediaScreenNode(double maxScale, double maxGameUIScale,
                          std::shared_ptr<engine::audio::SoundManager> audioManager, SignIns signIns = {});
    ~SocialMediaScreenNode() override;

    std::shared_ptr<backend::BackendNode> backend() const noexcept { return _backend.lock(); }
    bool interactionDisabled() const noexcept { return _interactionDisabled; }

    // The buttons, top to bottom, once the display is made.
    const std::shared_ptr<display::components::PanelButton>& googlePlayButton() const noexcept { return _googlePlay; }
    const std::shared_ptr<display::components::PanelButton>& facebookButton() const noexcept { return _facebook; }
    const std::shared_ptr<display::components::PanelButton>& googlePlusButton() const noexcept { return _googlePlus; }
    const std::shared_ptr<display::components::PanelButton>& logOutButton() const noexcept { return _logOut; }
    const std::shared_ptr<display::components::PanelButton>& backButton() const noexcept { return _back; }

    // What the buttons do (the tests press them through these too).
    void onGooglePlay();
    void onFacebook();
    void onGooglePlus();
    void onLogOut();
    void onBack();
    // The buttons' texts and enabled states from the back-end's state.
    void refreshButtons();

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    bool linked(const char* socialID) const;
    void confirm(std::string_view title, std::string_view text, std::string_view confirmText,
                 std::string_view cancelText, std::function<void()> onConfirm);
    void onPopupConfirmed();
    void onPopupCancelled();
    void stopListeningToPopup();
    void unlink(const char* socialID);
    void block();
    void unblock();
    void onBlockingBackendEvent(backend::BackendEvent& event);
    void onBlockingResponse(backend::BackendResponseEvent& event);
    void onNavigatorPopupShown();
    void stopWaitingForBlocker();
    void onRefreshEvent();
    void attachRefresh();
    void detachRefresh();

    std::weak_ptr<backend::BackendNode> _backend;
    SignIns _signIns;
    std::shared_ptr<display::components::PanelButton> _googlePlay;
    std::shared_ptr<display::components::PanelButton> _facebook;
    std::shared_ptr<display::components::PanelButton> _googlePlus;
    std::shared_ptr<display::components::PanelButton> _logOut;
    std::shared_ptr<display::components::PanelButton> _back;
    bool _interactionDisabled = false;
    // The node the listeners are on (the back-end may leave first).
    std::shared_ptr<backend::BackendNode> _refreshOn;
    std::shared_ptr<backend::BackendNode> _blockedOn;
    bool _popupShown = false;
    bool _hideBlockerWhenShown = false;
    std::function<void()> _onConfirm;
    // Outlives this screen's sign-in callbacks: a late platform answer for
    // a screen already gone does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tavimore::online::screens
