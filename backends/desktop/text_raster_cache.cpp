// Rasterising a run: each stretch in its face, on one baseline, into one texture.
#include "backends/desktop/text_raster_cache.h"

#include <algorithm>
#include <functional>

namespace rt::desktop {

namespace {
// Serves text runs as textures: raster() looks a run up by face, size, slant, colour and text, and
// on a miss has make() draw it and stores the result. make() renders each stretch to its own
// surface, lines them up on a shared baseline and uploads the joined picture. The cache is given
// limits on entries and bytes, and a function that destroys a raster's texture.
constexpr size_t kMaxRasters = 512;
constexpr size_t kMaxRasterBytes = 48u << 20;
}  // namespace

size_t TextRasterCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    // Size, face and slant are packed into one number: size 20, face value 2, italic gives 325.
    // Overlapping bits would only cause collisions, which Equal settles.
    h ^= ((static_cast<size_t>(k.color) << 24) ^
          (static_cast<size_t>(k.pixelSize) << 4 | static_cast<size_t>(k.face) << 1 | (k.italic ? 1 : 0))) +
         0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

TextRasterCache::TextRasterCache(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(&fonts), cache_(kMaxRasters, kMaxRasterBytes, [](TextRaster& r) {
          if (r.texture) SDL_DestroyTexture(r.texture);
      }) {}

const TextRaster& TextRasterCache::raster(const FaceChain& chain, int pixelSize, bool italic, uint32_t color,
                                          std::string_view text) {
    if (text.empty() || pixelSize <= 0) return none_;
    // The top byte is cleared so that 0xFF102030 and 0x102030 share one raster.
    color &= 0xFFFFFF;
    if (TextRaster* hit = cache_.find(KeyView{chain[0], pixelSize, italic, color, text})) return *hit;
    TextRaster r = make(chain, pixelSize, italic, color, text);
    // Four bytes a pixel: 200 by 30 costs 24,000. A failed raster has no size, so it is stored at
    // cost 0.
    size_t cost = static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 4;
    return cache_.insert(TextRasterKey{chain[0], pixelSize, italic, color, std::string(text)}, r, cost);
}

TextRaster TextRasterCache::make(const FaceChain& chain, int pixelSize, bool italic, uint32_t color,
                                 std::string_view text) {
    ++rasterised_;
    TextRaster out;
    if (!fonts_->font(chain[0], pixelSize, italic)) return out;
    // The baseline sits where the first face sets it in its line; each stretch's surface carries
    // its own face's ascent above its baseline.
    const int lineAscent = fonts_->line(chain[0], pixelSize).ascent;

    struct Stretch {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Stretch> stretches;
    fonts_->segment(text, chain, segments_);
    int width = 0, baseline = 0;
    const SDL_Color glyphs{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                           static_cast<Uint8>(color), 255};
    for (const FaceSegment& s : segments_) {
        TTF_Font* font = fonts_->font(s.face, pixelSize, italic);
        if (!font) continue;
        // The copy adds the terminating null SDL_ttf needs, which a piece of a string_view lacks.
        stretch_.assign(text.substr(s.begin, s.end - s.begin));
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, stretch_.c_str(), glyphs);
        if (!surface) continue;  // a stretch of nothing but zero-width characters
        stretches.push_back({surface, TTF_FontAscent(font)});
        width += surface->w;
        baseline = std::max(baseline, stretches.back().ascent);
    }
    int height = 0;
    // With ascents 18 and 22 and surfaces 24 and 28 high, the baseline is 22, the first stretch
    // starts at row 4 and the height is 28.
    for (const Stretch& p : stretches) height = std::max(height, baseline - p.ascent + p.surface->h);

    if (width > 0 && height > 0) {
        SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (line) {
            SDL_FillRect(line, nullptr, 0);
            int x = 0;
            for (const Stretch& p : stretches) {
                // Copies colour and alpha unchanged; blending onto the transparent line would
                // darken the soft glyph edges.
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
                SDL_Rect at{x, baseline - p.ascent, p.surface->w, p.surface->h};
                SDL_BlitSurface(p.surface, nullptr, line, &at);
                x += p.surface->w;
            }
            out.texture = SDL_CreateTextureFromSurface(renderer_, line);
            SDL_FreeSurface(line);
        }
    }
    for (const Stretch& p : stretches) SDL_FreeSurface(p.surface);
    if (!out.texture) return out;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    out.width = width;
    out.height = height;
    out.top = lineAscent - baseline;
    return out;
}

}  // namespace rt::desktop
