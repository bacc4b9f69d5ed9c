#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavimore::backend::platform {

// The Facebook sign-in extension: a read-only session opened on request.
class FacebookSignIn {
public:
    // How an open request ended; only Opened carries an access token.
    enum class Outcome { Opened, SessionInformation, OpenError, SignInDisabled, Cancelled, Closed };
    using Report = std::function<void(Outcome outcome, const std::string& accessToken)>;

    virtual ~FacebookSignIn() = default;
    virtual void init(const std::string& applicationId) = 0;
    // Every outcome of the session goes to `report`, the first included.
    virtual void openReadSession(const std::vector<std::string>& permissions, bool allowIntegratedDialog,
                                 Report report) = 0;

    static const char* outcomeName(Outcome outcome) {
        switch (outcome) {
            case Outcome::Opened: return "opened";
            case Outcome::SessionInformation: return "sessionInformation";
            case Outcome::OpenError: return "openError";
            case Outcome::SignInDisabled: return "signInDisabled";
            case Outcome::Cancelled: return "cancelled";
            case Outcome::Closed: return "closed";
        }
        return "unknown";
    }
};

}  // namespace tavimore::backend::platform
