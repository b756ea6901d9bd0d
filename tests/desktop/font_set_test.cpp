// The shipped fonts: which face a style uses, the fallback between faces, that every text the game
// ships is covered, and that measuring agrees with the faces.
#include "backends/desktop/font_set.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <vector>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "backends/desktop/ttf_text_metrics.h"
#include "runtime/core/utf8.h"
#include "scratch_dir.h"

namespace rt::desktop {
namespace {

const std::string kFontDir = std::string(HALVANE_SOURCE_DIR) + "/assets/fonts";

TextStyle style(std::string font, bool bold = false, double size = 20) {
    TextStyle s;
    s.font = std::move(font);
    s.bold = bold;
    s.size = size;
    return s;
}

TEST(FaceChain, JapaneseAndKoreanNamesUseTheirFacesAndAnythingElseTheDefault) {
    struct Case {
        const char* font;
        bool bold;
        FaceChain chain;
    };
    using F = Face;
    for (const Case& c : {
             Case{"Noto Sans JP Regular", false, {F::JapaneseRegular, F::Sans, F::KoreanRegular}},
             Case{"Noto Sans JP Bold", false, {F::JapaneseBold, F::SansBold, F::KoreanBold}},
             Case{"Noto Sans JP Regular", true, {F::JapaneseBold, F::SansBold, F::KoreanBold}},
             Case{"Noto Sans KR Regular", false, {F::KoreanRegular, F::Sans, F::JapaneseRegular}},
             Case{"Noto Sans KR Bold", false, {F::KoreanBold, F::SansBold, F::JapaneseBold}},
             Case{"Arial", false, {F::Sans, F::JapaneseRegular, F::KoreanRegular}},
             Case{"Arial", true, {F::SansBold, F::JapaneseBold, F::KoreanBold}},
             Case{"Some Display Bold", false, {F::SansBold, F::JapaneseBold, F::KoreanBold}},
             Case{"", false, {F::Sans, F::JapaneseRegular, F::KoreanRegular}},
         }) {
        EXPECT_EQ(faceChain(style(c.font, c.bold)), c.chain) << c.font << (c.bold ? " +bold" : "");
    }
}

TEST(FontSet, AMissingFileIsNamedWithItsPath) {
    const std::filesystem::path dir = scratchDir("fonts_missing");
    std::filesystem::copy_file(kFontDir + "/dejavu_sans.ttf", dir / "dejavu_sans.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    std::string error;
    EXPECT_EQ(FontSet::load(dir.string(), error), nullptr);
    EXPECT_NE(error.find((dir / "dejavu_sans_bold.ttf").string()), std::string::npos) << error;

    // A file that is there but is not a font is as bad.
    for (int i = 0; i < kFaceCount; ++i) {
        std::ofstream(dir / faceFileName(static_cast<Face>(i)), std::ios::binary) << "not a font";
    }
    EXPECT_EQ(FontSet::load(dir.string(), error), nullptr);
    EXPECT_NE(error.find("dejavu_sans.ttf"), std::string::npos) << error;
}

class ShippedFonts : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fonts_ = FontSet::load(kFontDir, error).release();
        ASSERT_NE(fonts_, nullptr) << error << " (scripts/make-fonts makes them)";
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }
    static FontSet* fonts_;
};
FontSet* ShippedFonts::fonts_ = nullptr;

std::string segmentsOf(FontSet& fonts, std::string_view text, const FaceChain& chain) {
    std::vector<FaceSegment> segs;
    fonts.segment(text, chain, segs);
    std::string out;
    for (const FaceSegment& s : segs) {
        out += "[" + std::to_string(static_cast<int>(s.face)) + ":" + std::string(text.substr(s.begin, s.end - s.begin)) + "]";
    }
    return out;
}

TEST_F(ShippedFonts, ACharacterMissingFromAFaceComesFromTheNext) {
    // 0 Sans, 2 JapaneseRegular, 4 KoreanRegular.
    const FaceChain latin = faceChain(style("Arial"));
    EXPECT_EQ(segmentsOf(*fonts_, "Aim: 照準!", latin), "[0:Aim: ][2:照準][0:!]");
    EXPECT_EQ(segmentsOf(*fonts_, "Цель 조준", latin), "[0:Цель ][2:조준]");
    // The CJK faces carry Latin of their own, so a Japanese caption stays in one face.
    EXPECT_EQ(segmentsOf(*fonts_, "照準 OK", faceChain(style("Noto Sans JP Regular"))), "[2:照準 OK]");
    // Nobody has it: the first face draws its missing-glyph box.
    EXPECT_EQ(segmentsOf(*fonts_, "\xF0\x9F\x8E\xAF", latin), "[0:\xF0\x9F\x8E\xAF]");
    EXPECT_EQ(segmentsOf(*fonts_, "", latin), "");
}

namespace fs = std::filesystem;

const fs::path kSource = HALVANE_SOURCE_DIR;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

template <class Fn>
void forEachCodePoint(std::string_view text, Fn&& fn) {
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = rt::nextCodePoint(text, pos);
        if (cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0)) fn(cp);
    }
}

