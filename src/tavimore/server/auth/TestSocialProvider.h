#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tavimore/server/auth/SocialProvider.h"

namespace tavimore::server::auth {

// The loopback provider for tests and private servers: it stands for every
// social service and issues its own tokens, "tst1.<payload>.<tag>", the
// payload a base64url JSON object {"kind", "sub", "name", "exp",
// "friends", "sec"} and the tag its HMAC-SHA256 under the provider's key.
// A token is valid for its kind until "exp" (ms since the Unix epoch).
// Each kind carries it in the field its service uses: "accessToken" (FB,
// TW, GY, and GP without a code), "code" (GP with a server code),
// "signature" (GC), "sessionTicket" (ST); a Twitter sign-in also needs its
// "accessSecret" to be the token's "sec".
class TestSocialProvider : public SocialProvider {
public:
    using Clock = std::function<int64_t()>;

    // The key must be at least 16 bytes (argument error otherwise).
    explicit TestSocialProvider(std::string key, Clock clock = {});

    bool handles(const std::string& kind) const override;
    std::optional<SocialIdentity> verify(const SocialCredentials& credentials) const override;

    std::string issue(const std::string& kind, const std::string& externalId, const std::string& displayName,
                      int64_t expiresAt, const std::vector<std::string>& friendIds = {},
                      const std::string& secret = "") const;

private:
    std::string _key;
    Clock _clock;
};

}  // namespace tavimore::server::auth
