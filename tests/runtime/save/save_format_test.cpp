// The save file's bytes: the header as laid out, the checksum, and each check refusing the damage
// it is there for (so that no damage slips past on the strength of a later check).
#include "runtime/save/save_format.h"

#include <gtest/gtest.h>

#include "runtime/save/crc32.h"
#include "runtime/save/value_codec.h"
#include "store_test_support.h"

namespace rt {
namespace {

// Puts together n bytes from `at`, lowest first, so 08 07 reads as 0x0708. The cast to unsigned
// char comes before widening, or a byte of 0x80 and up could spread its sign over the higher bits.
// The caller keeps n at 8 or less and at + n within the text.
std::uint64_t readLittleEndian(const std::string& bytes, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return v;
}

TEST(Crc32, MatchesTheStandardCheckValueAndChains) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32(""), 0u);
    // The second argument carries on from an earlier part's checksum; the header test below needs
    // this to step over a gap.
    EXPECT_EQ(crc32("56789", crc32("1234")), 0xCBF43926u);
}

TEST(SaveFormat, HeaderIsLittleEndianAndCoversItselfAndThePayload) {
    Record keys = store_test::gameKeys(1);
    // All eight bytes of the generation differ, so any swapped order shows.
    EncodedSave e = encodeSave("HLV_1", 0x0102030405060708ull, keys);
    ASSERT_TRUE(e.ok()) << e.error;
    const std::string& b = e.bytes;
    EXPECT_EQ(b.substr(0, 4), "HLVS");
    EXPECT_EQ(readLittleEndian(b, 4, 4), 1u);
    EXPECT_EQ(readLittleEndian(b, 8, 8), 0x0102030405060708ull);
    EXPECT_EQ(readLittleEndian(b, 16, 4), b.size() - kSaveHeaderBytes);
    // The checksum covers bytes 0 to 19 and then everything from 24 on, leaving out its own four
    // bytes.
    EXPECT_EQ(readLittleEndian(b, 20, 4), crc32(b.substr(24), crc32(b.substr(0, 20))));
    EXPECT_EQ(b.substr(24, 26), R"({"store":"HLV_1","keys":{")");

    DecodedSave d = decodeSave("HLV_1", b);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.generation, 0x0102030405060708ull);
    EXPECT_EQ(d.keys, keys);
}

TEST(SaveFormat, EachCheckRefusesItsDamage) {
    EncodedSave good = encodeSave("HLV_1", 9, store_test::gameKeys(0));
    ASSERT_TRUE(good.ok());
    for (const store_test::Forged& f : store_test::forgedFiles(good.bytes)) {
        SCOPED_TRACE(f.label);
        DecodedSave d = decodeSave("HLV_1", f.bytes);
        EXPECT_FALSE(d.ok());
        EXPECT_NE(d.error.find(f.reason), std::string::npos) << d.error;
    }
}

TEST(SaveFormat, KeysTheFormatCannotHoldAreRefusedOnWriting) {
    Value deep = 1;
    // These levels alone are within the cap; the payload's own records around them go past it.
    for (int i = 0; i < kValueMaxDepth; ++i) deep = Value(List{deep});
    EXPECT_FALSE(encodeSave("HLV_1", 1, Record{{"a", deep}}).ok());
    // The text alone fits, but the 33 characters of quotes, names and braces around it make the
    // payload 13 bytes too long.
    EXPECT_FALSE(encodeSave("HLV_1", 1, Record{{"a", std::string(kValueMaxBytes - 20, 'x')}}).ok());
}

}  // namespace
}  // namespace rt
