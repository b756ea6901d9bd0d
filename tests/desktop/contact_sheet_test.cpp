// The contact sheet: shots of any size set out small in rows, in order, and a shot that cannot be
// read or a sheet that cannot be written named in the error.
#include "backends/desktop/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace rt::desktop {
namespace {

std::string solidShot(const std::string& name, int w, int h, Uint32 argb) {
    const std::string path = (scratchDir("sheet") / name).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    EXPECT_EQ(name.ends_with(".bmp") ? SDL_SaveBMP(s, path.c_str()) : IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
}

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] | 0xFF000000u;
}

TEST(ContactSheet, SetsTheShotsOutInRowsInOrder) {
    const std::vector<std::string> shots = {solidShot("red.png", 200, 100, 0xFFFF0000), solidShot("green.bmp", 200, 100, 0xFF00FF00),
                                            solidShot("blue.png", 400, 200, 0xFF0000FF)};
    const std::string sheet = (scratchDir("sheet") / "sheet.png").string();
    std::string error;
    ASSERT_TRUE(writeContactSheet(shots, sheet, {2, 100, 4}, error)) << error;
    SDL_Surface* loaded = IMG_Load(sheet.c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    SDL_Surface* out = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // Two columns of 100 x 50 cells with 4 px around each: two rows.
    EXPECT_EQ(out->w, 4 + 2 * 104);
    EXPECT_EQ(out->h, 4 + 2 * 54);
    EXPECT_EQ(pixelAt(out, 4 + 50, 4 + 25), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(out, 108 + 50, 4 + 25), 0xFF00FF00u);
    EXPECT_EQ(pixelAt(out, 4 + 50, 58 + 25), 0xFF0000FFu);
    EXPECT_NE(pixelAt(out, 108 + 50, 58 + 25), 0xFF0000FFu);  // no fourth shot
    SDL_FreeSurface(out);
}

TEST(ContactSheet, NamesWhatItCannotReadOrWrite) {
    const std::string shot = solidShot("one.png", 20, 10, 0xFF808080);
    const std::string missing = (scratchDir("sheet") / "missing.png").string();
    std::string error;
    EXPECT_FALSE(writeContactSheet({shot, missing}, (scratchDir("sheet") / "s.png").string(), {}, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    const std::string nowhere = (scratchDir("sheet") / "no" / "folder.png").string();
    EXPECT_FALSE(writeContactSheet({shot}, nowhere, {}, error));
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
}

}  // namespace
}  // namespace rt::desktop
