// Draws one frame's draw list into an SDL renderer: the output cleared black, the stage letterboxed
// in the middle, shapes as coloured triangles (batched while nothing else comes between) or, on a
// software renderer, as rows of rectangles, text runs as cached textures rasterised at output
// resolution so they stay sharp on high-DPI screens.
// It must be destroyed before its SDL_Renderer, whose textures it holds.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "backends/desktop/font_set.h"
#include "backends/desktop/letterbox.h"
#include "backends/desktop/shape_mesh_cache.h"
#include "backends/desktop/text_raster_cache.h"
#include "runtime/stage/draw_list.h"

namespace rt::desktop {

class StageRenderer {
public:
    // How shapes reach the renderer. A graphics card takes triangles best. SDL's software
    // renderer fills each triangle by visiting its bounding box, through a temporary surface when
    // it blends, so there the renderer cuts shapes into one-pixel rows itself and sends rectangles,
    // which SDL fills directly, row by row. Both cover the pixels whose centres lie inside the shape
    // (SDL moves triangle corners to whole pixels first; rows keep them where they are).
    // SDL spends far longer on each short row than on its pixels, so Pixels fills the same rows
    // into a stage-sized layer of the renderer's own and copies that in once: always for the
    // shapes under the first text, and later where enough rows come between two texts to pay for
    // reading the output back (a few rows go to SDL as rectangles, as with Rows).
    enum class ShapeFill { Triangles, Rows, Pixels };

    // Pixels on a software renderer, triangles on any other.
    StageRenderer(SDL_Renderer* renderer, FontSet& fonts);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    ShapeFill shapeFill() const { return shapeFill_; }
    void setShapeFill(ShapeFill fill) { shapeFill_ = fill; }

    void setStageColor(uint32_t rgb) { stageColor_ = rgb; }

    // Draws into the whole render output (not presented). Input mapping must use the same
    // letterbox: pass the window's size to letterboxFor() for that.
    void draw(const DrawList& list);

    // The letterbox of the current output, with the window size in points for input.
    Letterbox letterboxFor(int windowWidth, int windowHeight) const;

    struct Stats {
        size_t geometryCalls = 0;  // shape draw calls, of triangles or of rows
        size_t rows = 0;           // rectangles sent for shapes
        size_t textDraws = 0;
        size_t layerCopies = 0;    // shape runs filled into the layer (ShapeFill::Pixels)
    };
    const Stats& lastFrame() const { return stats_; }
    const ShapeMeshCache& meshes() const { return meshes_; }
    const TextRasterCache& texts() const { return texts_; }

private:
    void addShape(const DrawItem& item, const Matrix& toOutput);
    void addTriangles(const std::vector<Point>& triangles, const Matrix& m, SDL_Color color);
    void addConvex(const std::vector<Point>& outline, const Matrix& m, SDL_Color color);
    void addRows(std::span<const Point> convex, SDL_Color color);
    void useColor(SDL_Color color);
    void useBlend(bool blend);
    void drawText(const DrawItem& item, const Matrix& toOutput);
    void flushShapes();
    void endShapeRun();
    void fillRects(std::span<const SDL_FRect> rects, SDL_Color color);
    bool fillLayer();

    SDL_Renderer* renderer_;
    ShapeMeshCache meshes_;
    TextRasterCache texts_;
    ShapeFill shapeFill_ = ShapeFill::Triangles;
    SDL_Rect clip_{};  // the stage's pixels in the output: rows outside are never made
    std::vector<SDL_Vertex> batch_;
    bool batchBlends_ = true;  // opaque runs are drawn without blending, at about twice the speed
    std::vector<SDL_FRect> rows_;  // pending rows in whole pixels, all in rowColor_
    SDL_Color rowColor_{};
    // ShapeFill::Pixels: the rows since the last text, with where each colour's rows end.
    struct RunColor {
        SDL_Color color;
        size_t end;
    };
    std::vector<SDL_FRect> runRows_;
    std::vector<RunColor> runColors_;
    bool stageUntouched_ = false;  // nothing drawn yet on the stage colour, so no read back
    SDL_Texture* layer_ = nullptr;
    int layerWidth_ = 0, layerHeight_ = 0;
    std::vector<double> rowLeft_, rowRight_;
    std::vector<Point> placed_, cut_;
    uint32_t stageColor_ = 0xFFFFFF;
    Stats stats_;
};

}  // namespace rt::desktop
