#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavimore::backend::protocol {

// The few cryptographic operations the online code needs, on OpenSSL:
// keyed hashes, random bytes, base64 and the authenticated encryption of
// the sign-in records. Byte strings are std::string.
class Crypto {
public:
    Crypto() = delete;

    static std::string hmacSha256(std::string_view key, std::string_view data);
    static std::string sha256(std::string_view data);
    // Bytes from the system's secure generator; the runtime error "no
    // random bytes" when it has none.
    static std::string randomBytes(size_t count);
    // Equality that takes the same time wherever the texts differ.
    static bool equalsConstantTime(std::string_view a, std::string_view b);

    static std::string base64(std::string_view bytes);
    // None for text that is not base64.
    static std::optional<std::string> fromBase64(std::string_view text);
    // URL-safe base64 without padding, for tokens and ids.
    static std::string base64Url(std::string_view bytes);
    static std::optional<std::string> fromBase64Url(std::string_view text);
    static std::string hex(std::string_view bytes);

    // AES-256-GCM: a fresh 12-byte nonce, then the cipher text, then the
    // 16-byte tag. The key must be 32 bytes (argument error otherwise).
    static std::string seal(std::string_view key, std::string_view plain);
    // None when the box was not sealed with this key or was changed.
    static std::optional<std::string> open(std::string_view key, std::string_view box);

    // The handshake's answer to a nonce: base64 HMAC-SHA256 under the secret.
    static std::string handshakeAnswer(std::string_view secret, std::string_view nonce);
};

}  // namespace tavimore::backend::protocol
