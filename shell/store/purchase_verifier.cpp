// The signature check of purchase records with OpenSSL, and the strict base64 both ends use.
#include "shell/store/purchase_verifier.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace shell {

namespace {

// A character's index here is its six-bit value, so 'A' is 0 and '/' is 63. sextet() is the
// inverse of this table, and both have to change together.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its six-bit value, e.g. 'T' to 19 and 'a' to 26. Everything else, '='
// included, gives -1, which the decoder takes as a refusal.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

constexpr int kMinimumKeyBits = 2048;

}  // namespace

// Each group of four characters becomes 24 bits and then up to three bytes. "TQ==" has the values
// 19 and 16, which make 0x4D0000, and with two pads only 0x4D ("M") is kept. "TR==" is refused,
// since 17 leaves a bit set below that byte.
std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    // The length is a non-zero multiple of four here, so reading the second last character stays
    // in range.
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::array<int, 4> v{};
        for (size_t k = 0; k < 4; ++k) {
            const bool padded = last && k >= 4 - pad;
            v[k] = padded ? 0 : sextet(text[i + k]);
            if (v[k] < 0) return std::nullopt;  // includes a '=' anywhere but the end
        }
        const uint32_t n = static_cast<uint32_t>(v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3]);
        out.push_back(static_cast<char>(n >> 16 & 0xff));
        if (!last || pad < 2) out.push_back(static_cast<char>(n >> 8 & 0xff));
        if (!last || pad < 1) out.push_back(static_cast<char>(n & 0xff));
        // Bits the padding leaves over must be zero, so one text decodes from exactly one form.
        if (last && ((pad == 1 && (v[2] & 0x3)) || (pad == 2 && (v[1] & 0xf)))) return std::nullopt;
    }
    return out;
}

std::string encodeBase64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        // The cast to unsigned char comes first: where char is signed, a byte above 127 would
        // otherwise widen to a negative number and set the bits above its own.
        uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (n > 1) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (n > 2) v |= static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out.push_back(n > 1 ? kAlphabet[v >> 6 & 63] : '=');
        out.push_back(n > 2 ? kAlphabet[v & 63] : '=');
    }
    return out;
}

std::optional<PurchaseVerifier> PurchaseVerifier::fromKey(std::string_view base64Der, std::string* why) {
    auto refuse = [&](const char* reason) -> std::optional<PurchaseVerifier> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // The checks run from cheap to specific, and each relies on the one before: the type and size
    // of the key are only asked once it has parsed.
    if (base64Der.empty()) return refuse("no key");
    std::optional<std::string> der = decodeBase64(base64Der);
    if (!der) return refuse("the key is not base64");
    // d2i_PUBKEY moves p past what it has parsed. Comparing p with end afterwards refuses a valid
    // key that is followed by extra bytes.
    const auto* p = reinterpret_cast<const unsigned char*>(der->data());
    const auto* end = p + der->size();
    EVP_PKEY* raw = d2i_PUBKEY(nullptr, &p, static_cast<long>(der->size()));
    // Ownership is taken before the result is tested, so each refusal below frees the key. A
    // failed parse leaves a null pointer, which EVP_PKEY_free accepts.
    std::shared_ptr<evp_pkey_st> key(raw, [](EVP_PKEY* k) { EVP_PKEY_free(k); });
    if (!raw || p != end) return refuse("the key is no DER public key");
    if (EVP_PKEY_base_id(raw) != EVP_PKEY_RSA) return refuse("the key is not RSA");
    if (EVP_PKEY_get_bits(raw) < kMinimumKeyBits) return refuse("the key is shorter than 2048 bits");
    return PurchaseVerifier(std::move(key));
}

bool PurchaseVerifier::verify(std::string_view signedData, std::string_view signatureBase64,
                              SignatureDigest digest) const {
    std::optional<std::string> signature = decodeBase64(signatureBase64);
    if (!signature || !key_) return false;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx) return false;
    // This context belongs to ctx and is freed with it; it must not be freed on its own.
    EVP_PKEY_CTX* pctx = nullptr;
    const EVP_MD* md = digest == SignatureDigest::Sha256 ? EVP_sha256() : EVP_sha1();
    if (EVP_DigestVerifyInit(ctx.get(), &pctx, md, nullptr, key_.get()) != 1) return false;
    if (EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1) return false;
    // The result is 1 for a match, 0 for a mismatch and possibly negative for an error, so it is
    // compared with 1 and not used as a truth value.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature->data()),
                            signature->size(), reinterpret_cast<const unsigned char*>(signedData.data()),
                            signedData.size()) == 1;
}

std::optional<PurchaseRecord> readPurchaseRecord(std::string_view signedData) {
    // With exceptions switched off, text that does not parse comes back as a discarded value,
    // which is no object and is refused on the next line.
    const nlohmann::json data = nlohmann::json::parse(signedData, nullptr, false);
    if (!data.is_object()) return std::nullopt;
    // A missing key and a value of another type both read as empty text, so the one emptiness test
    // below covers them.
    auto text = [&](const char* key) -> std::string {
        auto it = data.find(key);
        return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    PurchaseRecord r{text("productId"), text("orderId"), text("purchaseToken")};
    if (r.productId.empty() || r.transactionId.empty() || r.token.empty()) return std::nullopt;
    return r;
}

}  // namespace shell
