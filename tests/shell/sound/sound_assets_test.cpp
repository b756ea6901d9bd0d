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

// The paths of the rows start-up registers. Rows that a mission registers later are listed beside
// (the infiltration mission's below).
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

// The files the infiltration mission's rows play: it adds them when it is first entered, one a stem,
// in the folder "specMission_inf" (the stems as its holder registers them, "VoxSuprised1" included).
const char* const kInfiltrationStems[] = {
    "InfiltrationMusic", "Zipline1", "Zipline2", "Zipline3", "Zipline4", "ZiplineLand", "ZiplineLeap",
    "ZiplineSwoop", "ZiplineTuck", "ZiplineLongLeap", "GlassBreak", "ComputerBreak", "SwishSharp",
    "ComputerSpark1", "ComputerSpark2", "ComputerSpark3", "FSLand1", "FSLand2", "FSRun1", "FSRun2", "FSRun3",
    "FSRun4", "FSSneak1", "FSSneak2", "FSSneak3", "FSSneak4", "FSWalk1", "FSWalk2", "FSWalk3", "FSWalk4",
    "DoorKick", "DoorStealth", "DoorStealthEnd", "DoorStealthStart", "GrabBody", "ChokeOut", "VoxChokeStart",
    "VoxChoke1", "VoxChoke2", "VoxChoke3", "VoxChokeEnd", "BodySlide", "BFall1", "BFall2", "BFall3",
    "TableFSLand", "VentGrab", "FSVent1", "FSVent2", "SPistol", "SPistolS1", "SPistolS2", "Headshot1",
    "Headshot2", "GPistolDrawn", "GPistolDrop", "MeleeHit1", "MeleeHit2", "MeleeHit3", "MeleeBlocked",
    "SwishKick", "SwishPunch", "LabDoorOpen", "LabDoorMid", "LabDoorEnd", "LabDoorGreen", "LabDoorRed",
    "DoorButton", "BoneSnap", "VoxSuprised1", "VoxCompSmash", "VoxShot1", "LabDoorFast", "GasTubeHit",
    "VoxChoke4", "GasTubeSpray", "GasTubeSpurt", "SloMoSting", "GRifleDrawn", "SPistolTwirl1", "SPistolTwirl2",
    "SPistolHolster", "BodyScuffle", "ElevatorShut", "ElevatorSlide", "ElevatorOpen", "VoxShot2", "VoxScared1",
    "VoxScared2", "Alarm", "GRifleBurstStart", "GRifleBurst", "GRifleBurstEnd", "ElevatorLight",
    "GRifleFoley1", "GRifleFoley2", "GRifleFoley3", "SPistolSlomo", "SloStep1", "SloStep2", "WhipSting",
    "RedGlow", "LightsOn", "BossFoley1", "BossFoley2", "BossFoley3", "BossRipTie", "BossCatchTie", "BossLock1",
    "BossLock2", "BossFall", "FacePalm", "Parachute", "GlassFall"
};

std::set<std::string> infiltrationPaths() {
    std::set<std::string> paths;
    for (const char* stem : kInfiltrationStems) paths.insert(std::string("assets/sound/specMission_inf/") + stem + ".mp3");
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

TEST(SoundAssets, TheInfiltrationMissionsFilesAreThereAndStayUnderTwoMegabytes) {
    auto paths = infiltrationPaths();
    EXPECT_EQ(paths.size(), 114u);
    uintmax_t total = 0;
    for (const auto& path : paths) {
        fs::path file = kSource / path;
        ASSERT_TRUE(fs::is_regular_file(file)) << path << " is missing (scripts/make-placeholder-sounds)";
        EXPECT_TRUE(startsLikeAnMp3(file)) << path;
        total += fs::file_size(file);
    }
    EXPECT_LT(total, 2u * 1024 * 1024);
}

TEST(SoundAssets, EveryClipSoundsFileIsThere) {
    auto paths = clipSoundPaths();
    EXPECT_FALSE(paths.empty());
    for (const auto& path : paths) EXPECT_TRUE(fs::is_regular_file(kSource / path)) << path << " is missing";
}

TEST(SoundAssets, NoFileIsUnusedAndTheSetStaysUnderThreeMegabytes) {
    auto paths = registeredPaths();
    paths.merge(clipSoundPaths());
    paths.merge(infiltrationPaths());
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
