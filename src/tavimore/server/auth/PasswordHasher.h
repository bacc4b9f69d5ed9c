#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavimore::server::auth {

// Passwords are kept only as salted Argon2id hashes in the library's
// encoded form (parameters and a 16-byte random salt inside), so a stolen
// database does not give them away and a later change of the cost still
// checks the old hashes.
class PasswordHasher {
public:
    // Memory in KiB and passes; the defaults are OWASP's smallest
    // recommended Argon2id settings.
    explicit PasswordHasher(uint32_t memoryKiB = 19456, uint32_t passes = 2);

    std::string hash(std::string_view password) const;
    // False for a wrong password and for a hash that does not decode.
    bool verify(const std::string& encoded, std::string_view password) const;

    // Rules for new passwords: 8 to 256 bytes.
    static bool acceptable(std::string_view password);

private:
    uint32_t _memoryKiB;
    uint32_t _passes;
};

}  // namespace tavimore::server::auth
