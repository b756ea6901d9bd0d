// Random looks against the start-up look tables: the tables' golden sums, every face with every
// hat, the walk's edge cases, the draws' edges and an empty table.
#include "shell/sound/looks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "runtime/core/random.h"
#include "shell/root_state/root_state.h"
#include "shell/sound/look_tables.h"

namespace shell {
namespace {

// The draws that make face f and hat h: the middle of f's band, and the exact point of h.
std::pair<double, double> drawsFor(int face, int hat) {
    // Face 15 gives 13.5 / 36 = 0.375, half a band away from either neighbour, so rounding error
    // cannot shift it. Hat 40 gives 38 / 45, and hats are rounded to the nearest, so this too is
    // the middle of its range.
    return {(face - 2 + 0.5) / 36.0, (hat - 2) / 45.0};
}

class LooksTest : public ::testing::Test {
protected:
    LooksTest() { setLookTables(root); }
    // The forced draws are used in order, so the face must come first.
    LookRecord look(double faceDraw, double hatDraw) {
        random.force({faceDraw, hatDraw});
        return getRandomLooks(root, random);
    }
    LookRecord lookOf(int face, int hat) {
        auto [f, h] = drawsFor(face, hat);
        return look(f, h);
    }
    RootState root;
    rt::Random random;
};

TEST_F(LooksTest, TheTablesHoldTheExcludedPairsInOrder) {
    ASSERT_TRUE(root.faceArrayExc && root.hatArrayExc && root.looksArrayExc && root.femaleAttributesArray);
    ASSERT_EQ(root.faceArrayExc->size(), 296u);
    ASSERT_EQ(root.hatArrayExc->size(), 296u);
    ASSERT_EQ(root.looksArrayExc->size(), 296u);
    double faces = 0, hats = 0, products = 0;
    std::pair<double, double> previous{0, 0};
    for (size_t i = 0; i < 296; ++i) {
        const rt::Value& pair = (*root.looksArrayExc)[i];
        EXPECT_EQ(pair["face"], (*root.faceArrayExc)[i]);
        EXPECT_EQ(pair["hat"], (*root.hatArrayExc)[i]);
        std::pair<double, double> here{pair["face"].toNumber(), pair["hat"].toNumber()};
        // Strictly rising order also rules out duplicates. The walk depends on it: with the hats
        // of a face rising, one pass can carry hat 39 through 40 to 45 and leave it at 46.
        EXPECT_LT(previous, here) << "pairs by face, then by rising hat, at " << i;
        previous = here;
        faces += here.first;
        hats += here.second;
        products += here.first * here.second;
    }
    EXPECT_EQ(faces, 4990);
    EXPECT_EQ(hats, 8095);
    // Two hats swapped between faces leave both plain sums unchanged; the sum of products catches
    // that.
    EXPECT_EQ(products, 133794);
    EXPECT_EQ(*root.femaleAttributesArray, (rt::List{15, 34, 35, 36, 5, 17, 39, 40, 42, 43, 44}));
}

TEST_F(LooksTest, EveryFaceWithEveryHatLeavesTheExcludedPairs) {
    std::set<std::pair<int, int>> excluded;
    for (const LookExclusion& p : excludedLookPairs()) excluded.insert({p.face, p.hat});
    int female = 0, male = 0, hatSum = 0;
    for (int face = 2; face <= 37; ++face) {
        for (int hat = 2; hat <= 47; ++hat) {
            LookRecord l = lookOf(face, hat);
            ASSERT_EQ(l.face, face);
            EXPECT_GE(l.hat, hat);
            EXPECT_FALSE(excluded.contains({l.face, l.hat})) << face << "/" << hat << " -> " << l.hat;
            (l.gender == "female" ? female : male)++;
            hatSum += l.hat;
        }
    }
    // The two counts add up to 1656, which is 36 faces times 46 hats.
    EXPECT_EQ(female, 648);
    EXPECT_EQ(male, 1008);
    EXPECT_EQ(hatSum, 41296);
}

TEST_F(LooksTest, TheWalkPushesHatsPastRunsAndSeesEveryHatOnTheWay) {
    struct Case {
        int face, hat, finalHat;
        const char* gender;
    };
    // 25/39 and 25/45 both end at hat 46 but differ in gender: from 39 the walk stands on 40,
    // which is in `femaleAttributesArray`, while from 45 it meets no listed number. Likewise 18/3
    // passes 5 on its way to 8.
    const Case cases[] = {
        {2, 47, 47, "male"},    // no pair for face 2
        {3, 5, 6, "male"},      // pushed at the first pair, before the first female test
        {3, 39, 46, "female"},  // passes 40 on its way past 39-45
        {25, 45, 46, "male"},   {25, 39, 46, "female"}, {34, 3, 5, "female"}, {18, 3, 8, "female"},
    };
    for (const Case& c : cases) {
        LookRecord l = lookOf(c.face, c.hat);
        EXPECT_EQ(l.face, c.face);
        EXPECT_EQ(l.hat, c.finalHat) << c.face << "/" << c.hat;
        EXPECT_EQ(l.gender, c.gender) << c.face << "/" << c.hat;
    }
    // Face 15 is itself in the list, so the hat has no say.
    for (int hat = 2; hat <= 47; ++hat) EXPECT_EQ(lookOf(15, hat).gender, "female") << hat;
}

TEST_F(LooksTest, TheDrawsReachBothEndsOfTheirRanges) {
    const double belowOne = std::nextafter(1.0, 0.0);
    EXPECT_EQ(look(0, 0).face, 2);
    EXPECT_EQ(look(belowOne, 0).face, 37);
    // 45 times 1/90 is exactly the half that rounds up to the next hat, so a draw just below it
    // still gives 2. Face 2 has no excluded pair, so the drawn hat comes back unchanged.
    EXPECT_EQ(look(0, std::nextafter(1.0 / 90, 0.0)).hat, 2);
    EXPECT_EQ(look(0, 1.0 / 90).hat, 3);
    EXPECT_EQ(look(0, belowOne).hat, 47);
    EXPECT_EQ(random.forcedLeft(), 0u) << "one draw for the face, one for the hat";
}

TEST_F(LooksTest, AnEmptyTableGivesTheDrawnLookAsAMan) {
    // Both the pushing and the female test happen while walking the pairs. Without pairs, 3/5
    // keeps its hat instead of moving to 6, and even face 15 stays "male".
    root.looksArrayExc = rt::List{};
    for (auto [face, hat] : {std::pair{15, 40}, std::pair{3, 5}, std::pair{34, 39}}) {
        LookRecord l = lookOf(face, hat);
        EXPECT_EQ(l.face, face);
        EXPECT_EQ(l.hat, hat);
        EXPECT_EQ(l.gender, "male");
    }
}

TEST(LookTables, CreatingTheRecordsAppendsOnePerIndex) {
    RootState root;
    root.faceArrayExc = rt::List{3, 5};
    root.hatArrayExc = rt::List{7, 8};
    createLooksArrayExc(root);
    createLooksArrayExc(root);  // a second call appends the pairs again
    ASSERT_TRUE(root.looksArrayExc);
    ASSERT_EQ(root.looksArrayExc->size(), 4u);
    // Index 1 joins the second face with the second hat. Index 3 is the same pair from the second
    // call, which starts at index 2.
    EXPECT_EQ((*root.looksArrayExc)[1], (rt::Value(rt::Record{{"face", 5}, {"hat", 8}})));
    EXPECT_EQ((*root.looksArrayExc)[3], (*root.looksArrayExc)[1]);
}

}  // namespace
}  // namespace shell
