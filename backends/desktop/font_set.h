// The shipped fonts and the choice among them. Japanese and Korean styles use the Noto Sans CJK
// subsets, every other font name DejaVu Sans; a character missing from the chosen face is taken
// from the next face that has it, so Latin in a Korean caption and kana in a Latin one both draw.
// Only the files in assets/fonts/ are ever read: the game looks the same on every machine.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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

    // Splits text into stretches by the first face of the chain that has each character; a
    // character no face has stays with the chain's first face (which draws its missing-glyph box).
    void segment(std::string_view utf8, const FaceChain& chain, std::vector<FaceSegment>& out);

private:
    FontSet() = default;

    struct FaceData {
        std::string path;
        std::vector<unsigned char> bytes;  // fonts are opened from memory, once read
        TTF_Font* probe = nullptr;         // for glyph coverage, any size will do
    };
    TTF_Font* open(const FaceData& face, int pixelSize);

    std::array<FaceData, kFaceCount> faces_;
    std::map<std::tuple<Face, int, bool>, TTF_Font*> open_;
    bool ttfStarted_ = false;
};

}  // namespace rt::desktop
