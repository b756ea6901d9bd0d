// Key generation, export and signing with OpenSSL for the headless store.
#include "app/commands/billing_test_key.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <stdexcept>
#include <vector>

namespace shell {

// Makes an RSA key pair with OpenSSL, exports the public half as text and signs bytes with the
// private half, so a signature from one object checks against that same object's exported key. The
// constructor fills key_ or throws, which is why the other methods use it without a test. A failed
// OpenSSL step ends in std::runtime_error, not in an empty string.
BillingTestKey::BillingTestKey(int bits) {
    EVP_PKEY* raw = EVP_RSA_gen(static_cast<unsigned int>(bits));
    if (!raw) throw std::runtime_error("no RSA key could be made");
    // The deleter is needed because OpenSSL keeps this type opaque; copies of the object share one
    // key, freed with the last of them.
    key_.reset(raw, [](EVP_PKEY* k) { EVP_PKEY_free(k); });
}

std::string BillingTestKey::publicKeyBase64() const {
    unsigned char* der = nullptr;
    // Given a null pointer, i2d_PUBKEY allocates the buffer itself, so the bytes are copied out
    // before OPENSSL_free releases it.
    const int n = i2d_PUBKEY(key_.get(), &der);
    if (n <= 0) throw std::runtime_error("the public key could not be written");
    std::string bytes(reinterpret_cast<const char*>(der), static_cast<size_t>(n));
    OPENSSL_free(der);
    return encodeBase64(bytes);
}

std::string BillingTestKey::sign(std::string_view data, SignatureDigest digest) const {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_PKEY_CTX* pctx = nullptr;
    const EVP_MD* md = digest == SignatureDigest::Sha256 ? EVP_sha256() : EVP_sha1();
    size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // pctx belongs to ctx and is not freed here. The call with a null output only asks for the
    // size: 256 bytes for a 2048-bit key.
    if (!ctx || EVP_DigestSignInit(ctx.get(), &pctx, md, nullptr, key_.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &size, bytes, data.size()) != 1)
        throw std::runtime_error("the data could not be signed");
    std::vector<unsigned char> signature(size);
    // size goes in as the buffer's room and comes back as the bytes written, so the encoding goes
    // by size.
    if (EVP_DigestSign(ctx.get(), signature.data(), &size, bytes, data.size()) != 1)
        throw std::runtime_error("the data could not be signed");
    return encodeBase64(std::string_view(reinterpret_cast<const char*>(signature.data()), size));
}

}  // namespace shell
