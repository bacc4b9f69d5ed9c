#pragma once

#include <filesystem>
#include <string>

namespace tavimore::server::net {

// Makes a private key (EC P-256) and a self-signed certificate for
// "localhost" and 127.0.0.1 (and the given host name), valid for ten years,
// as PEM files; the key file is 0600. For a server among friends and for
// tests; a public server uses a certificate of a real authority.
class SelfSignedCertificate {
public:
    SelfSignedCertificate() = delete;

    // The runtime error "tls: ..." when it cannot.
    static void write(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                      const std::string& hostName = "localhost");
    // The SHA-256 fingerprint of a PEM certificate, hex with colons.
    static std::string fingerprint(const std::filesystem::path& certificateFile);
};

}  // namespace tavimore::server::net
