// Draws one frame's draw list into an SDL renderer: the output cleared black, the stage letterboxed
// in the middle, shapes as coloured triangles (batched while nothing else comes between), text runs
// as cached textures rasterised at output resolution so they stay sharp on high-DPI screens.
// It must be destroyed before its SDL_Renderer, whose textures it holds.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "backends/desktop/font_set.h"
#include "backends/desktop/letterbox.h"
#include "backends/desktop/shape_mesh_cache.h"
#include "backends/desktop/text_raster_cache.h"
#include "runtime/stage/draw_list.h"

namespace rt::desktop {

class StageRenderer {
public:
    StageRenderer(SDL_Renderer* renderer, FontSet& fonts);

    void setStageColor(uint32_t rgb) { stageColor_ = rgb; }

    // Draws into the whole render output (not presented). Input mapping must use the same
    // letterbox: pass the window's size to letterboxFor() for that.
    void draw(const DrawList& list);

    // The letterbox of the current output, with the window size in points for input.
    Letterbox letterboxFor(int windowWidth, int windowHeight) const;

    struct Stats {
        size_t geometryCalls = 0;
        size_t textDraws = 0;
    };
    const Stats& lastFrame() const { return stats_; }
    const ShapeMeshCache& meshes() const { return meshes_; }
    const TextRasterCache& texts() const { return texts_; }

private:
    void addShape(const DrawItem& item, const Matrix& toOutput);
    void addTriangles(const std::vector<Point>& triangles, const Matrix& m, SDL_Color color);
    void addConvex(const std::vector<Point>& outline, const Matrix& m, SDL_Color color);
    void useBlend(bool blend);
    void drawText(const DrawItem& item, const Matrix& toOutput);
    void flushShapes();

    SDL_Renderer* renderer_;
    FontSet* fonts_;
    ShapeMeshCache meshes_;
    TextRasterCache texts_;
    std::vector<SDL_Vertex> batch_;
    bool batchBlends_ = true;  // opaque runs are drawn without blending, at about twice the speed
    std::vector<Point> placed_, cut_;
    uint32_t stageColor_ = 0xFFFFFF;
    Stats stats_;
};

}  // namespace rt::desktop
