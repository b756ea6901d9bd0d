// The three wanted scene tables against the sums of their written rows, column by column, and the
// values the rows share.
#include <gtest/gtest.h>

#include <set>

#include "events/wanted/wanted_tables.h"
#include "tests/events/wanted/wanted_fixture.h"

namespace events::testing {
namespace {

TEST(WantedTables, EveryColumnSumsToTheWrittenRows) {
    struct Case {
        const char* map, *bg, *ambience;
        size_t places, pieces;
        // Sums over all rows of a scene: x to moveY over its places, pieceX to pieceLayer over its
        // pieces. A changed number shows up in its column, though not in which row.
        double x, y, layer, reactX, reactY, moveX, moveY, pieceX, pieceY, pieceLayer;
    };
    const Case cases[] = {
        {"map_olgaSquare", "Olga_Square_0", "Ambience_MainStreetsSound", 19, 27, -1627, 672, 881, -4304, 2729, 590, -10,
         -103, 403, 1680},
        {"map_instacorner", "Instag_0", "Amb_Alleyway", 11, 23, 417, -253, 962.1, 3722, 226, 431, -163, -1573, -3874, 1753},
        {"map_pondPark", "Pond_Park_0", "Amb_Alleyway", 13, 3, 536, -73, 834, 5977, 947, -624, -225, -1567, -513.5, 240},
    };
    const auto scenes = wanted::buildWantedScenes();
    // The size checks stop the test at once, because the loops and sums below mean nothing on a
    // table of another length.
    ASSERT_EQ(scenes->size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const shell::WantedScene& s = *(*scenes)[i];
        SCOPED_TRACE(c.map);
        EXPECT_EQ(s.map_name, c.map);
        EXPECT_EQ(s.bgName, c.bg);
        EXPECT_EQ(s.ambience, c.ambience);
        EXPECT_TRUE(s.loadBGfromLib);
        ASSERT_EQ(s.posArray.size(), c.places);
        ASSERT_EQ(s.objectArray.size(), c.pieces);
        double x = 0, y = 0, layer = 0, rx = 0, ry = 0, mx = 0, my = 0, px = 0, py = 0, pl = 0;
        for (const auto& p : s.posArray) {
            x += p->x, y += p->y, layer += p->layer, rx += p->reactX, ry += p->reactY, mx += p->moveX, my += p->moveY;
            EXPECT_EQ(p->type, "target");
            EXPECT_EQ(p->walkID, "walkDefault");
            EXPECT_EQ(p->reactID, "reactDefault");
            // What the draw fills in must be unset in a fresh table: the looks and the target
            // mark.
            EXPECT_FALSE(p->hatID || p->faceID || p->gender || p->isTarget);
        }
        for (const auto& o : s.objectArray) {
            px += o->x, py += o->y, pl += o->layer;
            EXPECT_EQ(o->type, "object");
        }
        // Exact comparison works here because whole and half numbers of this size add up without
        // rounding. The place layers include tenths such as 101.1, which binary can't hold
        // exactly, so that sum alone gets a tolerance.
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_NEAR(layer, c.layer, 1e-9);
        EXPECT_EQ(rx, c.reactX);
        EXPECT_EQ(ry, c.reactY);
        // A place that stays walks to its own spot.
        EXPECT_EQ(mx, c.moveX);
        EXPECT_EQ(my, c.moveY);
        EXPECT_EQ(px, c.pieceX);
        EXPECT_EQ(py, c.pieceY);
        EXPECT_EQ(pl, c.pieceLayer);
    }
}

TEST(WantedTables, ScalesRealsAndNamesStayAsWritten) {
    const auto scenes = wanted::buildWantedScenes();
    const auto& square = *(*scenes)[0];
    const auto& corner = *(*scenes)[1];
    const auto& park = *(*scenes)[2];
    // The scales are stored and never computed with, so the same literal gives the same double and
    // exact equality holds.
    for (const auto& p : square.posArray) EXPECT_EQ(p->scale, 0.12);
    for (const auto& p : corner.posArray) EXPECT_EQ(p->scale, 0.2);
    // The seventh place of the park is the one row with a scale of its own.
    for (size_t i = 0; i < park.posArray.size(); ++i) EXPECT_EQ(park.posArray[i]->scale, i == 6 ? 0.15 : 0.16) << i;
    EXPECT_EQ(corner.posArray[9]->layer, 101.1);
    EXPECT_EQ(park.objectArray[1]->y, -39.5);
    // The space after the underscore is part of the name and must survive any tidying of the
    // tables.
    EXPECT_EQ(corner.objectArray[1]->name, "instag_ tree22");
    EXPECT_EQ(square.posArray[3]->direction, "left");
    EXPECT_FALSE(square.posArray[3]->walks());
    EXPECT_TRUE(square.posArray[14]->mustMove);
    EXPECT_FALSE(park.posArray[7]->walks());  // walks to its own spot, because it must
    EXPECT_TRUE(park.posArray[7]->mustMove);
    std::set<std::string> ids;
    for (const auto& s : *scenes)
        for (const auto& o : s->objectArray) ids.insert(o->objectID);
    // The scenes have 27 + 23 + 3 = 53 pieces, which share 35 different object IDs. A mistyped ID
    // would usually add one to the set.
    EXPECT_EQ(ids.size(), 35u);
}

TEST_F(WantedTest, TheDefaultsStepBuildsTheTablesOnceInScenesOrder) {
    startGame();
    ASSERT_TRUE(root().wantedScenesArray);
    ASSERT_EQ(root().wantedScenesArray->size(), 3u);
    // Each named scene and its slot in the array must be the same object, not an equal copy, so
    // that a mark set through one is seen through the other.
    EXPECT_EQ(root().wantedScene1, (*root().wantedScenesArray)[0]);
    EXPECT_EQ(root().wantedScene2, (*root().wantedScenesArray)[1]);
    EXPECT_EQ(root().wantedScene3, (*root().wantedScenesArray)[2]);
    EXPECT_EQ(scene(2).map_name, "map_pondPark");
}

}  // namespace
}  // namespace events::testing

