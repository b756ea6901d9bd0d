// The shipped fonts: which face a style uses, the fallback between faces, that every text the game
// ships is covered, and that measuring agrees with the faces.
#include "backends/desktop/font_set.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include "backends/desktop/ttf_text_metrics.h"
#include "backends/desktop/utf8.h"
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

// Every character of the texts the game ships, from the string tables and every clip library.
std::set<char32_t> shippedCharacters() {
    std::set<char32_t> out;
    auto addText = [&](std::string_view text) {
        size_t pos = 0;
        while (pos < text.size()) {
            char32_t cp = nextCodePoint(text, pos);
            if (cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0)) out.insert(cp);
        }
    };
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_string()) {
            addText(j.get_ref<const std::string&>());
        } else if (j.is_structured()) {
            for (const auto& v : j) walk(v);
        }
    };
    namespace fs = std::filesystem;
    const fs::path root = HALVANE_SOURCE_DIR;
    auto each = [&](const fs::path& dir, std::string_view suffix, auto fn) {
        if (!fs::is_directory(dir)) return;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.is_regular_file() && e.path().string().ends_with(suffix)) fn(e.path());
        }
    };
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    each(root / "localisation", ".tsv", [&](const fs::path& p) { addText(read(p)); });
    auto clip = [&](const fs::path& p) {
        auto j = nlohmann::json::parse(read(p), nullptr, false);
        if (!j.is_discarded()) walk(j);
    };
    each(root / "assets" / "clips", ".json", clip);
    each(root / "tests" / "desktop", ".clips.json", clip);
    return out;
}

TEST_F(ShippedFonts, CoverEveryCharacterOfTheShippedTexts) {
    std::string missing;
    for (char32_t cp : shippedCharacters()) {
        bool regular = fonts_->provides(Face::Sans, cp) || fonts_->provides(Face::JapaneseRegular, cp) ||
                       fonts_->provides(Face::KoreanRegular, cp);
        bool bold = fonts_->provides(Face::SansBold, cp) || fonts_->provides(Face::JapaneseBold, cp) ||
                    fonts_->provides(Face::KoreanBold, cp);
        if (!regular || !bold) {
            char buf[16];
            std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(cp));
            missing += buf;
        }
    }
    EXPECT_EQ(missing, "") << "run scripts/make-fonts to add them";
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
