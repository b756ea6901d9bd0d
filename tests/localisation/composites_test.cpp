// The texts the screens join from entries, numbers and names, in every language with sample values,
// against golden/composites.txt, the file a reader of each language checks. When a change to the
// tables shows up here, read the new lines before writing the file anew (HALVANE_WRITE_GOLDEN=1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "localisation/string_tables.h"

namespace shell {
namespace {

// Joins table entries into the sentences a player would see and compares the result with a stored
// text file. render() passes each composite a lookup into one language's table, so a composite
// names entries by index and never knows the language. The output has one block per composite and,
// inside it, the languages in the order of tables(). The test splits both texts into lines and
// stops at the first difference, or rewrites the file when the environment variable asks for it.
const std::string kGolden = std::string(HALVANE_SOURCE_DIR) + "/tests/localisation/golden/composites.txt";

using Entry = std::function<std::string(int)>;

// Each composite in the order and with the separators its screen uses.
struct Composite {
    // Becomes the bracketed heading of the block, so renaming a composite changes the golden file
    // too.
    const char* name;
    std::function<std::string(const Entry&)> render;
};

// Leaves out the hours when they are zero but keeps minutes and seconds at any value, without
// padding. For 2, 5, 9 it gives "2", entry 476, " 5", entry 477, " 9", entry 478; for 0, 5, 9 it
// starts at the 5.
std::string countdown(const Entry& l, int hours, int minutes, int seconds) {
    std::string text = std::to_string(minutes) + l(477) + " " + std::to_string(seconds) + l(478);
    return hours == 0 ? text : std::to_string(hours) + l(476) + " " + text;
}

// The order here is the order of the blocks in the golden file, so moving an entry makes the
// comparison fail.
const std::vector<Composite>& composites() {
    static const std::vector<Composite> all = {
        {"countdown, 2 h 5 min 9 s", [](const Entry& l) { return countdown(l, 2, 5, 9); }},
        {"countdown, 0 h 5 min 9 s", [](const Entry& l) { return countdown(l, 0, 5, 9); }},
        {"wanted description: l448 and l449, at l411",
         [](const Entry& l) {
             return l(466) + " " + l(448) + " " + l(467) + " " + l(449) + ".\n" + l(468) + " " + l(411);
         }},
        {"wanted description: l457 and l462, at l430",
         [](const Entry& l) {
             // Entries 466, 467 and 468 frame this sample as they do the one before, with other
             // entries in the gaps, so a reader can judge whether the frame fits both.
             return l(466) + " " + l(457) + " " + l(467) + " " + l(462) + ".\n" + l(468) + " " + l(430);
         }},
        {"wanted mission number 12", [](const Entry& l) { return l(156) + " #12"; }},
        {"XP of a mission, 250", [](const Entry& l) { return "250 " + l(160); }},
        {"level 7", [](const Entry& l) { return l(60) + " 7"; }},
        {"player id", [](const Entry& l) { return l(28) + " 8F3A21C7"; }},
        {"missing bucks, 350", [](const Entry& l) { return l(12) + " 350 " + l(13); }},
        {"rifle-shop question, a part (l395)", [](const Entry& l) { return l(394) + " " + l(395) + "?"; }},
        {"rifle-shop question, a rifle (l371)", [](const Entry& l) { return l(394) + " " + l(371) + "?"; }},
        {"second special offer's title", [](const Entry& l) { return l(71) + " 2"; }},
        {"first special offer's contents", [](const Entry& l) { return l(373) + " + 100 " + l(31); }},
        {"second special offer's contents", [](const Entry& l) { return l(376) + " + 100 " + l(31); }},
        {"extra gold, 20 %", [](const Entry& l) { return "20% " + l(120); }},
    };
    return all;
}

std::vector<std::pair<std::string, StringArrayRef>> tables() {
    return {{"en", Lang_en().getStringArray()}, {"sv", Lang_sv().getStringArray()},
            {"de", Lang_de().getStringArray()}, {"es", Lang_es().getStringArray()},
            {"ru", Lang_ru().getStringArray()}, {"pt", Lang_pt().getStringArray()},
            {"ja", Lang_ja().getStringArray()}, {"ko", Lang_ko().getStringArray()}};
}

// One block per composite, one line per language; a line break in a composite goes on over a tab.
std::string render() {
    // These heading lines are part of the compared text, so a change in their wording also needs a
    // new golden file.
    std::string out =
        "# The joined texts of the screens in each language, with sample values, for a reader of each\n"
        "# language to check. tests/localisation/composites_test.cpp compares the tables with this file.\n"
        "# A line break within a text continues on the next line after a tab.\n";
    const auto all = tables();
    for (const Composite& c : composites()) {
        out += "\n[" + std::string(c.name) + "]\n";
        for (const auto& [code, table] : all) {
            // The init-capture gives the structured binding a reference of its own, since C++17
            // does not let a lambda capture the binding directly.
            std::string text = c.render([&table = table](int i) { return (*table)[static_cast<size_t>(i)]; });
            // Resumes two characters on, past the inserted break and tab; from the same place it
            // would find that break again for ever. In "a\nb" the break is at 1, the text becomes
            // "a\n\tb" and the search goes on from 3.
            for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
                text.replace(at, 1, "\n\t");
            out += code + "\t" + text + "\n";
        }
    }
    return out;
}

// A final line break adds no empty line, so texts that differ only in that break compare as equal.
// Blank lines between blocks are kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Composites, ReadAsTheGoldenFileHasThemInEveryLanguage) {
    const std::string rendered = render();
    // Only the exact value "1" writes. The run is then reported as skipped, so it cannot be
    // mistaken for a passed comparison.
    if (const char* write = std::getenv("HALVANE_WRITE_GOLDEN"); write && std::string(write) == "1") {
        // Binary mode keeps plain line feeds on every platform. The temporary stream is closed at
        // the end of this statement.
        std::ofstream(kGolden, std::ios::binary) << rendered;
        GTEST_SKIP() << "wrote " << kGolden << ": read it before it is committed";
    }
    std::ifstream in(kGolden, std::ios::binary);
    ASSERT_TRUE(in) << kGolden << " is missing (HALVANE_WRITE_GOLDEN=1 writes it)";
    std::stringstream golden;
    golden << in.rdbuf();
    const auto want = linesOf(golden.str()), got = linesOf(rendered);
    for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string inFile = i < want.size() ? want[i] : "(end of file)";
        const std::string fromTables = i < got.size() ? got[i] : "(nothing)";
        ASSERT_EQ(fromTables, inFile)
            << "line " << i + 1 << " of the golden file differs; read the new text, then write the file anew";
    }
}

}  // namespace
}  // namespace shell
