// A purchase as the phone store hands it over: the signed data and its signature. The fuzzed data
// signed with the test key verifies, and no one-byte change of data or signature does; the fuzzed
// signature alone verifies nothing; a record is read only from a JSON object with the three texts,
// and base64 reads back what it wrote.
#include <string>

#include "fuzz/fuzz_support.h"
#include "app/commands/billing_test_key.h"
#include "shell/store/purchase_verifier.h"

namespace {

struct Keys {
    shell::BillingTestKey key{2048};
    shell::PurchaseVerifier verifier = *shell::PurchaseVerifier::fromKey(key.publicKeyBase64());
};

const Keys& keys() {
    static const Keys k;
    return k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> in = fuzz::parts(fuzz::bytes(data, size));
    const std::string& signedData = in[0];
    const std::string signature = in.size() > 1 ? in[1] : "";
    const shell::PurchaseVerifier& verifier = keys().verifier;
    using shell::SignatureDigest;

    // PKCS #1 v1.5 signatures are deterministic: the key makes exactly one per data.
    const std::string real = keys().key.sign(signedData, SignatureDigest::Sha1);
    fuzz::expect(!verifier.verify(signedData, signature, SignatureDigest::Sha1) || signature == real,
                 "a signature the key never made verifies");
    fuzz::expect(verifier.verify(signedData, real, SignatureDigest::Sha1), "the key's own signature does not verify");
    fuzz::expect(!verifier.verify(signedData, real, SignatureDigest::Sha256), "a SHA-1 signature verifies as SHA-256");
    if (!signedData.empty()) {
        std::string changed = signedData;
        const size_t at = static_cast<unsigned char>(signedData[0]) % changed.size();
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        fuzz::expect(!verifier.verify(changed, real, SignatureDigest::Sha1), "a changed byte of the data still verifies");
    }
    std::string raw = *shell::decodeBase64(real);
    raw[raw.size() / 2] = static_cast<char>(raw[raw.size() / 2] ^ 0x80);
    fuzz::expect(!verifier.verify(signedData, shell::encodeBase64(raw), SignatureDigest::Sha1),
                 "a changed byte of the signature still verifies");

    if (std::optional<shell::PurchaseRecord> record = shell::readPurchaseRecord(signedData))
        fuzz::expect(!record->productId.empty() && !record->transactionId.empty() && !record->token.empty(),
                     "a record with an empty field was read");
    // (The empty text is refused rather than read as no bytes: nothing signs nothing.)
    fuzz::expect(signedData.empty() || shell::decodeBase64(shell::encodeBase64(signedData)) == signedData,
                 "base64 does not read back");
    if (std::optional<std::string> decoded = shell::decodeBase64(signature))
        fuzz::expect(shell::encodeBase64(*decoded) == signature, "base64 read a text it would not write");
    return 0;
}
