// Runs of text rasterised once into textures and reused while they are drawn, in the glyph colour
// asked for. The renderer asks for a run's own colour when no colour transform applies, so the copy
// needs no modulation (the cheapest a software renderer makes), and for white coverage under a
// transform, whose colour then applies as colour and alpha mod: a tint animation does not make a
// new texture each frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/desktop/font_set.h"
#include "backends/desktop/lru_cache.h"

namespace rt::desktop {

struct TextRaster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // Pixels from the line's top down to the raster's top: negative when a face's surface reaches
    // above the line (the CJK faces' always do, their line being the default face's, FontSet::line).
    int top = 0;
};

struct TextRasterKey {
    Face face;  // first of the chain, which decides the rest
    int pixelSize;
    bool italic;
    uint32_t color;  // 0xRRGGBB of the glyphs
    std::string text;
};

class TextRasterCache {
public:
    TextRasterCache(SDL_Renderer* renderer, FontSet& fonts);

    // The raster of a run, made on a miss; null texture when nothing can be drawn (empty text, no font).
    const TextRaster& raster(const FaceChain& chain, int pixelSize, bool italic, uint32_t color,
                             std::string_view text);

    bool contains(const FaceChain& chain, int pixelSize, bool italic, uint32_t color,
                  std::string_view text) const {
        return cache_.contains(KeyView{chain[0], pixelSize, italic, color, text});
    }
    size_t size() const { return cache_.size(); }
    uint64_t rasterised() const { return rasterised_; }

private:
    struct KeyView {
        Face face;
        int pixelSize;
        bool italic;
        uint32_t color;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const TextRasterKey& k) const {
            return (*this)(KeyView{k.face, k.pixelSize, k.italic, k.color, k.text});
        }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const TextRasterKey& k) {
            return {k.face, k.pixelSize, k.italic, k.color, k.text};
        }
        static const KeyView& view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView& x = view(a);
            const KeyView& y = view(b);
            return x.face == y.face && x.pixelSize == y.pixelSize && x.italic == y.italic &&
                   x.color == y.color && x.text == y.text;
        }
    };

    TextRaster make(const FaceChain& chain, int pixelSize, bool italic, uint32_t color,
                    std::string_view text);

    SDL_Renderer* renderer_;
    FontSet* fonts_;
    LruCache<TextRasterKey, TextRaster, Hash, Equal> cache_;
    std::vector<FaceSegment> segments_;
    std::string stretch_;
    TextRaster none_;
    uint64_t rasterised_ = 0;
};

}  // namespace rt::desktop
