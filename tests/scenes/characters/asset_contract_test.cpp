// What the game needs of the characters' clip data: every kind's labels, `s` on every state frame,
// the boxes, the look pictures, the frame counts and every length the result periods and the acts
// rely on, and the props. The check names file, symbol and frame; a test breaks the data to see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "runtime/library/library.h"
#include "scenes/characters/act_table.h"
#include "scenes/characters/container_kinds.h"
#include "tests/shell/game_root_fixture.h"

namespace scenes::testing {
namespace {

using rt::Library;
using rt::Placement;
using rt::SymbolDef;

// Every fault about a symbol starts with this text. The last test compares whole fault strings, so
// a change to the format must be made there too.
std::string where(const SymbolDef& s) { return s.file + ": " + s.name; }

// Finds the first placement of that name whose span covers the frame, both ends included, or null.
// The pointer leads into the symbol's own list, so it is good only while the library lives.
const Placement* placedOn(const SymbolDef& s, std::string_view name, int frame) {
    for (const Placement& p : s.placements)
        if (p.name == name && p.from <= frame && frame <= p.to) return &p;
    return nullptr;
}

// The box of a named shape placement, in its parent's coordinates (boxes are never rotated).
struct Box {
    // Edges in place of position and size, so that two boxes can be compared directly.
    double x0, y0, x1, y1;
};
// Reads the box on frame 1 only. It gives nothing when the name is not placed there or when the
// placement is not a shape, and callers treat both as a missing box. A key at (10, 20) with a
// shape box at (-5, -5), 10 wide and 10 high, gives the edges 5, 15, 15, 25.
std::optional<Box> boxOf(const SymbolDef& s, std::string_view name) {
    const Placement* p = placedOn(s, name, 1);
    if (!p || p->kind != Placement::Kind::Shape) return std::nullopt;
    // The first key holds the position at the start of the placement; later keys are not looked
    // at. The list must not be empty.
    const auto& k = p->keys.front();
    const rt::Rect& b = p->shape.box;
    return Box{k.x + b.x, k.y + b.y, k.x + b.x + b.width, k.y + b.y + b.height};
}

// The comparisons are strict, so boxes that only touch do not overlap: 0 to 10 and 10 to 20 share
// an edge and pass.
bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The states each kind must have besides "idle" first.
std::vector<std::string> labelsOf(std::string_view cls) {
    // A kind that gains or loses a second death must be changed here as well, or the check asks
    // for the wrong labels.
    static const std::set<std::string_view> withDeath2 = {
        "target_baseballguy_all", "target_bbqchef_all",     "target_bbqfriend_all",     "target_jetpack_all",
        "target_surveyor_all",    "target_bandBass_all",    "target_bandGuitarist_all", "target_bandDrummer_all",
        "target_garbageman_all",  "target_hostage_all"};
    std::vector<std::string> out = {"idle", "react"};
    // The garbage man has numbered deaths in place of "death". With death2 from the set above he
    // must carry idle, react, death1, death3 and death2, which covers the three labels his idle
    // switches between.
    if (cls == "target_garbageman_all") out.insert(out.end(), {"death1", "death3"});
    else out.push_back("death");
    if (withDeath2.count(cls)) out.push_back("death2");
    if (cls == "target_carnivalshooter_ALL") out.push_back("shoot");
    if (cls == "target_carnivalgirl_ALL") out.push_back("cheer");
    return out;
}

// The order of the tests decides: the two classes with 4 frames come first, then a scene's look
// range, then the look count. With 0 the caller skips the length check.
int framesOf(const ContainerKind& k) {
    if (k.className == "target_baseballguy_all" || k.className == "target_bbqchef_all") return 4;
    if (k.sceneLookTo > 0) return k.sceneLookTo;
    return k.lookFrames;  // 0: not fixed
}

// The jumps acts make into other clips' labels: (symbol, label).
std::vector<std::pair<std::string, std::string>> labelJumps() {
    // These symbols are props and not containers, so labelsOf does not cover their labels.
    return {{"target_garbagetruck_idle", "trashbag_land"}, {"target_garbagetruck_idle", "start_grind"},
            {"target_barbecue", "death"},                   {"anim_policeLights", "loop"},
            {"target_ballshooter", "shoot"},                {"target_golfball", "goRight"},
            {"target_golfball", "goLeft"}};
}

// Acts that stop, leave or rewind a clip. When one of them is the clip's last row, frames after it
// would not be reached in normal play, so contractFaults asks for a length equal to that row's
// frame.
bool lastActEnds(Act a) { return a == Act::Stop || a == Act::ToIdle || a == Act::Loop || a == Act::TruckDrive; }

// Collects every fault instead of stopping at the first, and an empty list means that the data
// holds. It takes the library as an argument so that the same check runs on the game's data and on
// a copy broken on purpose.
std::vector<std::string> contractFaults(const Library& lib) {
    std::vector<std::string> faults;
    auto fault = [&](const SymbolDef& s, const std::string& what) { faults.push_back(where(s) + ": " + what); };
    const SymbolDef* hats = lib.find("target_hats");
    const SymbolDef* faces = lib.find("target_face");
    for (const ContainerKind& k : containerKinds()) {
        if (k.className == "test_character") continue;
        const SymbolDef* s = lib.findByClass(k.className);
        if (!s) {
            // With no symbol there is no file to name, so the fault carries the class alone, and
            // the checks below have nothing to look at.
            faults.push_back(std::string(k.className) + ": no symbol linked to the class");
            continue;
        }
        for (const std::string& label : labelsOf(k.className))
            if (!s->labels.count(label)) fault(*s, "no label \"" + label + "\"");
        // The count comes first because at() throws on a missing label, and a missing "idle" was
        // already reported by the loop above.
        if (s->labels.count("idle") && s->labels.at("idle") != 1) fault(*s, "\"idle\" is not the first frame");
        if (int n = framesOf(k); n && s->frames != n)
            fault(*s, std::to_string(s->frames) + " frames, not " + std::to_string(n));
        // Kinds that change their look need the head, hat and face pictures in each state, because
        // any state may be the one on show.
        const bool carrier = k.lookFrames > 0 || k.sceneLookTo > 0 || k.lookByName;
        for (int f = 1; f <= s->frames; ++f) {
            const Placement* p = placedOn(*s, "s", f);
            // An absent "s" and an "s" whose symbol the library does not know give the same fault,
            // since the container has no state to show on that frame in either case.
            const SymbolDef* state = p ? lib.find(p->symbol) : nullptr;
            if (!state) {
                fault(*s, "frame " + std::to_string(f) + ": no s");
                continue;
            }
            if (carrier)
                for (const char* child : {"head", "hat", "face"})
                    if (!placedOn(*state, child, 1)) fault(*state, std::string("no ") + child);
            // Frame 1 is the idle, and the boxes are asked of that state alone. The head box h is
            // required. The second box h2 is optional, but where both exist they must be apart, so
            // that one point cannot lie in the two.
            if (f == 1) {
                auto h = boxOf(*state, "h");
                if (!h) fault(*state, "the idle has no head box h");
                auto h2 = boxOf(*state, "h2");
                if (h && h2 && overlap(*h, *h2)) fault(*state, "h2 overlaps h");
            }
        }
        // An empty id means that the kind has no fixed look, and "none" and "default" are not
        // looked up as labels. Other ids must be labels in their set.
        for (auto [id, set] : {std::pair{k.hat, hats}, std::pair{k.face, faces}})
            if (!id.empty() && id != "none" && id != "default" && set && !set->labels.count(id))
                faults.push_back(set->name + ": no look \"" + std::string(id) + "\"");
    }
    // Each clip is checked once, at its first row. This relies on the rows of one clip standing
    // together in the table.
    std::string_view last;
    for (const ActRow& row : actTable()) {
        if (row.clip == last) continue;
        last = row.clip;
        const SymbolDef* s = lib.find(row.clip);
        if (!s) {
            faults.push_back(std::string(row.clip) + ": no symbol");
            continue;
        }
        if (s->className != row.clip) fault(*s, "not linked to its class");
        // The list cannot be empty, as the row at hand belongs to this clip. Its last entry is
        // taken as the latest acting frame, so the rows must be in frame order.
        const auto rows = actsOf(row.clip);
        const ActRow& end = rows.back();
        // No clip may end before its last act. It may run on after it, as the jetpack idle does
        // with 250 frames and a last act on frame 2, unless that act ends the clip. The beer
        // drinker's death cut to 160 frames fails here against its act on frame 167.
        if (s->frames < end.frame)
            fault(*s, std::to_string(s->frames) + " frames, shorter than its acting frame " + std::to_string(end.frame));
        else if (lastActEnds(end.act) && s->frames != end.frame)
            fault(*s, std::to_string(s->frames) + " frames, not its last acting frame " + std::to_string(end.frame));
    }
    for (auto& [symbol, label] : labelJumps()) {
        const SymbolDef* s = lib.find(symbol);
        if (!s) faults.push_back(symbol + ": no symbol");
        else if (!s->labels.count(label)) fault(*s, "no label \"" + label + "\" that an act jumps to");
    }
    return faults;
}

// Each fault becomes a failure of its own, so one run shows all that is wrong with the data.
TEST(CharacterAssets, EveryKindCarriesItsLabelsStatesBoxesAndLooks) {
    for (const std::string& f : contractFaults(*shell::testing::gameLibrary())) ADD_FAILURE() << f;
}

// Lengths that decide when contracts end (the hit test's period is the length + 100 frames), and the
// props' frames.
struct Length {
    const char* symbol;
    int frames;
};
// A length changed here also moves times elsewhere. The beer drinker's death has 167 frames, so
// its period is 267 frames, or 5340 ms at 20 ms a frame. The surveyor's 544 frames match the stop
// at 10860 ms in the trace table, as 543 x 20 = 10860.
const Length kLengths[] = {
    {"target_surveyor_environmentkill", 544}, {"target_jetpack_jetpackhit", 423}, {"target_drinkingbeer_death", 167},
    {"target_garbagetruck_idle", 193},         {"target_buildersaw_idle", 334},    {"target_eatingcontestant_idle", 405},
    {"target_carnivalgirl_idle", 260},         {"target_carnivalshooter_idle", 233}, {"target_cowboy_idle", 208},
    {"target_generic_idle_thugspraypaint", 490}, {"target_divingjudge_idle", 200}, {"target_divingjudge_react", 50},
    {"target_bandBass_burnt", 1},              {"target_artist_idle", 250},        {"target_jetpack_idle", 250},
    {"target_host_death", 50},                 {"target_hostage_react", 50},       {"garbageTruck_mission_trashbag", 30},
    {"garbageTruck_mission_trashbagTop", 26},  {"target_barbecue_explosion", 120}, {"target_flamepillar_explode", 93},
    {"anim_policeLights", 18},                 {"target_golfball", 120},           {"target_turbine_holder", 150},
};

TEST(CharacterAssets, LengthsOfTheClipsAndProps) {
    auto lib = shell::testing::gameLibrary();
    for (const Length& l : kLengths) {
        const SymbolDef* s = lib->find(l.symbol);
        // The length is read through this pointer next, so a missing symbol ends the test instead
        // of crashing it.
        ASSERT_TRUE(s) << l.symbol;
        EXPECT_EQ(s->frames, l.frames) << l.symbol;
    }
}

// Covers the states that have no row in the act table, whose lengths contractFaults therefore does
// not check. Idles must loop freely, and the other states must come to rest on their last frame.
TEST(CharacterAssets, ActLessStatesHoldAndOtherIdlesLoop) {
    auto lib = shell::testing::gameLibrary();
    for (const ContainerKind& k : containerKinds()) {
        const SymbolDef* c = lib->findByClass(k.className);
        if (!c || k.className == "test_character") continue;
        for (const Placement& p : c->placements) {
            if (p.name != "s") continue;
            const SymbolDef* s = lib->find(p.symbol);
            // Unknown symbols are reported by the contract check, and clips with acts are measured
            // against their rows there. The judge kinds do not follow the common lengths: the
            // diving judge's idle is 200 frames in the table above, not 250.
            if (!s || !actsOf(s->name).empty() || k.judgeStart1) continue;
            // A placement that starts on frame 1 is the idle. It must have no stop, since a stop
            // would freeze the loop.
            if (p.from == 1) {
                EXPECT_EQ(s->frames, 250) << s->name;
                EXPECT_TRUE(s->stops.empty()) << s->name;
            } else if (s->frames != 1) {
                EXPECT_EQ(s->frames, 50) << s->name;
                // The stop has to be on frame 50 itself. Without it the clip would run back to its
                // start and play the reaction or death again. States of a single frame are let
                // through, as they hold without a stop.
                EXPECT_EQ(s->stops, std::vector<int>{50}) << s->name;
            }
        }
    }
}

TEST(CharacterAssets, PropsHaveTheirLabelsAndChildren) {
    auto lib = shell::testing::gameLibrary();
    const SymbolDef* truck = lib->find("target_garbagetruck_idle");
    ASSERT_TRUE(truck);
    EXPECT_EQ(truck->labels.at("trashbag_land"), 2);
    EXPECT_EQ(truck->labels.at("start_grind"), 23);
    EXPECT_EQ(lib->find("anim_policeLights")->labels.at("loop"), 2);
    const SymbolDef* golf = lib->find("target_golfball");
    EXPECT_EQ(golf->labels.at("goRight"), 2);
    EXPECT_EQ(golf->labels.at("goLeft"), 61);
    // The stops split the clip into two flights: goRight runs from 2 to 60 and goLeft from 61 to
    // 120. Without the stop on 60 a ball hit to the right would run on into the left flight.
    EXPECT_EQ(golf->stops, (std::vector<int>{1, 60, 120}));
    const SymbolDef* machine = lib->find("target_ballshooter");
    EXPECT_TRUE(machine->labels.count("shoot"));
    EXPECT_TRUE(placedOn(*machine, "ballshooter_shine", 1));
    EXPECT_TRUE(placedOn(*lib->findByClass("target_baseballguy_all"), "ballshooter", 1));
    const SymbolDef* contestantHats = lib->find("target_eatingcontestant_hats");
    // The contestants' hats are labelled with the persons' instance names, so renaming a
    // contestant needs a label here too.
    for (const char* name : {"T1", "T2", "T3"}) EXPECT_TRUE(contestantHats->labels.count(name)) << name;
    EXPECT_TRUE(placedOn(*lib->find("target_turbine_holder"), "turbine_wing_h", 1));
    EXPECT_TRUE(placedOn(*lib->find("garbageTruck_truck"), "s_truck", 1));
    // The fixed looks join the sets past their random ranges (47 hats, 37 faces).
    for (const ContainerKind& k : containerKinds()) {
        // A fixed hat at frame 48 or later cannot come up in a random pick from the first 47. A
        // label missing from the set makes at() throw, which fails the test as well.
        if (k.hat.size() && k.hat != "none") {
            EXPECT_GT(lib->find("target_hats")->labels.at(std::string(k.hat)), 47) << k.hat;
        }
        if (k.face.size() && k.face != "default") {
            EXPECT_GT(lib->find("target_face")->labels.at(std::string(k.face)), 37) << k.face;
        }
    }
}

// The check itself: a state frame without `s`, a label that an act jumps to, a clip cut shorter than
// its acting frame, each named with file and symbol.
TEST(CharacterAssets, TheCheckNamesFileSymbolAndFrameOfABrokenClip) {
    std::ifstream in(HALVANE_SOURCE_DIR "/assets/clips/characters.clips.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string broken = text.str();
    // Changes the first match only, so the search text must be specific enough to hit the intended
    // symbol. The assertion reports text that is no longer in the file; it leaves just the lambda,
    // and the test goes on.
    auto replace = [&](const std::string& from, const std::string& to) {
        auto at = broken.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        broken.replace(at, from.size(), to);
    };
    // Only the placement is renamed. The alert's symbol stays in the library, so the container's
    // frame 2 is the one place that fails.
    replace("{\"name\": \"s\", \"symbol\": \"target_artist_alert\"", "{\"name\": \"s2\", \"symbol\": \"target_artist_alert\"");
    replace("\"labels\": {\"loop\": 2}", "\"labels\": {\"lop\": 2}");
    replace("{\"name\": \"target_drinkingbeer_death\", \"frames\": 167", "{\"name\": \"target_drinkingbeer_death\", \"frames\": 160");
    std::vector<rt::ClipSource> files;
    // The holder's contract frames place the dealers' art.
    for (const char* f : {"scenes.clips.json", "mission.clips.json", "dealer0.clips.json", "dealer1.clips.json",
                          "dealer2.clips.json", "wanted.clips.json"}) {
        std::ifstream other(std::string(HALVANE_SOURCE_DIR "/assets/clips/") + f);
        std::stringstream t;
        t << other.rdbuf();
        files.push_back({f, t.str()});
    }
    // The name given here is what the faults print as the file, so it must match the expected
    // texts below.
    files.push_back({"characters.clips.json", broken});
    auto loaded = Library::loadTexts(files);
    // The three changes must still load, because the contract check and not the loader is meant to
    // find them.
    for (auto& e : loaded.errors) ADD_FAILURE() << e;
    ASSERT_TRUE(loaded.library);
    const auto faults = contractFaults(*loaded.library);
    auto has = [&](const std::string& text) {
        // Whole strings are compared, so file, symbol, frame and wording must all be right.
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f == text; });
    };
    EXPECT_TRUE(has("characters.clips.json: target_artist_all: frame 2: no s"));
    EXPECT_TRUE(has("characters.clips.json: anim_policeLights: no label \"loop\" that an act jumps to"));
    EXPECT_TRUE(has("characters.clips.json: target_drinkingbeer_death: 160 frames, shorter than its acting frame 167"));
    // Exactly three faults shows that each change is reported once and that the rest of the data
    // brings none of its own.
    EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace scenes::testing
