/*
 * Wraps OpenSSL for hashing, random bytes, text encodings and sealed boxes. The functions share no
 * state and return new strings, so they can be called in any order. Hashes come back as raw bytes,
 * which base64, base64Url or hex turn into text. The URL-safe pair translates alphabets around the
 * plain base64 pair, and open takes apart the layout that seal writes. Bad input to the decoders
 * and to open gives none, while seal and randomBytes throw.
 */
#include "tavimore/backend/protocol/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"

namespace tavimore::backend::protocol {

namespace {

const unsigned char* bytesOf(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

struct CipherFree {
    // Runs on every way out, the throws in seal included.
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

}  // namespace

std::string Crypto::hmacSha256(std::string_view key, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Writes 32 bytes for SHA-256 and reports that in length; the buffer has room for OpenSSL's
    // largest digest.
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(data), data.size(), out, &length);
    return std::string(reinterpret_cast<char*>(out), length);
}

std::string Crypto::sha256(std::string_view data) {
    unsigned char out[SHA256_DIGEST_LENGTH];
    SHA256(bytesOf(data), data.size(), out);
    return std::string(reinterpret_cast<char*>(out), sizeof out);
}

std::string Crypto::randomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw runtime::error::Error("no random bytes");
    }
    return bytes;
}

bool Crypto::equalsConstantTime(std::string_view a, std::string_view b) {
    // Lengths are compared openly; only the contents of texts of equal length take constant time.
    if (a.size() != b.size()) return false;
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Crypto::base64(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes need 4 * ((4 + 2) / 3) = 8.
    // EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(bytes),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Crypto::fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // DecodeBlock itself skips white space at the ends, so the characters are checked before it
    // runs.
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '/' || c == '=';
        if (!ok) return std::nullopt;
    }
    std::string out(3 * text.size() / 4, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(text),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    size_t length = static_cast<size_t>(n);
    // DecodeBlock counts the padding as zero bytes.
    if (!text.empty() && text.back() == '=') --length;
    // "TQ==" decodes to 3 bytes and each of the two signs takes one off, which leaves the single
    // byte "M".
    if (text.size() > 1 && text[text.size() - 2] == '=') --length;
    out.resize(length);
    return out;
}

std::string Crypto::base64Url(std::string_view bytes) {
    std::string text = base64(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    // The bytes FB FF are "+/8=" in plain base64 and leave here as "-_8".
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

std::optional<std::string> Crypto::fromBase64Url(std::string_view text) {
    std::string plain(text);
    for (char& c : plain) {
        if (c == '-') {
            c = '+';
        } else if (c == '_') {
            c = '/';
        } else if (c == '+' || c == '/' || c == '=') {
            // Padding and the plain alphabet's two signs are refused here, since the loop below
            // adds the padding itself.
            return std::nullopt;
        }
    }
    while (plain.size() % 4 != 0) plain.push_back('=');
    return fromBase64(plain);
}

std::string Crypto::hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type keeps c >> 4 within 0 to 15; a negative char would index before the
    // digits.
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string Crypto::seal(std::string_view key, std::string_view plain) {
    if (key.size() != 32) throw runtime::error::ArgumentError("the key must be 32 bytes");
    // GCM must not meet the same nonce twice under one key, so each call draws its own.
    const std::string nonce = randomBytes(kNonceBytes);
    Cipher ctx(EVP_CIPHER_CTX_new());
    std::string out = nonce;
    // GCM cipher text is as long as the plain text: 5 bytes make a box of 12 + 5 + 16 = 33, with
    // the tag at offset 17.
    out.resize(kNonceBytes + plain.size() + kTagBytes);
    int n = 0;
    int total = 0;
    auto* cipherText = reinterpret_cast<unsigned char*>(out.data() + kNonceBytes);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), cipherText, &n, bytesOf(plain), static_cast<int>(plain.size())) != 1) {
        throw runtime::error::Error("encryption failed");
    }
    total = n;
    // The tag exists only once the encryption is finished, so it is fetched after the final step.
    if (EVP_EncryptFinal_ex(ctx.get(), cipherText + total, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            out.data() + kNonceBytes + plain.size()) != 1) {
        throw runtime::error::Error("encryption failed");
    }
    return out;
}

std::optional<std::string> Crypto::open(std::string_view key, std::string_view box) {
    if (key.size() != 32 || box.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const std::string_view nonce = box.substr(0, kNonceBytes);
    const std::string_view cipherText = box.substr(kNonceBytes, box.size() - kNonceBytes - kTagBytes);
    // A copy, because the control call takes a pointer to mutable bytes.
    std::string tag(box.substr(box.size() - kTagBytes));
    Cipher ctx(EVP_CIPHER_CTX_new());
    std::string plain(cipherText.size(), '\0');
    int n = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &n, bytesOf(cipherText),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1) {
        return std::nullopt;
    }
    int last = 0;
    // The final step compares the tag. Until it succeeds the decrypted bytes are unproven, so they
    // are not returned before this point.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + n, &last) != 1) {
        return std::nullopt;
    }
    return plain;
}

std::string Crypto::handshakeAnswer(std::string_view secret, std::string_view nonce) {
    return base64(hmacSha256(secret, nonce));
}

}  // namespace tavimore::backend::protocol