namespace events::testing {
namespace {

// Every label a table names is art the clips have: idles and deaths of the generic person, pieces
// of generic_objects_holder, the backdrops; a fault names the table and its row.
TEST(WantedTables, EveryLabelTheTablesNameIsInTheClips) {
    const auto& lib = *shell::testing::gameLibrary();
    // Collects the frame labels of a library symbol. An unknown symbol gives an empty set and no
    // error of its own.
    auto labels = [&lib](const char* symbol) {
        std::set<std::string> out;
        if (const rt::SymbolDef* def = lib.find(symbol))
            for (const auto& [label, frame] : def->labels) out.insert(label);
        return out;
    };
    const auto idles = labels("genericTarget_holder_idle");
    const auto deaths = labels("genericTarget_holder_idledeaths");
    const auto pieces = labels("generic_objects_holder");
    // An empty set means that a symbol is missing or has no labels. Stopping here names that
    // cause, instead of reporting every row of the tables as wrong.
    ASSERT_FALSE(idles.empty() || deaths.empty() || pieces.empty());
    const auto scenes = wanted::buildWantedScenes();
    for (const auto& s : *scenes) {
        EXPECT_TRUE(lib.find(s->bgName)) << s->map_name << ": no backdrop " << s->bgName;
        for (size_t i = 0; i < s->posArray.size(); ++i) {
            const auto& p = *s->posArray[i];
            // Rows are counted from 1 in the messages, so place 1 is index 0 of the table.
            const std::string row = s->map_name + " place " + std::to_string(i + 1);
            EXPECT_TRUE(idles.count(p.idleID)) << row << ": idle " << p.idleID;
            // Checked for places that stay put as well, so each row needs a valid idle here even
            // if it never walks.
            EXPECT_TRUE(idles.count(p.endMoveIdleID)) << row << ": idle after the walk " << p.endMoveIdleID;
            // The word "default" is accepted without a label of that name; any other death must be
            // in the clip.
            EXPECT_TRUE(p.deathID == "default" || deaths.count(p.deathID)) << row << ": death " << p.deathID;
        }
        for (size_t i = 0; i < s->objectArray.size(); ++i)
            EXPECT_TRUE(pieces.count(s->objectArray[i]->objectID))
                << s->map_name << " piece " << i + 1 << ": " << s->objectArray[i]->objectID;
    }
}

}  // namespace
}  // namespace events::testing
