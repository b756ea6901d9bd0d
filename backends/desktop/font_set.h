// The shipped fonts and the choice among them. Japanese and Korean styles use the Noto Sans CJK
// subsets, every other font name DejaVu Sans; a character missing from the chosen face is taken
// from the next face that has it, so Latin in a Korean caption and kana in a Latin one both draw.
// Only the files in assets/fonts/ are ever read: the game looks the same on every machine.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "backends/desktop/em_box.h"
#include "runtime/core/text_format.h"

namespace rt::desktop {

enum class Face { Sans, SansBold, JapaneseRegular, JapaneseBold, KoreanRegular, KoreanBold };
inline constexpr int kFaceCount = 6;

// The file of a face within the fonts folder.
const char* faceFileName(Face face);

// The faces to try for a style, best first.
using FaceChain = std::array<Face, 3>;
FaceChain faceChain(const TextStyle& style);

// A stretch of text drawn in one face: bytes [begin, end) of the text.
struct FaceSegment {
    Face face;
    size_t begin, end;
};

class FontSet {
public:
    // Reads every shipped face from dir. On failure: null, and error names the file.
    static std::unique_ptr<FontSet> load(const std::string& dir, std::string& error);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face at a pixel size (the em), opened on first use. The pointer is good until the next
    // call of font(): rarely used sizes are closed to bound the number open.
    TTF_Font* font(Face face, int pixelSize, bool italic);

    bool provides(Face face, char32_t codePoint);

    // Where a face sets its lines at a pixel size, in pixels: the baseline below the line's top,
    // and the line's height. Every face's line is at most the default face's: a face whose own
    // line is taller (the CJK faces reserve far more above their glyphs) takes the default's
    // height with its em box centred in it, so a CJK caption fits a box drawn for Latin and sits
    // as high on its button.
    struct Line {
        int ascent = 0, skip = 0;
    };
    Line line(Face face, int pixelSize);

    // Splits text into stretches by the first face of the chain that has each character; a
    // character no face has stays with the chain's first face (which draws its missing-glyph box).
    void segment(std::string_view utf8, const FaceChain& chain, std::vector<FaceSegment>& out);

private:
    FontSet() = default;

    struct FaceData {
        std::string path;
        std::vector<unsigned char> bytes;  // fonts are opened from memory, once read
        TTF_Font* probe = nullptr;         // for glyph coverage, any size will do
        std::optional<EmBox> emBox;
    };
    TTF_Font* open(const FaceData& face, int pixelSize);

    std::array<FaceData, kFaceCount> faces_;
    std::map<std::tuple<Face, int, bool>, TTF_Font*> open_;
    std::map<std::pair<Face, int>, Line> lines_;
    bool ttfStarted_ = false;
};

}  // namespace rt::desktop