std::string codePoint(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

// Every JSON object of the clip libraries under dir (art files, and the smoke test's own).
void forEachClipObject(const fs::path& dir, std::string_view suffix,
                       const std::function<void(const nlohmann::json&)>& fn) {
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) fn(j);
        if (j.is_structured()) {
            for (const auto& v : j) walk(v);
        }
    };
    if (!fs::is_directory(dir)) return;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file() || !e.path().string().ends_with(suffix)) continue;
        auto j = nlohmann::json::parse(readFile(e.path()), nullptr, false);
        if (!j.is_discarded()) walk(j);
    }
}

// Every character typed into a clip: placed texts, instance names and labels alike.
std::set<char32_t> clipCharacters() {
    std::set<char32_t> out;
    auto collect = [&](const nlohmann::json& object) {
        for (const auto& v : object) {
            if (v.is_string())
                forEachCodePoint(v.get_ref<const std::string&>(), [&](char32_t cp) { out.insert(cp); });
        }
    };
    forEachClipObject(kSource / "assets" / "clips", ".json", collect);
    forEachClipObject(kSource / "tests" / "desktop", ".clips.json", collect);
    return out;
}

TEST_F(ShippedFonts, CoverEveryCharacterOfTheClipTexts) {
    std::string missing;
    for (char32_t cp : clipCharacters()) {
        bool regular = fonts_->provides(Face::Sans, cp) || fonts_->provides(Face::JapaneseRegular, cp) ||
                       fonts_->provides(Face::KoreanRegular, cp);
        bool bold = fonts_->provides(Face::SansBold, cp) || fonts_->provides(Face::JapaneseBold, cp) ||
                    fonts_->provides(Face::KoreanBold, cp);
        if (!regular || !bold) missing += " " + codePoint(cp);
    }
    EXPECT_EQ(missing, "") << "run scripts/make-fonts to add them";
}

// The string tables as the data file holds them: language code -> (key, text) in row order.
using Tables = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

std::string unescape(std::string_view cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            ++i;
            out += cell[i] == 'n' ? '\n' : cell[i];
        } else {
            out += cell[i];
        }
    }
    return out;
}

Tables readStringTables() {
    std::stringstream in(readFile(kSource / "localisation" / "strings.tsv"));
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream ls(line);
        for (std::string cell; std::getline(ls, cell, '\t');) out.push_back(cell);
        return out;
    };
    std::string line;
    std::getline(in, line);
    const auto header = cells(line);
    Tables tables;
    while (std::getline(in, line)) {
        const auto row = cells(line);
        for (size_t c = 1; c < row.size() && c < header.size(); ++c)
            tables[header[c]].emplace_back(row[0], unescape(row[c]));
    }
    return tables;
}

// The faces a language's texts are drawn in. Japanese and Korean are set in their own faces, regular
// and bold (adjustTextField); the other languages stay in the faces the clips' text fields name
// (the default font, when a field names none).
std::set<Face> facesOf(const std::string& code) {
    if (code == "ja") return {Face::JapaneseRegular, Face::JapaneseBold};
    if (code == "ko") return {Face::KoreanRegular, Face::KoreanBold};
    std::set<Face> faces = {faceChain(TextStyle{}).front()};
    forEachClipObject(kSource / "assets" / "clips", ".json", [&](const nlohmann::json& object) {
        auto text = object.find("text");
        if (text == object.end() || !text->is_object()) return;
        TextStyle s;
        s.font = text->value("font", s.font);
        s.bold = text->value("bold", false);
        faces.insert(faceChain(s).front());
    });
    return faces;
}

// What screens join to the entries: numbers, blanks and a few signs.
constexpr std::string_view kJoinedCharacters = "0123456789 #%?+.-:";

