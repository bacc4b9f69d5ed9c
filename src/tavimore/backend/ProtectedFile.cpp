/*
 * Seals text with a local key before it goes to the storage folder and opens it again on reading.
 * The marker at the start of the content tells read whether to decrypt or to return the text as it
 * stands. Both directions share the key file, which write creates when needed and read does not.
 */
#include "tavimore/backend/ProtectedFile.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>

#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"

namespace tavimore::backend {

using protocol::Crypto;

namespace {
constexpr const char* kKeyFile = "sign_in.key";
}

ProtectedFile::ProtectedFile(StorageFolder storage, std::filesystem::path keyFolder)
    : _storage(std::move(storage)), _keyFolder(std::move(keyFolder)) {}

std::filesystem::path ProtectedFile::defaultKeyFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return std::filesystem::path(config) / "tavimore" / "keys";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".config" / "tavimore" / "keys";
}

std::string ProtectedFile::key(bool make) const {
    const std::filesystem::path file = _keyFolder / kKeyFile;
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string key = bytes.str();
        // Only a key of exactly 32 bytes, the size AES-256 takes, is accepted; any other length is
        // treated like no key.
        if (key.size() == 32) return key;
    }
    // Reading must not make a key: a new one could not open what an earlier one sealed. The empty
    // result makes read report the file as corrupted.
    if (!make) return {};
    std::filesystem::create_directories(_keyFolder);
    ::chmod(_keyFolder.c_str(), 0700);
    std::string key = Crypto::randomBytes(32);
    // The mask makes a new file private from the moment it exists. It does not change the mode of
    // a file already there, so chmod follows. The mask belongs to the whole process and is
    // restored once the inner block has closed the file.
    const mode_t previous = ::umask(0077);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
    }
    ::umask(previous);
    ::chmod(file.c_str(), 0600);
    return key;
}

std::optional<std::string> ProtectedFile::read(const std::string& name) const {
    if (!_storage.contains(name)) return std::nullopt;
    std::string bytes = _storage.read(name);
    // The object stream file form: a 4-byte big-endian length, then the text.
    if (bytes.size() >= 4) {
        uint32_t length = 0;
        for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
        // The prefix is dropped only if it matches the rest exactly: bytes 00 00 01 02 mean 258,
        // so the file must be 262 bytes long. Otherwise the four bytes are taken as content.
        if (length == bytes.size() - 4) bytes = bytes.substr(4);
    }
    const std::string magic = MAGIC;
    if (bytes.rfind(magic, 0) != 0) return bytes;
    std::string body = bytes.substr(magic.size());
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    const auto box = Crypto::fromBase64(body);
    const std::string k = key(false);
    // Bad Base64, a missing key and a failed decryption all end in the same error. GCM
    // authenticates the data, so a wrong key or altered bytes fail here instead of giving garbage.
    const auto plain = box && !k.empty() ? Crypto::open(k, *box) : std::nullopt;
    if (!plain) throw runtime::error::Error("could not load, file corrupted");
    return plain;
}

void ProtectedFile::write(const std::string& name, const std::string& text) const {
    const std::string sealed = std::string(MAGIC) + Crypto::base64(Crypto::seal(key(true), text)) + "\n";
    _storage.create();
    orvik::object::ObjectOutputStream::saveTextToFile(_storage.file(name), sealed);
}

}  // namespace tavimore::backend
