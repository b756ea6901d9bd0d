// The sheet is drawn on a plain surface with SDL's own linear scaling, so it needs no window.
#include "backends/desktop/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace rt::desktop {

namespace {
// Loads the shots as ARGB surfaces, sizes a grid from their number and the tallest scaled shot,
// stretches each into its cell and saves the result. Owning pointers hold the surfaces, so an
// early return frees what was loaded so far. The sheet is written only after every shot has been
// read and scaled.
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Takes over the loaded surface and frees it once converted; a failed load or a failed conversion
// both come back as null.
Surface argb(SDL_Surface* loaded) {
    Surface owned(loaded);
    if (!owned) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}
}  // namespace

bool writeContactSheet(const std::vector<std::string>& shots, const std::string& sheet, const ContactSheetLayout& layout,
                       std::string& error) {
    if (shots.empty() || layout.columns <= 0 || layout.cellWidth <= 0 || layout.gap < 0) {
        error = "a contact sheet needs at least one shot and a positive layout";
        return false;
    }
    std::vector<Surface> images;
    int cellHeight = 0;
    for (const std::string& path : shots) {
        Surface image = argb(IMG_Load(path.c_str()));
        if (!image || image->w <= 0 || image->h <= 0) {
            error = "cannot read " + path + ": " + SDL_GetError();
            return false;
        }
        // Rounded up, so the nearest rounding used for drawing never overruns the row: at width
        // 400 a 1920x1081 shot gives 226 here and 225 there.
        cellHeight = std::max(cellHeight, (layout.cellWidth * image->h + image->w - 1) / image->w);
        images.push_back(std::move(image));
    }
    // Fewer shots than columns narrow the sheet, and rows round up: 5 shots in 4 columns make 2
    // rows.
    const int columns = std::min<int>(layout.columns, static_cast<int>(images.size()));
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, layout.gap + columns * (layout.cellWidth + layout.gap),
                                               layout.gap + rows * (cellHeight + layout.gap), 32,
                                               SDL_PIXELFORMAT_ARGB8888));
    if (!out) {
        error = std::string("no surface for the sheet: ") + SDL_GetError();
        return false;
    }
    SDL_FillRect(out.get(), nullptr, 0xFF303030u);
    for (size_t i = 0; i < images.size(); ++i) {
        const SDL_Surface& image = *images[i];
        const int height = (layout.cellWidth * image.h + image.w / 2) / image.w;
        // With the default layout shot i = 5 falls in column 1 of row 1, at x = 8 + 408 = 416.
        SDL_Rect cell{layout.gap + static_cast<int>(i % columns) * (layout.cellWidth + layout.gap),
                      layout.gap + static_cast<int>(i / columns) * (cellHeight + layout.gap), layout.cellWidth, height};
        if (SDL_SoftStretchLinear(images[i].get(), nullptr, out.get(), &cell) != 0) {
            error = "cannot scale " + shots[i] + ": " + SDL_GetError();
            return false;
        }
    }
    if (IMG_SavePNG(out.get(), sheet.c_str()) != 0) {
        error = "cannot write " + sheet + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace rt::desktop