TEST_F(ShippedFonts, EveryTableHasEachGlyphInEveryFaceThatDrawsIt) {
    const Tables tables = readStringTables();
    ASSERT_EQ(tables.size(), 8u);
    std::string missing;
    int reported = 0;
    for (const auto& [code, rows] : tables) {
        ASSERT_EQ(rows.size(), 501u) << code;
        for (Face face : facesOf(code)) {
            auto check = [&, &code = code](const std::string& key, char32_t cp) {
                if (fonts_->provides(face, cp) || ++reported > 40) return;
                missing +=
                    "\n  " + code + " " + key + " " + codePoint(cp) + " is not in " + faceFileName(face);
            };
            for (const auto& [key, text] : rows) forEachCodePoint(text, [&, &key = key](char32_t cp) { check(key, cp); });
            forEachCodePoint(kJoinedCharacters, [&](char32_t cp) { check("(joined)", cp); });
        }
    }
    EXPECT_EQ(reported, 0) << reported << " missing glyphs, scripts/make-fonts adds them:" << missing;
}

TEST_F(ShippedFonts, MeasuresWithTheFacesItDrawsWith) {
    TtfTextMetrics metrics(*fonts_);
    const TextStyle s20 = style("Arial", false, 20);
    const double w = metrics.measureLine(s20, "Halvane sniper").width;
    EXPECT_GT(w, 20 * 0.4 * 14);
    EXPECT_LT(w, 20 * 0.8 * 14);
    EXPECT_NEAR(metrics.measureLine(style("Arial", false, 40), "Halvane sniper").width, 2 * w, 0.05 * w);
    EXPECT_GT(metrics.measureLine(style("Arial", true, 20), "Halvane sniper").width, w);
    EXPECT_EQ(metrics.measureLine(s20, "").width, 0);

    // Ideographs are square: an em each, in the Japanese face or through fallback from the default.
    for (const char* font : {"Noto Sans JP Regular", "Arial"}) {
        EXPECT_NEAR(metrics.measureLine(style(font, false, 30), "照準合撃").width, 4 * 30, 4) << font;
    }
    const double lh = metrics.lineHeight(s20);
    EXPECT_GT(lh, 20);
    EXPECT_LT(lh, 30);
    EXPECT_EQ(metrics.measureLine(s20, "x").height, lh);
}

}  // namespace
}  // namespace rt::desktop

namespace rt::desktop {
namespace {

// A CJK caption sets its lines as a Latin one does: the same line height (so it fits a box drawn for
// Latin) and its baseline within a pixel of the Latin one (so it sits as high on the same button),
// where the faces' own ascents put it 4-5 px lower at 20 px.
TEST(FontSetLines, CjkFacesSetTheirLinesAtTheDefaultFacesHeightAndBaseline) {
    std::string error;
    auto fonts = FontSet::load(kFontDir, error);
    ASSERT_TRUE(fonts) << error;
    for (int px : {10, 12, 14, 16, 18, 20, 24, 28, 32, 40}) {
        const FontSet::Line latin = fonts->line(Face::Sans, px);
        for (Face cjk : {Face::JapaneseRegular, Face::JapaneseBold, Face::KoreanRegular, Face::KoreanBold}) {
            const FontSet::Line line = fonts->line(cjk, px);
            EXPECT_EQ(line.skip, latin.skip) << faceFileName(cjk) << " at " << px;
            EXPECT_NEAR(line.ascent, latin.ascent, 1) << faceFileName(cjk) << " at " << px;
        }
    }
}

TEST(EmBox, IsReadFromTheFontsTablesAndNothingFromBytesThatAreNoFont) {
    std::ifstream in(kFontDir + "/noto_sans_jp_regular.otf", std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<EmBox> em = readEmBox(bytes);
    ASSERT_TRUE(em);
    EXPECT_DOUBLE_EQ(em->ascender, 0.88);
    EXPECT_DOUBLE_EQ(em->descender, 0.12);
    // Cut inside the table directory, or with the tables' offsets past the end.
    EXPECT_FALSE(readEmBox(std::span(bytes).first(20)));
    std::vector<unsigned char> truncated(bytes.begin(), bytes.begin() + 400);
    EXPECT_FALSE(readEmBox(truncated));
    EXPECT_FALSE(readEmBox({}));
}

}  // namespace
}  // namespace rt::desktop
