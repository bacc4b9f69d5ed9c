#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavimore::server::auth {

// What a device sends to sign in with a social account: the kind ("FB",
// "TW", "GP", "GY", "GC", "ST") and the credential fields that kind uses.
// These are secrets: they are checked and dropped, never stored or logged.
struct SocialCredentials {
    std::string kind;
    std::string accessToken;
    std::string accessSecret;
    std::string code;
    std::string displayName;
    std::string externalPlayerId;
    std::string publicKeyUrl;
    std::string salt;
    std::string signature;
    std::string timestamp;
    std::string sessionTicket;
};

// Who the social service says the credentials belong to.
struct SocialIdentity {
    std::string externalId;
    std::string displayName;
    // The external ids (of the same kind) of the account's friends.
    std::vector<std::string> friendIds;
};

// Checks credentials of one or more kinds against the service that issued
// them. A production provider talks to the service's own interface; the
// loopback provider (TestSocialProvider) checks tokens it signed itself.
class SocialProvider {
public:
    virtual ~SocialProvider() = default;

    virtual bool handles(const std::string& kind) const = 0;
    // The identity, or none when the credentials are not valid now (an
    // expired, forged or unknown token). Never throws for bad input.
    virtual std::optional<SocialIdentity> verify(const SocialCredentials& credentials) const = 0;
};

}  // namespace tavimore::server::auth
