// The key rule of the string tables: which entry a key names, read the way every lookup reads it,
// including keys whose number is missing, signed, followed by junk or too large for 32 bits.
#include "localisation/string_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

// A table of 501 entries shaped like the real ones, where entry n reads "#n".
std::vector<std::string> standInTable() {
    std::vector<std::string> table;
    for (int n = 0; n <= 500; ++n) table.push_back("#" + std::to_string(n));
    return table;
}

struct KeyCase {
    const char* key;
    const char* expected;
};

TEST(StringKey, AKeyNamesTheEntryOfItsNumberOrGivesNull) {
    const std::vector<std::string> table = standInTable();
    rt::List asValues(table.begin(), table.end());
    const KeyCase cases[] = {
        {"l0", "#0"},
        {"l469", "#469"},
        {"l500", "#500"},
        {"l501", "null"},
        {"l", "#0"},  // no number at all reads as entry 0
        {"", "#0"},
        {"l12b", "#12"},      // what follows the digits does not count
        {"x12", "#12"},       // the first character is dropped, whatever it is
        {"\u00e912", "#12"},  // ... also when it takes two bytes
        {"l007", "#7"},
        {"l+7", "#7"},
        {"l-0", "#0"},
        {"l-1", "null"},
        {"l-", "#0"},             // a sign without digits is no number
        {"l 12", "#0"},           // nor is a leading space
        {"l\u0661\u0662", "#0"},  // only ASCII digits count
        {"l2147483647", "null"},
        {"l2147483648", "null"},
        {"l-2147483649", "null"},
        // Too large for 32 bits: a wrapping read would land on entries 0 and 377.
        {"l4294967296", "null"},
        {"l4294967673", "null"},
        {"l000000000000000000012", "#12"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(lookupString(table, c.key), c.expected) << "key \"" << c.key << "\"";
        EXPECT_EQ(lookupString(asValues, c.key), c.expected) << "key \"" << c.key << "\" in a value list";
    }
}

TEST(StringKey, AnEmptyTableHasNoEntryAtAll) {
    EXPECT_EQ(lookupString(std::vector<std::string>{}, "l1"), "null");
    EXPECT_EQ(lookupString(rt::List{}, "l"), "null");
}

TEST(StringKey, TheNumberIsReadWithinThirtyTwoBits) {
    EXPECT_EQ(readStringIndex("2147483647"), 2147483647);
    EXPECT_EQ(readStringIndex("-2147483648"), INT32_MIN);
    EXPECT_EQ(readStringIndex("2147483648"), std::nullopt);
    EXPECT_EQ(readStringIndex("-2147483649"), std::nullopt);
    EXPECT_EQ(readStringIndex("99999999999999999999999"), std::nullopt);
    EXPECT_EQ(readStringIndex("abc"), 0);
    EXPECT_EQ(stringKeyDigits("l469"), "469");
    EXPECT_EQ(stringKeyDigits("\u00e9469"), "469");
}

}  // namespace
}  // namespace shell
