/*
 * Makes and checks Argon2id hashes; each encoded hash carries its own cost and salt, so checking
 * needs nothing from the hasher's settings.
 */
#include "tavimore/server/auth/PasswordHasher.h"

#include <argon2.h>

#include <vector>

#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"

namespace tavimore::server::auth {

// Raises too small costs instead of refusing them: Argon2 needs at least 8 KiB for its single lane
// here, and one pass.
PasswordHasher::PasswordHasher(uint32_t memoryKiB, uint32_t passes)
    : _memoryKiB(memoryKiB < 8 ? 8 : memoryKiB), _passes(passes < 1 ? 1 : passes) {}

std::string PasswordHasher::hash(std::string_view password) const {
    const std::string salt = backend::protocol::Crypto::randomBytes(16);
    const size_t length = argon2_encodedlen(_passes, _memoryKiB, 1, static_cast<uint32_t>(salt.size()), 32, Argon2_id);
    std::vector<char> encoded(length);
    const int rc = argon2id_hash_encoded(_passes, _memoryKiB, 1, password.data(), password.size(), salt.data(),
                                         salt.size(), 32, encoded.data(), encoded.size());
    if (rc != ARGON2_OK) throw runtime::error::Error(std::string("password hash failed: ") + argon2_error_message(rc));
    // The encoded text ends with a null inside the buffer, so copying up to it drops any unused
    // tail.
    return std::string(encoded.data());
}

bool PasswordHasher::verify(const std::string& encoded, std::string_view password) const {
    // Other Argon2 variants are turned away before the library decodes anything.
    if (encoded.rfind("$argon2id$", 0) != 0) return false;
    return argon2id_verify(encoded.c_str(), password.data(), password.size()) == ARGON2_OK;
}

bool PasswordHasher::acceptable(std::string_view password) {
    return password.size() >= 8 && password.size() <= 256;
}

}  // namespace tavimore::server::auth
