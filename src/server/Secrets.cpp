/*
 * Makes and loads the key material the server runs on, and supplies the random, hashing and
 * comparing helpers that go with it. LoadSecrets looks in the data folder and creates only what is
 * absent: a self-signed certificate with its private key, and a hexadecimal signing key. New files
 * go through WriteWhole, and the OpenSSL calls that can fail here go through Check, so trouble
 * ends the load with an exception. The certificate and its key are handed back as paths, the
 * signing key as text.
 */
#include "server/Secrets.h"

#include <fmt/ranges.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY = 0600;
constexpr mode_t PUBLIC = 0644;
constexpr std::size_t SIGNING_KEY_BYTES = 32;
constexpr int CERTIFICATE_DAYS = 20 * 365;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool ok) {
    if (!ok)
        throw std::runtime_error("OpenSSL could not make the server's keys");
}

std::string Hex(std::span<const unsigned char> bytes) {
    // The padding keeps leading zeros, so a byte of 10 becomes "0a" and n bytes give exactly 2n
    // digits. LoadSecrets counts on that when it checks a key's length.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// The file appears whole or not at all, and is never readable by more people than `mode` allows.
void WriteWhole(const fs::path& path, std::string_view text, mode_t mode) {
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the old file in one step.
    const fs::path draft = path.string() + ".new";
    // O_EXCL refuses an existing file, so a draft left by an interrupted run has to go first.
    fs::remove(draft);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    // Kept before close, which may overwrite errno.
    const int error = errno;
    if (file >= 0)
        close(file);
    if (!written)
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    fs::rename(draft, path);
}

std::string Pem(const std::function<int(BIO*)>& print) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(memory && print(memory.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the BIO; it is copied here before `memory` is released.
    return {text, static_cast<std::size_t>(size)};
}

void MakeCertificate(const Secrets& secrets) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> owned(X509_new(), X509_free);
    // The last entry is "IP:" followed by the IPv6 address "::1".
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"),
        X509_EXTENSION_free);
    Check(key && owned && names);

    X509* certificate = owned.get();
    X509_NAME* subject = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("localhost");
    // It is valid from long ago, so that a player who sets the clock back can still sign in.
    Check(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
          X509_time_adj_ex(X509_getm_notBefore(certificate), -CERTIFICATE_DAYS, 0, nullptr) &&
          X509_time_adj_ex(X509_getm_notAfter(certificate), CERTIFICATE_DAYS, 0, nullptr) &&
          X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate, subject) && X509_set_pubkey(certificate, key.get()) &&
          X509_add_ext(certificate, names.get(), -1) && X509_sign(certificate, key.get(), EVP_sha256()));

    // The certificate goes last: once it exists, so does its key.
    WriteWhole(secrets.certificateKey, Pem([&](BIO* to) {
                   return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
               }),
               OWNER_ONLY);
    WriteWhole(secrets.certificate, Pem([&](BIO* to) { return PEM_write_bio_X509(to, certificate); }), PUBLIC);
}

} // namespace

Secrets LoadSecrets(const fs::path& data, const HexSource& randomHex) {
    fs::create_directories(data);
    Secrets secrets{data / "cert.pem", data / "key.pem"};
    // Only the certificate is looked for. A run that stopped after writing the key alone makes
    // both again, so the two always match.
    if (!fs::exists(secrets.certificate))
        MakeCertificate(secrets);

    const fs::path keyFile = data / "signing.key";
    if (!fs::exists(keyFile))
        WriteWhole(keyFile, randomHex(SIGNING_KEY_BYTES), OWNER_ONLY);
    // Reading stops at white space, so a newline at the end of the file does no harm. A file that
    // cannot be read leaves the key empty, and the length check below throws.
    std::ifstream(keyFile) >> secrets.signingKey;
    if (secrets.signingKey.size() < 2 * SIGNING_KEY_BYTES)
        throw std::runtime_error(keyFile.string() + " is damaged. Delete it, and a new key is made.");
    return secrets;
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    // RAND_bytes can also fail with -1, which would pass as true, hence the comparison with 1.
    Check(RAND_bytes(random.data(), static_cast<int>(bytes)) == 1);
    return Hex(random);
}

std::string RandomUuid(const HexSource& randomHex) {
    // Two random bytes are four digits, and the first gives way to a fixed one: "9f3c" becomes
    // "4f3c" in the third group, which marks version 4, and "af3c" in the fourth, which marks the
    // variant.
    return fmt::format("{}-{}-4{}-a{}-{}", randomHex(4), randomHex(2), randomHex(2).substr(1), randomHex(2).substr(1),
                       randomHex(6));
}

std::string Sha256(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Hex(digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must agree first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace server
