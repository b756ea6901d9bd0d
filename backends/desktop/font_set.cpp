// Loading of the shipped faces, their sizes and the per-character fallback.
#include "backends/desktop/font_set.h"

#include <cmath>
#include <fstream>

#include "runtime/core/utf8.h"

namespace rt::desktop {

namespace {
// Reads the six font files into memory once, then opens SDL_ttf fonts from those bytes: one probe
// font per face answers which characters it has, and a cache keyed by face, pixel size and italic
// holds the fonts handed to callers. Line metrics are cached apart as plain numbers, so they
// outlive the fonts they were measured on. Splitting text asks only the probes and leaves the
// cache alone.
constexpr size_t kMaxOpenFonts = 64;
}  // namespace

const char* faceFileName(Face face) {
    switch (face) {
        case Face::Sans: return "dejavu_sans.ttf";
        case Face::SansBold: return "dejavu_sans_bold.ttf";
        case Face::JapaneseRegular: return "noto_sans_jp_regular.otf";
        case Face::JapaneseBold: return "noto_sans_jp_bold.otf";
        case Face::KoreanRegular: return "noto_sans_kr_regular.otf";
        case Face::KoreanBold: return "noto_sans_kr_bold.otf";
    }
    return "";
}

// The name picks the script; the name or the bold flag picks the weight, which all three faces
// share. "Noto Sans JP Regular" with bold set gives JapaneseBold, SansBold, KoreanBold.
FaceChain faceChain(const TextStyle& style) {
    const std::string_view name = style.font;
    const bool bold = style.bold || name.ends_with(" Bold");
    const Face sans = bold ? Face::SansBold : Face::Sans;
    const Face jp = bold ? Face::JapaneseBold : Face::JapaneseRegular;
    const Face kr = bold ? Face::KoreanBold : Face::KoreanRegular;
    if (name == "Noto Sans JP Regular" || name == "Noto Sans JP Bold") return {jp, sans, kr};
    if (name == "Noto Sans KR Regular" || name == "Noto Sans KR Bold") return {kr, sans, jp};
    return {sans, jp, kr};
}

std::unique_ptr<FontSet> FontSet::load(const std::string& dir, std::string& error) {
    std::unique_ptr<FontSet> set(new FontSet);
    for (int i = 0; i < kFaceCount; ++i) {
        FaceData& f = set->faces_[i];
        f.path = dir + "/" + faceFileName(static_cast<Face>(i));
        std::ifstream in(f.path, std::ios::binary | std::ios::ate);
        // The stream opens at its end, so tellg() is the size. A missing file, an empty one and a
        // short read all end with no bytes and share one error.
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
        if (size > 0) {
            f.bytes.resize(static_cast<size_t>(size));
            in.seekg(0);
            if (!in.read(reinterpret_cast<char*>(f.bytes.data()), size)) f.bytes.clear();
        }
        if (f.bytes.empty()) {
            error = "font missing or unreadable: " + f.path;
            return nullptr;
        }
        f.emBox = readEmBox(f.bytes);
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    // Set before the probes open, so an early return below still closes the earlier probes and
    // shuts SDL_ttf down.
    set->ttfStarted_ = true;
    for (FaceData& f : set->faces_) {
        f.probe = set->open(f, 16);
        if (!f.probe) {
            error = "font not readable as a font: " + f.path + " (" + TTF_GetError() + ")";
            return nullptr;
        }
    }
    return set;
}

FontSet::~FontSet() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    for (FaceData& f : faces_) {
        if (f.probe) TTF_CloseFont(f.probe);
    }
    if (ttfStarted_) TTF_Quit();
}

// The stream points into face.bytes without a copy, so the bytes must neither move nor go while
// the font is open. The 1 makes SDL_ttf free the stream, on failure too.
TTF_Font* FontSet::open(const FaceData& face, int pixelSize) {
    SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
    if (!rw) return nullptr;
    return TTF_OpenFontRW(rw, 1, pixelSize);
}

TTF_Font* FontSet::font(Face face, int pixelSize, bool italic) {
    auto key = std::make_tuple(face, pixelSize, italic);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // At the cap the whole cache is closed, not just its oldest entry: the 65th distinct key
    // empties the map first. The probes are held elsewhere and survive.
    if (open_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : open_) TTF_CloseFont(f);
        open_.clear();
    }
    TTF_Font* f = open(faces_[static_cast<int>(face)], pixelSize);
    if (!f) return nullptr;
    // One style per open font: changing the style of an open font throws its glyph cache away.
    TTF_SetFontStyle(f, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    open_.emplace(key, f);
    return f;
}

FontSet::Line FontSet::line(Face face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    if (auto it = lines_.find(key); it != lines_.end()) return it->second;
    Line own;
    if (TTF_Font* f = font(face, pixelSize, false)) own = {TTF_FontAscent(f), TTF_FontLineSkip(f)};
    int defaultSkip = own.skip;
    if (TTF_Font* f = font(Face::Sans, pixelSize, false)) defaultSkip = TTF_FontLineSkip(f);  // font() may close the last
    Line line = own;
    const std::optional<EmBox>& em = faces_[static_cast<int>(face)].emBox;
    if (own.skip > defaultSkip && em) {
        const double emHeight = (em->ascender + em->descender) * pixelSize;
        // With made-up numbers: at 20 pixels, an em box of 0.88 and 0.12 is 20 high; a default
        // line of 24 leaves 4 to share, so the ascent is 17.6 + 2 = 19.6, rounded to 20.
        line = {static_cast<int>(std::lround(em->ascender * pixelSize + (defaultSkip - emHeight) / 2)), defaultSkip};
    }
    lines_.emplace(key, line);
    return line;
}

bool FontSet::provides(Face face, char32_t codePoint) {
    return TTF_GlyphIsProvided32(faces_[static_cast<int>(face)].probe, codePoint) != 0;
}

void FontSet::segment(std::string_view utf8, const FaceChain& chain, std::vector<FaceSegment>& out) {
    out.clear();
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t begin = pos;
        char32_t cp = rt::nextCodePoint(utf8, pos);
        Face face = chain[0];
        for (Face f : chain) {
            if (provides(f, cp)) {
                face = f;
                break;
            }
        }
        // Neighbours in one face join into one stretch. If only the Japanese face has "あ", "Aあ"
        // becomes Sans [0, 1) and JapaneseRegular [1, 4), as the kana takes three bytes.
        if (!out.empty() && out.back().face == face) {
            out.back().end = pos;
        } else {
            out.push_back({face, begin, pos});
        }
    }
}

}  // namespace rt::desktop
