// The checks the build makes of strings.tsv before it writes the tables: each fault stops the build
// and names the file line and the row's key.
#include "localisation/generator/string_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace shell::string_sheet {
namespace {

// A sound sheet whose row `r` (0 to 500) can be replaced by hand.
std::string sheetWith(std::size_t r = kStringCount, const std::string& row = "") {
    std::string s = expectedHeader() + "\n";
    for (std::size_t i = 0; i < kStringCount; ++i) {
        if (i == r) {
            s += row + "\n";
            continue;
        }
        s += "l" + std::to_string(i);
        for (std::size_t c = 0; c < kLanguageCodes.size(); ++c) s += "\ttext " + std::to_string(i);
        s += "\n";
    }
    return s;
}

// Builds a row in which only the second language, sv, varies. The key, "English", that text and
// six "x" cells make the nine cells a row needs, so a fault found in the row comes from the key or
// from `second`.
std::string cells(const std::string& key, const std::string& second) {
    std::string s = key + "\tEnglish\t" + second;
    for (std::size_t c = 2; c < kLanguageCodes.size(); ++c) s += "\tx";
    return s;
}

TEST(StringSheet, ReadsASoundSheetWithItsEscapes) {
    // After C++ has read the literal, the cell holds a backslash and an n, then two backslashes.
    // The parser must turn these into one line feed and one backslash and leave the accented,
    // Japanese and Korean letters alone.
    Sheet sheet = parseSheet(sheetWith(7, cells("l7", "a\\nb \\\\ «é» 時間 시간")));
    ASSERT_TRUE(sheet.faults.empty()) << sheet.faults.front();
    // Texts are indexed by language first and row second, so [1][7] is the sv text of l7.
    EXPECT_EQ(sheet.texts[1][7], "a\nb \\ «é» 時間 시간");
    EXPECT_EQ(sheet.texts[0][500], "text 500");
}

TEST(StringSheet, EachFaultNamesItsLineRowAndColumn) {
    struct Case {
        std::string name, row, fault;
    };
    // Byte positions count from 0 within the cell: in "caf\xC3" the broken byte is number 3. The
    // carriage return is added after the whole row, so it lands in the last cell and is reported
    // for ko, not sv.
    const Case cases[] = {
        {"empty cell", cells("l42", ""), "line 44: l42, sv: an empty text"},
        {"tab in a text", cells("l42", "one\ttwo"), "line 44: l42: 10 cells, expected 9 (a tab inside a text?)"},
        {"missing cell", "l42\tonly\ttwo", "line 44: l42: 3 cells, expected 9"},
        {"carriage return", cells("l42", "x") + "\r", "line 44: l42, ko: a carriage return"},
        {"bad UTF-8", cells("l42", "caf\xC3"), "line 44: l42, sv: bad UTF-8 at byte 3 (cut short)"},
        {"overlong UTF-8", cells("l42", "\xC0\xAF"), "line 44: l42, sv: bad UTF-8 at byte 0"},
        {"surrogate", cells("l42", "\xED\xA0\x80"), "line 44: l42, sv: bad UTF-8 at byte 0"},
        {"combining mark", cells("l42", "cafe\xCC\x81"),
         "line 44: l42, sv: a combining mark U+0301 (write the text in NFC)"},
        {"voiced kana mark", cells("l42", "\xE3\x81\x8B\xE3\x82\x99"),
         "line 44: l42, sv: a combining mark U+3099 (write the text in NFC)"},
        {"decomposed Hangul", cells("l42", "\xE1\x84\x92\xE1\x85\xA1"),
         "line 44: l42, sv: a conjoining Hangul jamo U+1112 (write the text in NFC)"},
        {"control character", cells("l42", "a\x01"), "line 44: l42, sv: the control character U+0001"},
        {"unknown escape", cells("l42", "a\\tb"), "line 44: l42, sv: the unknown escape \\t (only \\n and \\\\)"},
        {"lone backslash", cells("l42", "a\\"), "line 44: l42, sv: a lone backslash at the end (write \\\\)"},
        {"row out of order", cells("l43", "x"),
         "line 44: l42: found the key \"l43\" where the rows need l42 (rows run l0 to l500 in order)"},
    };
    for (const auto& c : cases) {
        Sheet sheet = parseSheet(sheetWith(42, c.row));
        // Exactly one fault is required: a bad row must not set off further faults in the rows
        // after it. The assert also guards the read of faults[0].
        ASSERT_EQ(sheet.faults.size(), 1u) << c.name;
        EXPECT_EQ(sheet.faults[0], c.fault) << c.name;
    }
}

TEST(StringSheet, TheFileAsAWholeMustHaveItsHeaderRowsAndFinalLineFeed) {
    std::string file = sheetWith();
    EXPECT_TRUE(parseSheet(file).faults.empty());

    std::string header = file;
    header.replace(0, 3, "id ");
    EXPECT_EQ(parseSheet(header).faults.at(0).substr(0, 14), "line 1: header");

    // The added row has its full nine cells and the next key in order, so the row count is the
    // only thing wrong.
    std::string extra = file + "l501\tx\tx\tx\tx\tx\tx\tx\tx\n";
    EXPECT_EQ(parseSheet(extra).faults, std::vector<std::string>{"the file has 502 rows, expected 501 (l0 to l500)"});

    // The cut falls just before the key l500, which keeps the line feed of row l499. The file
    // still ends properly and only the count is reported.
    std::string shortFile = file.substr(0, file.rfind("l500\t"));
    EXPECT_EQ(parseSheet(shortFile).faults, std::vector<std::string>{"the file has 500 rows, expected 501 (l0 to l500)"});

    std::string noFinalLineFeed = file.substr(0, file.size() - 1);
    EXPECT_EQ(parseSheet(noFinalLineFeed).faults, std::vector<std::string>{"the file must end with a line feed"});

    EXPECT_FALSE(parseSheet("").faults.empty());
}

}  // namespace
}  // namespace shell::string_sheet
