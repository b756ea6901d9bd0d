// An off-screen software renderer with the shipped fonts, and pixel reads, for the drawing tests.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/desktop/font_set.h"
#include "backends/desktop/stage_renderer.h"

namespace rt::desktop {

// Draws the stage into a surface in memory and reads its pixels back. The constructor builds the
// surface, the renderer on it, the fonts and then the stage renderer; if a step fails the stage
// stays null, so a test must check ready() before drawing. After draw(), at() and count() read the
// surface directly, and near() compares colours with a small tolerance.
struct Rgb {
    int r, g, b;
};

class OffscreenStage {
public:
    OffscreenStage(int width, int height) {
        // The fixed 32-bit format is what the shifts in at() rely on.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        std::string error;
        fonts_ = FontSet::load(std::string(HALVANE_SOURCE_DIR) + "/assets/fonts", error);
        if (renderer_ && fonts_) stage_ = std::make_unique<StageRenderer>(renderer_, *fonts_);
        EXPECT_TRUE(stage_) << SDL_GetError() << " " << error;
    }
    ~OffscreenStage() {
        stage_.reset();  // its textures belong to the renderer
        // The renderer draws into the surface, so it goes first.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    bool ready() const { return stage_ != nullptr; }
    StageRenderer& stage() { return *stage_; }
    FontSet& fonts() { return *fonts_; }
    SDL_Renderer* renderer() { return renderer_; }

    void draw(const DrawList& list) {
        stage_->draw(list);
        // SDL may queue drawing commands; presenting carries them out, so the surface is up to
        // date for the reads.
        SDL_RenderPresent(renderer_);
    }

    Rgb at(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so rows are stepped in
        // bytes before indexing pixels. Coordinates are not checked here; count() clamps its own.
        const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }

    // Pixels of a region that pass a test.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& pass) const {
        int n = 0;
        // The right and bottom edges are exclusive, and a region wholly outside the surface counts
        // 0.
        for (int y = std::max(y0, 0); y < std::min(y1, surface_->h); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, surface_->w); ++x) n += pass(at(x, y));
        }
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<StageRenderer> stage_;
};

inline bool near(Rgb a, Rgb b) {
    // Per channel, so 255 matches 253 but not 252.
    constexpr int tolerance = 2;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

}  // namespace rt::desktop
