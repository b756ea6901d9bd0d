// The layering rule, read off the includes: each folder is a library with a place in the table below,
// and a file may include its own folder and folders of a lower place only. A folder that names one
// above it, or one beside it, fails with the file, the line and both folders; so does a new folder
// that has not been given its place.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "tests/checks/source_files.h"

namespace checks {
namespace {

// Bottom to top. Folders of one place are beside each other and may not include each other.
const std::map<std::string, double>& layers() {
    static const std::map<std::string, double> table = {
        {"runtime/core", 0},
        {"runtime/time", 1}, {"runtime/tween", 1}, {"runtime/services", 1}, {"runtime/save", 1},
        {"runtime/library", 2},
        {"runtime/stage", 3},
        {"backends/headless/fakes", 4}, {"backends/script", 4}, {"localisation", 4}, {"shell/root_state", 4},
        {"backends/headless/host", 5}, {"backends/desktop", 5}, {"localisation/generator", 5},
        {"shell/records", 5}, {"shell/sound", 5}, {"shell/services", 5},
        {"backends/desktop/host", 6}, {"shell/economy", 6}, {"shell/neighbours", 6},
        {"shell", 7},
        {"shell/ui", 8},
        {"shell/hud", 9},
        {"shell/popups", 10},
        {"shell/settings", 11},
        {"shell/store", 12},
        // The folders of the work to come, made when their first file lands.
        {"mission", 13},
        // The characters sit inside the scenes, below the scenes' own files.
        {"scenes/characters", 13.5},
        {"scenes", 14},
        {"scenes/dealer0", 14.1}, {"scenes/dealer1", 14.2}, {"scenes/dealer2", 14.3},
        {"scenes/hostage", 14.4}, {"scenes/wanted", 14.5},
        // An event's own folder lies beneath the events that hand it its entries.
        {"events/chests", 14.5}, {"events/wanted", 14.8},
        {"events/hostage", 14.9}, {"events/infiltration", 14.9},
        {"events", 15},
        // A hub screen of its own folder lies beneath the hub that hands it its entries.
        {"hub/rifle_shop", 15.5},
        {"hub/shop", 15.6},
        {"hub", 16},
        {"story", 17},
        {"shell/classes", 19},
        {"shell/developer", 20},
        {"app/commands", 21},
        {"app", 22},
    };
    return table;
}

struct Include {
    std::string file, target;
    size_t line;
};

std::vector<Include> includesOf(const SourceFile& f) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    std::istringstream lines(f.text);
    std::string line;
    for (size_t n = 1; std::getline(lines, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, include)) out.push_back({f.path, m[1].str(), n});
    }
    return out;
}

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().generic_string(); }

// Every broken rule, one line each.
std::vector<std::string> layeringFaults(const std::vector<SourceFile>& files) {
    std::vector<std::string> faults;
    const auto& table = layers();
    for (const SourceFile& f : files) {
        auto own = table.find(f.folder);
        if (own == table.end()) {
            faults.push_back(f.path + ": the folder " + f.folder + " has no place in the layering table");
            continue;
        }
        for (const Include& inc : includesOf(f)) {
            const std::string target = folderOf(inc.target);
            if (target == f.folder) continue;
            auto other = table.find(target);
            const std::string where = inc.file + ":" + std::to_string(inc.line) + ": " + f.folder + " includes " + inc.target;
            if (other == table.end()) {
                // Not one of ours (a generated table, say) unless it names one of our folders' files.
                if (std::filesystem::exists(kTop / inc.target))
                    faults.push_back(where + ", whose folder has no place in the layering table");
                continue;
            }
            if (other->second > own->second) faults.push_back(where + ", a folder above it");
            else if (other->second == own->second) faults.push_back(where + ", a folder beside it");
        }
    }
    return faults;
}

TEST(Layering, NoFolderIncludesAFolderAboveIt) {
    const std::vector<SourceFile> files = sourceFiles();
    ASSERT_GT(files.size(), 100u) << "the sources were not found under " << kTop;
    for (const std::string& fault : layeringFaults(files)) ADD_FAILURE() << fault;
}

// The check itself: an include upwards, one sideways and a folder with no place are each caught.
TEST(Layering, CatchesAnIncludeUpwardsSidewaysAndAnUnplacedFolder) {
    const std::vector<SourceFile> files = {
        {"shell/xp_levels.cpp", "shell", "#include \"shell/hud/player_bar.h\"\n"},
        {"shell/hud/x.cpp", "shell/hud", "#include \"shell/game_root.h\"\n#include \"shell/ui/widgets.h\"\n"},
        {"shell/records/x.cpp", "shell/records", "  #include \"shell/sound/sound.h\"\n"},
        {"shell/newfolder/x.cpp", "shell/newfolder", ""},
    };
    const std::vector<std::string> faults = layeringFaults(files);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "shell/xp_levels.cpp:1: shell includes shell/hud/player_bar.h, a folder above it");
    EXPECT_EQ(faults[1], "shell/records/x.cpp:1: shell/records includes shell/sound/sound.h, a folder beside it");
    EXPECT_EQ(faults[2], "shell/newfolder/x.cpp: the folder shell/newfolder has no place in the layering table");
}

}  // namespace
}  // namespace checks
