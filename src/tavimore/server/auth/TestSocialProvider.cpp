/*
 * Issues signed sign-in tokens and later checks them with the same key, without keeping any record
 * of what was issued. A token's identity, expiry and friends travel inside it, so two instances
 * with equal keys accept each other's tokens. Checking goes from cheap to trusting: size and
 * prefix, then the tag, and only then the payload is decoded and its claims compared.
 */
#include "tavimore/server/auth/TestSocialProvider.h"

#include <chrono>
#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/WireMessage.h"

namespace tavimore::server::auth {

using backend::protocol::Crypto;
using backend::protocol::WireMessage;

namespace {

// verify cuts this prefix off by its length of 5, so the two must change together.
constexpr const char* kPrefix = "tst1.";

// Returns a reference into the credentials, which must outlive it. A "GP" sign-in with an empty
// code falls through to the access token.
const std::string& fieldFor(const SocialCredentials& c) {
    if (c.kind == "GP" && !c.code.empty()) return c.code;
    if (c.kind == "GC") return c.signature;
    if (c.kind == "ST") return c.sessionTicket;
    return c.accessToken;
}

}  // namespace

TestSocialProvider::TestSocialProvider(std::string key, Clock clock) : _key(std::move(key)), _clock(std::move(clock)) {
    if (_key.size() < 16) throw runtime::error::ArgumentError("the test provider's key must be at least 16 bytes");
    // An empty clock is replaced by the system time in milliseconds, the unit "exp" is compared
    // in.
    if (!_clock) {
        _clock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

bool TestSocialProvider::handles(const std::string& kind) const {
    return kind == "FB" || kind == "TW" || kind == "GP" || kind == "GY" || kind == "GC" || kind == "ST";
}

std::string TestSocialProvider::issue(const std::string& kind, const std::string& externalId,
                                      const std::string& displayName, int64_t expiresAt,
                                      const std::vector<std::string>& friendIds, const std::string& secret) const {
    WireMessage payload;
    payload.set("kind", kind).set("sub", externalId).set("name", displayName).set("exp", expiresAt);
    payload.setStrings("friends", friendIds).set("sec", secret);
    // The tag covers the base64url text rather than the JSON, so verify can check it before
    // decoding the payload.
    const std::string body = Crypto::base64Url(payload.toJSONString());
    return kPrefix + body + "." + Crypto::base64Url(Crypto::hmacSha256(_key, body));
}

std::optional<SocialIdentity> TestSocialProvider::verify(const SocialCredentials& credentials) const {
    const std::string& token = fieldFor(credentials);
    if (token.size() > 8192 || token.rfind(kPrefix, 0) != 0) return std::nullopt;
    const std::string rest = token.substr(5);
    // A dot is not in the base64url alphabet, so the first one after the prefix ends the payload.
    const size_t dot = rest.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string body = rest.substr(0, dot);
    const auto tag = Crypto::fromBase64Url(rest.substr(dot + 1));
    if (!tag || !Crypto::equalsConstantTime(*tag, Crypto::hmacSha256(_key, body))) return std::nullopt;
    const auto json = Crypto::fromBase64Url(body);
    if (!json) return std::nullopt;
    try {
        WireMessage payload = WireMessage::parse(*json, 16384);
        if (payload.string("kind") != credentials.kind) return std::nullopt;
        const auto expires = payload.integer("exp");
        // The expiry moment itself is already too late: with "exp" 1000 a token passes at 999 and
        // is refused at 1000. A missing "exp" is refused as well.
        if (!expires || *expires <= _clock()) return std::nullopt;
        if (credentials.kind == "TW" &&
            !Crypto::equalsConstantTime(payload.string("sec").value_or(""), credentials.accessSecret)) {
            return std::nullopt;
        }
        SocialIdentity identity;
        identity.externalId = payload.string("sub").value_or("");
        identity.displayName = payload.string("name").value_or("");
        if (identity.externalId.empty()) return std::nullopt;
        if (const rapidjson::Value* friends = payload.member("friends"); friends && friends->IsArray()) {
            for (const auto& id : friends->GetArray()) {
                // Entries that are not strings are skipped and those beyond 1000 are dropped;
                // neither makes the token invalid.
                if (id.IsString() && identity.friendIds.size() < 1000) identity.friendIds.emplace_back(id.GetString());
            }
        }
        return identity;
    } catch (const runtime::error::Error&) {
        // A payload that does not parse counts as invalid credentials, which keeps the interface's
        // promise not to throw for bad input.
        return std::nullopt;
    }
}

}  // namespace tavimore::server::auth
