// Whether a purchase really came from the store: the store signs each purchase record with the
// app's private key, and the app holds the public half (a build setting). Only a record whose
// signature holds is read for what was bought.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace shell {

// The phone store signs with SHA-1; a build may switch to SHA-256.
enum class SignatureDigest { Sha1, Sha256 };

class PurchaseVerifier {
public:
    // The key as base64 of its DER form. Refused (with the reason, which never quotes the key):
    // empty, not base64, not a whole DER public key, not RSA, or under 2048 bits.
    static std::optional<PurchaseVerifier> fromKey(std::string_view base64Der, std::string* why = nullptr);

    // True only when the base64 signature is the key's PKCS #1 v1.5 signature over these bytes.
    bool verify(std::string_view signedData, std::string_view signatureBase64, SignatureDigest digest) const;

private:
    explicit PurchaseVerifier(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}
    std::shared_ptr<evp_pkey_st> key_;
};

// What a verified purchase record says; each field present and not empty.
struct PurchaseRecord {
    std::string productId;      // "productId"
    std::string transactionId;  // "orderId"
    std::string token;          // "purchaseToken"
};

// Reads a record; anything but a JSON object with the three texts gives nothing.
std::optional<PurchaseRecord> readPurchaseRecord(std::string_view signedData);

// Standard base64 with padding; decoding refuses any other character, a bad length or bad padding.
std::optional<std::string> decodeBase64(std::string_view text);
std::string encodeBase64(std::string_view bytes);

}  // namespace shell
