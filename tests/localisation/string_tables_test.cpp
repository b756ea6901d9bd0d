// The eight built-in tables as compiled: their size, the entries that are the same or fixed in
// every language, the English texts the screens are designed around, and that the build carried
// every cell of the data file over unchanged.
#include "localisation/string_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "localisation/generator/string_sheet.h"

namespace shell {
namespace {

std::string readFile(const std::string& relative) {
    std::ifstream in(std::string(HALVANE_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, StringArrayRef> allTables() {
    return {{"en", Lang_en().getStringArray()}, {"sv", Lang_sv().getStringArray()},
            {"de", Lang_de().getStringArray()}, {"es", Lang_es().getStringArray()},
            {"ru", Lang_ru().getStringArray()}, {"pt", Lang_pt().getStringArray()},
            {"ja", Lang_ja().getStringArray()}, {"ko", Lang_ko().getStringArray()}};
}

TEST(StringTables, EachHas501TextsAndNoneIsEmpty) {
    for (const auto& [code, table] : allTables()) {
        ASSERT_EQ(table->size(), kStringCount) << code;
        for (std::size_t i = 0; i < table->size(); ++i) EXPECT_FALSE((*table)[i].empty()) << code << " l" << i;
    }
}

TEST(StringTables, EachConstructionBuildsItsOwnList) {
    Lang_sv a, b;
    EXPECT_EQ(a.getStringArray(), a.getStringArray());
    EXPECT_NE(a.getStringArray(), b.getStringArray());
}

TEST(StringTables, FixedEntriesHoldInEveryLanguage) {
    const std::map<std::string, std::array<std::string, 3>> timeLetters = {
        {"en", {"h", "m", "s"}}, {"sv", {"h", "m", "s"}}, {"de", {"h", "m", "s"}},   {"es", {"h", "m", "s"}},
        {"pt", {"h", "m", "s"}}, {"ru", {"ч", "м", "с"}}, {"ja", {"時間", "分", "秒"}}, {"ko", {"시간", "분", "초"}},
    };
    for (const auto& [code, table] : allTables()) {
        const StringArray& t = *table;
        for (int i : {0, 70, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 150}) EXPECT_EQ(t[i], "empty") << code << " l" << i;
        EXPECT_EQ(t[499], "AMENDMENT II") << code;
        EXPECT_EQ(t[476], timeLetters.at(code)[0]) << code;
        EXPECT_EQ(t[477], timeLetters.at(code)[1]) << code;
        EXPECT_EQ(t[478], timeLetters.at(code)[2]) << code;
        // The wanted description joins "l466 crime l467 crime.\nl468 place": Spanish alone ends its
        // connectors without a colon (Japanese writes its full-width colon).
        const bool colons = code != "es";
        auto endsWithColon = [](const std::string& s) { return s.ends_with(':') || s.ends_with("\uFF1A"); };
        EXPECT_EQ(endsWithColon(t[466]), colons) << code << " l466";
        EXPECT_EQ(endsWithColon(t[468]), colons) << code << " l468";
        EXPECT_EQ(t[176].find("ITEMNAME") != std::string::npos, code != "sv") << code << " l176";
    }
    EXPECT_EQ((*Lang_ja().getStringArray())[467], "・");
}

// quoted_en.tsv lists, as read, every English text that the game's screens are designed around.
TEST(StringTables, EnglishMatchesEveryQuotedText) {
    const std::string file = readFile("tests/localisation/quoted_en.tsv");
    ASSERT_FALSE(file.empty());
    const StringArrayRef table = Lang_en().getStringArray();
    const StringArray& en = *table;
    std::istringstream lines(file);
    std::string line, text;
    std::getline(lines, line);
    ASSERT_EQ(line, "key\ttext\twhere");
    int checked = 0;
    while (std::getline(lines, line)) {
        auto cells = string_sheet::detail::split(line, '\t');
        ASSERT_EQ(cells.size(), 3u) << line;
        ASSERT_FALSE(string_sheet::detail::unescape(cells[1], text)) << line;
        const std::size_t index = std::stoul(std::string(cells[0].substr(1)));
        ASSERT_LT(index, kStringCount) << line;
        EXPECT_EQ(en[index], text) << cells[0] << " (" << cells[2] << ")";
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

TEST(StringTables, EnglishHas49LineBreaksIn42Entries) {
    const StringArrayRef table = Lang_en().getStringArray();
    const StringArray& en = *table;
    int breaks = 0, entries = 0;
    for (const auto& text : en) {
        const auto n = std::count(text.begin(), text.end(), '\n');
        breaks += static_cast<int>(n);
        entries += n > 0;
    }
    EXPECT_EQ(breaks, 49);
    EXPECT_EQ(entries, 42);
    EXPECT_EQ(std::count(en[308].begin(), en[308].end(), '\n'), 2);
}

// Catches a fault in how the build writes the texts as C++ (escapes, non-ASCII bytes, quotes).
TEST(StringTables, CompiledTablesEqualTheDataFile) {
    const string_sheet::Sheet sheet = string_sheet::parseSheet(readFile("localisation/strings.tsv"));
    ASSERT_TRUE(sheet.faults.empty());
    const auto tables = allTables();
    for (std::size_t c = 0; c < kLanguageCodes.size(); ++c) {
        const std::string code(kLanguageCodes[c]);
        EXPECT_EQ(*tables.at(code), sheet.texts[c]) << code;
    }
}

}  // namespace
}  // namespace shell
