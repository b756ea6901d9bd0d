// Screenshots of the render output as PNG and BMP, read back, and a write that cannot happen.
#include "backends/desktop/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "render_fixture.h"
#include "scratch_dir.h"

namespace rt::desktop {
namespace {

// Draws on an off-screen stage, saves the render output to a file, and loads that file again to
// compare its size and two pixels. A second test saves to a folder that does not exist and expects
// an error naming the path.
TEST(Screenshot, WritesWhatIsShownAsPngOrBmp) {
    OffscreenStage out(320, 180);
    ASSERT_TRUE(out.ready());
    ShapeDef green;
    green.box = {0, 0, 568, 640};  // the left half of the stage
    green.fill = 0x00ff00;
    DrawList list;
    DrawItem item;
    // The item only points to the shape, which must stay alive until the list is drawn.
    item.shape = &green;
    list.items.push_back(item);
    // Drawn without presenting, since SDL does not promise the back buffer's contents after a
    // present.
    out.stage().draw(list);

    // The upper-case extension checks that the format is chosen regardless of case.
    for (const char* name : {"shot.png", "shot.BMP"}) {
        std::string path = (scratchDir("shots") / name).string();
        std::string error;
        ASSERT_TRUE(saveScreenshot(out.renderer(), path, error)) << error;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The two formats may load with different pixel layouts; converting them lets one reader
        // serve both.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(rgba, nullptr);
        EXPECT_EQ(rgba->w, 320);
        EXPECT_EQ(rgba->h, 180);
        auto pixel = [&](int x, int y) {
            return reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch)[x];
        };
        // The green ends at the middle, x 160, so x 40 and x 280 are both well clear of the edge.
        EXPECT_EQ(pixel(40, 90), 0xff00ff00u) << name;
        EXPECT_EQ(pixel(280, 90), 0xffffffffu) << name;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
    }
}

TEST(Screenshot, AFailedWriteSaysWhy) {
    OffscreenStage out(64, 36);
    ASSERT_TRUE(out.ready());
    out.stage().draw(DrawList{});
    std::string error;
    EXPECT_FALSE(saveScreenshot(out.renderer(), "/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace rt::desktop
