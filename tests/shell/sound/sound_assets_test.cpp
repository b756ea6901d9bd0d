// The committed sound files against the sound table: every row's file is there and starts like an
// MP3, nothing in assets/sound/ is unused, the set stays small, and (where sox and lame are
// installed) each file's length, peak and the theme's loop point match the recipe that made it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "backends/headless/fakes/fake_audio.h"
#include "runtime/library/library.h"
#include "shell/root_state/root_state.h"
#include "shell/sound/sound.h"
#include "tests/support/needs_tool.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = HALVANE_SOURCE_DIR;

// Every path the game can play: the rows start-up registers. Rows that a mission registers later
// belong here too once they exist.
std::set<std::string> registeredPaths() {
    rt::FakeAudio audio;
    RootState root;
    startupStep34(root, audio, nullptr);
    std::set<std::string> paths;
    for (const rt::Value& v : *root.soundArray)
        if (auto row = SoundRecord::fromValue(v)) paths.insert(soundPath(*row));
    return paths;
}

// The sounds the clip data plays on its own timelines (the characters' idles and deaths).
std::set<std::string> clipSoundPaths() {
    std::set<std::string> paths;
    auto loaded = rt::Library::loadDirectory((kSource / "assets/clips").string());
    if (!loaded.library) return paths;
    for (const rt::SymbolDef& def : *loaded.library)
        for (const rt::TimelineSound& sound : def.sounds) paths.insert(sound.path);
    return paths;
}

bool startsLikeAnMp3(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[3] = {};
    in.read(reinterpret_cast<char*>(head), 3);
    if (in.gcount() < 3) return false;
    bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return id3 || frameSync;
}

TEST(SoundAssets, EveryRowsFileIsThereAndStartsLikeAnMp3) {
    auto paths = registeredPaths();
    EXPECT_EQ(paths.size(), 61u);
    for (const auto& path : paths) {
        fs::path file = kSource / path;
        ASSERT_TRUE(fs::is_regular_file(file)) << path << " is missing (scripts/make-placeholder-sounds)";
        EXPECT_TRUE(startsLikeAnMp3(file)) << path;
    }
}

TEST(SoundAssets, EveryClipSoundsFileIsThere) {
    auto paths = clipSoundPaths();
    EXPECT_FALSE(paths.empty());
    for (const auto& path : paths) EXPECT_TRUE(fs::is_regular_file(kSource / path)) << path << " is missing";
}

TEST(SoundAssets, NoFileIsUnusedAndTheSetStaysUnderThreeMegabytes) {
    auto paths = registeredPaths();
    paths.merge(clipSoundPaths());
    uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "assets/sound")) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), kSource).generic_string();
        EXPECT_TRUE(paths.contains(relative)) << relative << " is played by no row";
        total += entry.file_size();
    }
    EXPECT_LT(total, 3u * 1024 * 1024);
}

bool toolInstalled(const char* tool) {
    std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

TEST(SoundAssets, EachFileMatchesItsRecipe) {
    if (!toolInstalled("sox") || !toolInstalled("lame"))
        HALVANE_SKIP_OUTSIDE_CI("sox and lame measure the files (scripts/install-deps --desktop)");
    std::string command = (kSource / "scripts/make-placeholder-sounds").string() + " --check 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string report;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) report += buffer;
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << report;
    EXPECT_NE(report.find("timbre_remix.mp3"), std::string::npos) << report;
}

}  // namespace
}  // namespace shell
