// The store's signature over a purchase record: what verifies and what is refused, keys the game
// will not use, and the strict base64 both ends share.
#include "shell/store/purchase_verifier.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>
#include <vector>

#include "tests/shell/store_fixture.h"

namespace shell::testing {
namespace {

// Takes over the key and frees it, so a caller can pass a freshly generated one straight in and
// must not use it afterwards. Given a null pointer, i2d_PUBKEY allocates the buffer itself, which
// is why it is released here once its bytes are copied.
std::string derBase64(EVP_PKEY* key) {
    unsigned char* der = nullptr;
    const int n = i2d_PUBKEY(key, &der);
    std::string bytes(reinterpret_cast<const char*>(der), static_cast<size_t>(n));
    OPENSSL_free(der);
    EVP_PKEY_free(key);
    return encodeBase64(bytes);
}

const std::string kRecord = R"({"orderId":"GPA.1","productId":"com.quenmar.hlv.goldbars","purchaseToken":"t1"})";

TEST(PurchaseVerifier, Signatures) {
    const BillingTestKey& key = storeKey();
    static const BillingTestKey other;
    auto verifier = PurchaseVerifier::fromKey(key.publicKeyBase64());
    ASSERT_TRUE(verifier);
    std::string changed = kRecord;
    // The offset lands on the digit, so GPA.1 becomes GPA.2: same length and still a valid record,
    // leaving the signature as the only reason to refuse it.
    changed[changed.find("GPA.1") + 4] = '2';
    std::string badBase64 = key.sign(kRecord);
    badBase64[3] = '*';
    struct Case {
        const char* name;
        std::string data, signature;
        SignatureDigest digest;
        bool holds;
    };
    // The SHA-256 signature appears twice with the same data, so the two rows differ only in the
    // digest the verifier is told to use.
    const std::vector<Case> cases = {
        {"SHA-1", kRecord, key.sign(kRecord), SignatureDigest::Sha1, true},
        {"SHA-256 under its setting", kRecord, key.sign(kRecord, SignatureDigest::Sha256), SignatureDigest::Sha256, true},
        {"SHA-256 read as SHA-1", kRecord, key.sign(kRecord, SignatureDigest::Sha256), SignatureDigest::Sha1, false},
        {"a changed byte", changed, key.sign(kRecord), SignatureDigest::Sha1, false},
        {"another key", kRecord, other.sign(kRecord), SignatureDigest::Sha1, false},
        {"moved to other data", kRecord, key.sign(changed), SignatureDigest::Sha1, false},
        {"bad base64", kRecord, badBase64, SignatureDigest::Sha1, false},
        {"no signature", kRecord, "", SignatureDigest::Sha1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(verifier->verify(c.data, c.signature, c.digest), c.holds) << c.name;
}

TEST(PurchaseVerifier, KeysTheGameWillNotUse) {
    std::string garbage = storeKey().publicKeyBase64();
    // Eight characters starting at a multiple of four replace six whole bytes. The text stays
    // valid base64 of the same length, so the refusal has to come from reading the DER.
    garbage.replace(40, 8, "AAAAAAAA");
    // The cut is made on the decoded bytes and encoded again; cutting the text itself could fail
    // as base64 first.
    const std::string truncated = encodeBase64(decodeBase64(storeKey().publicKeyBase64())->substr(0, 200));
    struct Case {
        const char* name;
        std::string key;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"empty", "", "no key"},
        {"not base64", "not a key!", "not base64"},
        {"garbage", garbage, "no DER public key"},
        {"cut short", truncated, "no DER public key"},
        {"trailing bytes", encodeBase64(*decodeBase64(storeKey().publicKeyBase64()) + "x"), "no DER public key"},
        {"not RSA", derBase64(EVP_EC_gen("P-256")), "not RSA"},
        {"1024 bits", derBase64(EVP_RSA_gen(1024)), "shorter than 2048"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a reason left by an earlier key cannot satisfy the search below.
        std::string why;
        EXPECT_FALSE(PurchaseVerifier::fromKey(c.key, &why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
}

TEST(PurchaseVerifier, RecordsAndBase64) {
    std::optional<PurchaseRecord> r = readPurchaseRecord(kRecord);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->transactionId, "GPA.1");
    EXPECT_EQ(r->token, "t1");
    for (const char* bad : {"", "[]", "\"text\"", "{\"productId\":\"p\",\"purchaseToken\":\"t\"}",
                            "{\"orderId\":\"o\",\"productId\":\"\",\"purchaseToken\":\"t\"}",
                            "{\"orderId\":1,\"productId\":\"p\",\"purchaseToken\":\"t\"}", "{\"orderId\":"})
        EXPECT_FALSE(readPurchaseRecord(bad)) << bad;

    // Lengths 1 to 4 cover two, one and no padding signs. The last value needs its explicit length
    // because it begins with a zero byte.
    for (const std::string& bytes : std::vector<std::string>{"a", "ab", "abc", "abcd", std::string("\0\xff\x10", 3)})
        EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
    EXPECT_EQ(encodeBase64("ab"), "YWI=");
    // "YWJ=" has the right shape but sets bits that the padding drops; the one accepted spelling
    // of "ab" is "YWI=".
    for (const char* bad : {"", "YWI", "YW=I", "YWJ=", "YQ==YQ==", "Y Q==", "YQ=\n"})
        EXPECT_FALSE(decodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace shell::testing
