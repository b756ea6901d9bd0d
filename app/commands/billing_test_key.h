// A throwaway RSA key pair standing in for the store's: the headless store signs its purchase
// records with the private half and the game checks them with the public half, so a scripted
// purchase runs the same verification as a real one. Nothing of the phone build uses it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/store/purchase_verifier.h"

namespace shell {

class BillingTestKey {
public:
    // A fresh key pair of that many bits; throws std::runtime_error when none can be made.
    explicit BillingTestKey(int bits = 2048);

    // The public half as the game's key setting holds it: base64 of its DER form.
    std::string publicKeyBase64() const;
    // The base64 PKCS #1 v1.5 signature over the bytes.
    std::string sign(std::string_view data, SignatureDigest digest = SignatureDigest::Sha1) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace shell
