// The three wanted scene tables, row by row: a square, a street corner and a park, each with its
// backdrop, ambience, scenery pieces and the places people can stand. Built once per launch.
#include "events/wanted/wanted_tables.h"

#include <iterator>
#include <span>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"

namespace events::wanted {

namespace {

// One place of a table: where, how it faces and moves; the look and target mark come from the draw.
struct Place {
    // Where the person stands when the scene opens; build copies it unchanged.
    int32_t x, y;
    // On the same scale as the layers of the pieces, since setupWantedTargets sorts both in one
    // list. It is a double so that a row can go between two whole layers, as 101.1 does in the
    // corner.
    double layer;
    // Becomes the text "left" or "right" in the placement.
    bool facesLeft;
    const char* idle;
    const char* death;
    int32_t reactX, reactY;
    // Where a walk ends. Rows for people who keep their spot repeat x and y here, like the phone
    // user at 242, -13 in the square.
    int32_t moveX, moveY;
    // The idle once the walk is over; it may differ from the first, as where the square's
    // "leanWall" ends in "idle1".
    const char* idleAfterWalk;
    bool mustMove;
};

// One piece of scenery. The position is in doubles because the park's trees sit at y -39.5.
struct Piece {
    double x, y;
    double layer;
    // Several pieces may share one objectID, and the name then tells them apart: "olga_bench"
    // serves olga_bench1 to olga_bench6.
    const char* objectID;
    const char* name;
};

// Layers are chosen against kOlgaSquarePieces: the sitters at 101 come just after the benches at
// 100, and the front building at 110 comes after everyone. The three walkers from -600, 168 share
// one path and differ only in layer, 32 to 34, which fixes their order when several are kept. Of
// these 19 places a draw keeps at least 9.
const Place kOlgaSquarePlaces[] = {
    {-4, -172, 21, false, "leanWall", "fallKneesDeath", 686, -310, -760, 16, "idle1", false},
    {-387, 105, 31, false, "onPhone", "default", -800, 218, 800, -242, "idle1", false},
    {-335, -185, 2, false, "spraying", "slipDeath", -800, -185, -320, -173, "spraying", false},
    {242, -13, 51, true, "onPhone", "slipDeath", 728, 314, 242, -13, "onPhone", false},
    {420, 235, 101, true, "sitting", "sittingDeath", 631, 362, 420, 227, "sitting", false},
    {325, 169, 101, true, "sitting", "sittingDeath", 615, 419, 325, 167, "sitting", false},
    {20, -172, 21, false, "standingnewspaper", "fallForwardDeath", 686, -342, 247, -217, "standingnewspaper", false},
    {-220, 170, 61, false, "juggling", "jugglingDeath", -690, 274, -324, 206, "juggling", false},
    {-420, -220, 1, true, "dance1", "default", -800, -185, -441, -201, "dance1", false},
    {-207, 262, 91, false, "talking", "default", -700, 395, -206, 262, "talking", false},
    {-180, 258, 90, true, "smoking", "default", -700, 395, -180, 258, "smoking", false},
    {69, 217, 81, false, "smartphone", "fallForwardDeath", 324, 402, 153, 140, "smartphone", false},
    {96, 220, 82, true, "smoking", "default", 420, 400, 202, 250, "smoking", false},
    {-466, -90, 3, false, "smoking", "default", -602, -90, -466, -90, "smoking", false},
    {-600, 168, 32, false, "idle1", "default", -700, 220, 700, -200, "idle1", true},
    {-600, 168, 33, false, "idle1", "default", -700, 220, 700, -200, "idle1", true},
    {-600, 168, 34, false, "idle1", "default", -700, 220, 700, -200, "idle1", true},
    {610, -308, 22, true, "idle1", "default", -601, 1, -601, 0, "idle1", true},
    {610, -308, 23, true, "idle1", "default", -601, 1, -601, 0, "idle1", true},
};

// Rows need not be in layer order, since the draw sorts them; the last two trees have layer 50 yet
// follow the building at 110. Among equal layers the row order does count, because that sort is
// stable.
const Piece kOlgaSquarePieces[] = {
    {-568, -320, 10, "olga_leftBuilding", "olga_leftBuilding"},
    {-234, -320, 20, "olga_burgerJoint", "olga_burgerJoint"},
    {-375, -173, 30, "olga_tallLampPost1", "olga_tallLampPost1"},
    {79, -286, 30, "olga_tallLampPost2", "olga_tallLampPost2"},
    {-522, 31, 40, "olga_tree1", "olga_tree1"},
    {-355, -18, 40, "olga_tree2", "olga_tree2"},
    {-199, -66, 40, "olga_tree3", "olga_tree3"},
    {-48, -101, 40, "olga_tree4", "olga_tree4"},
    {507, -333, 40, "olga_rightBuilding", "olga_rightBuilding"},
    {203, -57, 50, "olga_phonebooth", "olga_phonebooth"},
    {-515, 193, 60, "olga_pole", "olga_pole"},
    {100, -29, 60, "olga_lantern", "olga_lantern"},
    {149, 40, 60, "olga_trashcan", "olga_trashcan"},
    {167, 55, 70, "olga_bench", "olga_bench1"},
    {206, 83, 70, "olga_bench", "olga_bench2"},
    {246, 111, 70, "olga_bench", "olga_bench3"},
    {-452, 244, 80, "olga_pole", "olga_pole2"},
    {-98, 89, 80, "olga_statue", "olga_statue"},
    {-386, 296, 90, "olga_pole", "olga_pole3"},
    {256, 61, 90, "olga_lantern", "olga_lantern2"},
    {301, 149, 100, "olga_bench", "olga_bench4"},
    {342, 177, 100, "olga_bench", "olga_bench5"},
    {386, 207, 100, "olga_bench", "olga_bench6"},
    {413, 162, 100, "olga_lantern", "olga_lantern3"},
    {-568, 169, 110, "olga_frontBuilding", "olga_frontBuilding"},
    {373, -23, 50, "olga_tree2", "olga_tree22"},
    {489, 62, 50, "olga_tree1", "olga_tree12"},
};

// Seated pairs fit between the furniture layers of kInstaCornerPieces: the sitters at 91 and 92
// come after the chair backs at 90 and before the table at 95. Moving a person or a chair to
// another layer means checking both tables. With 11 places, a draw keeps at least 5.
const Place kInstaCornerPlaces[] = {
    {-486, -185, 1, false, "leanWall", "fallKneesDeath", 63, -392, -460, -136, "smoking", false},
    {-226, -16, 114, true, "standingnewspaper", "default", -605, 160, 170, 127, "standingnewspaper", false},
    {-80, 19, 111, false, "smartphone", "default", 615, 250, -142, -57, "smartphone", false},
    {-28, -64, 101, false, "sitting", "sittingDeath", -600, 250, -28, -64, "sitting", false},
    {4, -62, 102, true, "sitting", "sittingDeath", 623, 194, 4, -62, "sitting", false},
    {125, -44, 91, false, "sitting", "sittingDeath", 600, -260, 125, -44, "sitting", false},
    {160, -42, 92, true, "sitting", "sittingDeath", 600, -260, 160, -42, "sitting", false},
    {170, -148, 21, true, "onPhone", "default", 550, -372, -49, -106, "onPhone", false},
    {105, 24, 113, false, "idle1", "default", 620, 210, 432, 128, "idle3", true},
    {335, 60, 101.1, true, "leanWall", "fallForwardDeath", 620, 156, 219, 20, "leanWall", false},
    {338, 205, 115, true, "onPhone", "default", 636, 290, 0, 73, "onPhone", false},
};

// The highest place in this scene has layer 115, so the pieces from 120 up, such as the second
// lamp post and the wires, come after every person.
const Piece kInstaCornerPieces[] = {
    {-516, -356, 10, "instag_tree2", "instag_tree21"},
    {-180, -475, 10, "instag_tree2", "instag_ tree22"},
    {129, -271, 80, "instag_parasol", "instag_parasol1"},
    {-30, -321, 20, "instag_tree2", "instag_tree23"},
    {-325, -123, 30, "instag_car2", "instag_car2"},
    {-347, -282, 40, "instag_lampPost1", "instag_lampPost1"},
    {-277, -293, 50, "instag_tree1", "instag_tree1"},
    {150, -145, 60, "instag_chair_back", "instag_chair_back1"},
    {184, -134, 70, "instag_table_shade", "instag_table_shade1"},
    {-48, -209, 80, "instag_parasol", "instag_parasol2"},
    {-62, -83, 100, "instag_chair_back", "instag_chair_back2"},
    {-21, -80, 100, "instag_chair_back_left", "instag_chair_back_left1"},
    {-48, -63, 105, "instag_table_shade", "instag_table_shade2"},
    {92, -63, 90, "instag_chair_back", "instag_chair_back3"},
    {137, -61, 90, "instag_chair_back_left", "instag_chair_back_left2"},
    {107, -42, 95, "instag_table", "instag_table1"},
    {148, -35, 100, "instag_chair_front", "instag_chair_front1"},
    {296, -86, 120, "instag_lampPost2", "instag_lampPost2"},
    {200, 223, 121, "instag_car3", "instag_car3"},
    {-568, -319, 121, "instag_wires", "instag_wires"},
    {-204, -310, 31, "instag_pole", "instag_pole"},
    {178, -319, 100, "instag_building", "instag_building"},
    {-568, -27, 130, "instag_stuffInFront", "instag_stuffInFront"},
};

// The order of these rows matters: kParkSmallPlace picks the seventh, the leaning one at -338,
// -102, by its position. A row added or removed above it would hand the smaller scale to someone
// else.
const Place kPondParkPlaces[] = {
    {126, 149, 90, false, "onPhone", "default", 650, 284, 376, 205, "onPhone", false},
    {256, 99, 88, true, "sitting", "sittingDeath", 650, 196, 256, 99, "sitting", false},
    {-209, -125, 50, true, "waiting", "slipDeath", 650, 284, -209, -125, "idle1", false},
    {-148, -150, 48, false, "coffeetalking", "default", 650, -258, -148, -150, "idle1", false},
    {-114, -148, 49, true, "talking", "default", 650, -260, -114, -148, "idle1", false},
    {-113, -224, 40, false, "sitting", "sittingDeath", 314, -365, -113, -224, "sitting", false},
    {-338, -102, 51, true, "leanWall", "fallForwardDeath", -620, -124, -338, -102, "idle1", false},
    {-292, 2, 53, false, "idle1", "default", 650, 242, -292, 2, "idle1", true},
    {640, 247, 52, true, "idle1", "default", 650, 242, -195, -19, "waiting", true},
    {-106, 160, 91, true, "taichi", "default", 223, 365, -106, 160, "taichi", false},
    {-60, 163, 92, true, "taichi", "default", 250, 365, -60, 163, "taichi", false},
    {284, 106, 89, true, "sitting", "sittingDeath", 650, 226, 284, 106, "sitting", false},
    {610, -250, 41, true, "idle1", "default", 610, -250, 35, -192, "standingnewspaper", true},
};

// Three pieces split the people into two groups: places at layers 40 to 53 come before the bushes
// at 60, and those at 88 to 92 come between the trees at 80 and the front at 100.
const Piece kPondParkPieces[] = {
    {-568, -320, 100, "pondPark_front", "pondPark_front"},
    {-568, -39.5, 80, "pondPark_trees", "pondPark_trees"},
    {-431, -154, 60, "pondPark_bushes", "pondPark_bushes"},
};

// Ties one scene's settings to its two row arrays.
struct Table {
    const char* mapName;
    // Also the library symbol that makeBackdrops looks up and instantiates.
    const char* bgName;
    const char* ambience;
    // Given to every place of the scene, except the one park place that build singles out. Pieces
    // get no scale.
    double scale;
    // The spans view the static arrays above and take their length from them, so adding a row
    // needs no count changed.
    std::span<const Place> places;
    std::span<const Piece> pieces;
};

// The order is the index in the built list: 0 the square, 1 the corner, 2 the park. kParkTable
// relies on it, and so does any number used to pick a scene from that list.
const Table kTables[] = {
    {"map_olgaSquare", "Olga_Square_0", "Ambience_MainStreetsSound", 0.12, kOlgaSquarePlaces, kOlgaSquarePieces},
    {"map_instacorner", "Instag_0", "Amb_Alleyway", 0.2, kInstaCornerPlaces, kInstaCornerPieces},
    {"map_pondPark", "Pond_Park_0", "Amb_Alleyway", 0.16, kPondParkPlaces, kPondParkPieces},
};

// The park's leaning reader (its place 7) stands further back than the rest of the park.
constexpr size_t kParkTable = 2, kParkSmallPlace = 7;
// Stands in for the park's own 0.16 at that one place.
constexpr double kParkSmallScale = 0.15;

// Turns one table into objects the draw can write to. The face, hat, gender and target mark are
// not set here, and neither is the backdrop, which makeBackdrops adds.
std::shared_ptr<shell::WantedScene> build(const Table& t, size_t tableIndex) {
    auto scene = std::make_shared<shell::WantedScene>();
    scene->map_name = t.mapName;
    scene->bgName = t.bgName;
    scene->ambience = t.ambience;
    for (size_t i = 0; i < t.places.size(); ++i) {
        const Place& p = t.places[i];
        auto place = std::make_shared<shell::WantedPlacement>();
        place->x = p.x;
        place->y = p.y;
        // kParkSmallPlace counts from 1 and i from 0, so only i = 6 of table 2 gets 0.15; i = 5
        // and i = 7 get the park's 0.16.
        place->scale = (tableIndex == kParkTable && i + 1 == kParkSmallPlace) ? kParkSmallScale : t.scale;
        place->layer = p.layer;
        place->direction = p.facesLeft ? "left" : "right";
        place->idleID = p.idle;
        place->deathID = p.death;
        place->reactX = p.reactX;
        place->reactY = p.reactY;
        place->moveX = p.moveX;
        place->moveY = p.moveY;
        place->endMoveIdleID = p.idleAfterWalk;
        place->mustMove = p.mustMove;
        // Keeps the row order, so a place's position in posArray matches its row in the table.
        scene->posArray.push_back(std::move(place));
    }
    for (const Piece& p : t.pieces) {
        auto piece = std::make_shared<shell::WantedSceneObject>();
        piece->x = p.x;
        piece->y = p.y;
        piece->layer = p.layer;
        piece->objectID = p.objectID;
        piece->name = p.name;
        scene->objectArray.push_back(std::move(piece));
    }
    return scene;
}

}  // namespace

// Each call makes fresh scenes and caches nothing. Whoever holds the result shares its places,
// including the marks and looks that draws write to them. Only data is built here, so no runtime
// has to exist yet.
WantedScenes buildWantedScenes() {
    auto scenes = std::make_shared<std::vector<std::shared_ptr<shell::WantedScene>>>();
    for (size_t i = 0; i < std::size(kTables); ++i) scenes->push_back(build(kTables[i], i));
    return scenes;
}

// Kept apart from the building because it needs the current runtime and its library. It can be
// called again on the same scenes, and a null list is ignored.
void makeBackdrops(const WantedScenes& scenes) {
    if (!scenes) return;
    rt::Runtime& runtime = rt::Runtime::current();
    for (const auto& scene : *scenes) {
        // A scene that already has its backdrop keeps it, so repeated calls do not make a second
        // one.
        if (scene->bgBD) continue;
        // A missing symbol costs only that scene its backdrop: the loop goes on to the others.
        // bgBD stays empty, so the next call looks again and logs again if the symbol is still
        // absent.
        if (!runtime.library().find(scene->bgName)) {
            rt::DiagLog::write("wanted tables: no backdrop " + scene->bgName + " for " + scene->map_name);
            continue;
        }
        scene->bgBD = runtime.instantiate(scene->bgName);
    }
}

}  // namespace events::wanted
