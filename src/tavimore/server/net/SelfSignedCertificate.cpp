/*
 * Builds a key and a certificate with OpenSSL, stores both as PEM, and reads a certificate file
 * back to give its digest as text. Writing opens no file until the certificate is signed, so a
 * failure in OpenSSL up to then leaves the files on disk as they were. Owning pointers with their
 * own deleters release the OpenSSL objects and files when a step throws.
 */
#include "tavimore/server/net/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "runtime/error/Error.h"

namespace tavimore::server::net {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct FileClose {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Subject and issuer in the context are both this certificate, as it signs itself. The value is in
// OpenSSL's configuration syntax. X509_add_ext stores a copy, so the extension made here is freed.
void addExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) throw runtime::error::Error("tls: cannot make a certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

}  // namespace

void SelfSignedCertificate::write(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                                  const std::string& hostName) {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    if (!key) throw runtime::error::Error("tls: cannot make a key");
    std::unique_ptr<X509, CertFree> cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(std::time(nullptr)));
    // An hour back, so a client whose clock runs a little behind does not see a certificate from
    // the future.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(hostName.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), name);
    std::string names = "DNS:localhost,IP:127.0.0.1,IP:::1";
    if (hostName != "localhost") names += ",DNS:" + hostName;
    addExtension(cert.get(), NID_subject_alt_name, names);
    addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    // Signing comes last: the signature covers the fields set above, and a change after it would
    // not verify.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw runtime::error::Error("tls: cannot sign");

    // A new key file is created with 0666 & ~0077 = 0600 from its first moment. A file that exists
    // keeps its mode through fopen, which is why chmod follows.
    const mode_t previous = ::umask(0077);
    std::unique_ptr<FILE, FileClose> keyOut(std::fopen(keyFile.c_str(), "wb"));
    ::umask(previous);
    if (!keyOut || !PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
        throw runtime::error::Error("tls: cannot write " + keyFile.string());
    }
    ::chmod(keyFile.c_str(), 0600);
    std::unique_ptr<FILE, FileClose> certOut(std::fopen(certificateFile.c_str(), "wb"));
    if (!certOut || !PEM_write_X509(certOut.get(), cert.get())) {
        throw runtime::error::Error("tls: cannot write " + certificateFile.string());
    }
}

// The digest is over the certificate's DER bytes, so line breaks in the PEM do not matter. 32
// bytes give 64 hex digits and 31 colons, 95 characters; a byte 0x0A after the first becomes
// ":0A".
std::string SelfSignedCertificate::fingerprint(const std::filesystem::path& certificateFile) {
    std::unique_ptr<FILE, FileClose> in(std::fopen(certificateFile.c_str(), "rb"));
    if (!in) throw runtime::error::Error("tls: cannot read " + certificateFile.string());
    std::unique_ptr<X509, CertFree> cert(PEM_read_X509(in.get(), nullptr, nullptr, nullptr));
    if (!cert) throw runtime::error::Error("tls: no certificate in " + certificateFile.string());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    X509_digest(cert.get(), EVP_sha256(), digest, &length);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        if (i) out.push_back(':');
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

}  // namespace tavimore::server::net
