// The wanted draw's steps: how many places a draw keeps, the one target mark, the drawing order,
// the looks, the crimes and the randomizers, forced and over many seeded draws.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <variant>

#include "events/wanted/wanted_draw.h"
#include "tests/events/wanted/wanted_fixture.h"

namespace events::testing {
namespace {

using wanted::keptPlaces;

// Within five standard deviations of a share p of n draws.
void expectShare(size_t hits, size_t n, double p, const std::string& what) {
    // The count of hits is binomial, so its deviation is sqrt(n·p·(1−p)). For p = 1/20 over 60,000
    // draws the mean is 3000 and the deviation about 53, so anything within about 268 passes. The
    // added 1 leaves room where the deviation is tiny.
    const double sd = std::sqrt(n * p * (1 - p));
    EXPECT_NEAR(static_cast<double>(hits), n * p, 5 * sd + 1) << what;
}

class WantedDrawTest : public WantedTest {
protected:
    // Runs one whole draw in sequence. MNR goes in first because the setup step picks its scene
    // table by it; the same generator is handed through all four steps, so changing their order or
    // the number of values one of them takes changes what the later ones draw.
    void draw(double mnr, rt::Random& random) {
        root().MNR = mnr;
        wanted::setupWantedTargets(root(), random);
        wanted::generateLooksWantedMissions(root(), random);
        wanted::generateWantedDescription(root(), random);
        wanted::randomizeRewards(root(), random);
    }
    // Counts marks over the scene's full table, not over the kept places, so a mark left by an
    // earlier draw on a place that is no longer kept still counts.
    size_t marked(size_t table) {
        size_t n = 0;
        for (const auto& p : scene(table).posArray) n += p->isTarget;
        return n;
    }
    // A fixed seed repeats the same sequence on each run, and each test gets a fresh fixture, so
    // no test depends on how much another one drew.
    rt::Random random{7};
};

TEST_F(WantedDrawTest, ForcedDrawsKeepTheFewestOrTheMostPlaces) {
    struct Case {
        size_t table;
        double r;
        size_t kept;
    };
    startGame();
    // The tables hold 19, 11 and 13 places. The expected counts fit the larger of half the places
    // and r times the places, both rounded down: for 19 places, r = 0 gives 9, and 0.99 gives
    // 18.81, so 18.
    for (const Case& c : {Case{0, 0, 9}, Case{1, 0, 5}, Case{2, 0, 6}, Case{0, 0.99, 18}, Case{1, 0.99, 10}, Case{2, 0.99, 12}}) {
        root().MNR = static_cast<double>(c.table);
        random.force(c.r);
        wanted::setupWantedTargets(root(), random);
        ASSERT_TRUE(root().posArray);
        EXPECT_EQ(root().posArray->size(), c.kept) << c.table << " at " << c.r;
    }
    // The smallest scenes: one place still keeps that place, although half of it rounds down to 0,
    // and two places keep one even at a draw near the top.
    EXPECT_EQ(keptPlaces(1, 0), 1);
    EXPECT_EQ(keptPlaces(2, 0.99), 1);
}

TEST_F(WantedDrawTest, TheFirstKeptPlaceIsTheOnlyTargetAlsoAfterASecondDraw) {
    startGame();
    // The second round draws from the same table objects as the first. If setup did not clear the
    // old mark, a new first place would leave two marked.
    for (int round = 0; round < 2; ++round) {
        draw(0, random);
        EXPECT_TRUE(root().posArray->front()->isTarget);
        EXPECT_EQ(marked(0), 1u) << "round " << round;
    }
    // Pieces and places by rising layer; at equal layers the pieces come first.
    const auto& all = *root().allObjectsSceneArray;
    // The first scene has 27 pieces, and all of them are drawn; only the number of places varies.
    EXPECT_EQ(all.size(), 27 + root().posArray->size());
    double last = -1;
    bool placeSeenAtLayer = false;
    // One pass checks both ordering rules: the layer may not fall, and within one layer no piece
    // may follow a place. Piece 5, place 5, piece 6 passes; piece 5, place 5, piece 5 fails at the
    // last element.
    for (const auto& e : all) {
        const bool place = std::holds_alternative<std::shared_ptr<shell::WantedPlacement>>(e);
        const double layer = place ? std::get<1>(e)->layer : std::get<0>(e)->layer;
        ASSERT_GE(layer, last);
        // A higher layer starts a new group, in which pieces may come first again.
        if (layer != last) placeSeenAtLayer = false;
        EXPECT_FALSE(!place && placeSeenAtLayer) << "a piece after a place at layer " << layer;
        placeSeenAtLayer = placeSeenAtLayer || place;
        last = layer;
    }
    // The tables leave hat, face and gender unset, so finding them set on each kept place shows
    // that the looks step reached the whole list, not only the target.
    for (const auto& p : *root().posArray) EXPECT_TRUE(p->hatID && p->faceID && p->gender);
    EXPECT_NE(*root().crime1, *root().crime2);
}

TEST_F(WantedDrawTest, NoSceneToDrawFromDrawsNothing) {
    startGame();
    // The tables are indexed 0 to 2, so 3 is the first index past the end. Setup must then leave
    // the place list as it was and write one diagnostic line.
    root().MNR = 3;
    const auto before = root().posArray;
    wanted::setupWantedTargets(root(), random);
    EXPECT_EQ(root().posArray, before);
    EXPECT_EQ(diag.countContaining("no scene table at MNR"), 1u);
}

TEST_F(WantedDrawTest, RandomizersRunFromOneToTheirTop) {
    startGame();
    // Two values are forced because the step draws twice, once for the coins and once for the XP.
    random.force({0, 0});
    wanted::randomizeRewards(root(), random);
    EXPECT_EQ(root().randomizerForRewardsCoins, 1);
    EXPECT_EQ(root().randomizerForRewardsXP, 1);
    // The largest double below 1 is the highest value a draw from [0, 1) can give. It must land on
    // the top itself, 500 or 20, and not one past it.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    random.force({justBelowOne, justBelowOne});
    wanted::randomizeRewards(root(), random);
    EXPECT_EQ(root().randomizerForRewardsCoins, 500);
    EXPECT_EQ(root().randomizerForRewardsXP, 20);
}

TEST_F(WantedDrawTest, TheDescriptionNamesTwoCrimesAndAPlaceInTheLanguageOfTheDraw) {
    startGame();
    root().MNR = 0;
    // Setup draws values of its own, so it runs before the three are forced; otherwise it would
    // use them up.
    wanted::setupWantedTargets(root(), random);
    random.force({0, 0, 0});  // first crime, first of the others, first place
    wanted::generateWantedDescription(root(), random);
    const auto& crimes = *root().wantedDescrArray_crimes;
    EXPECT_EQ(*root().crime1, crimes[0].toText());
    // The second 0 picks from the list without the first crime, so it lands on index 1 and not on
    // index 0 again.
    EXPECT_EQ(*root().crime2, crimes[1].toText());
    EXPECT_EQ(*root().wantedDescription, root().getString("l466") + " " + crimes[0].toText() + " " +
                                             root().getString("l467") + " " + crimes[1].toText() + ".\n" +
                                             root().getString("l468") + " " + root().wantedDescrArray_lastSeenAt->front().toText());
}

// 60,000 seeded draws of each scene: the kept counts, the first place, the crimes, the randomizers.
TEST_F(WantedDrawTest, ManyDrawsFollowTheirDistributions) {
#if defined(__SANITIZE_ADDRESS__)
    // 180,000 whole draws, each walking the look exclusions for every person drawn, take seconds in
    // the player build and minutes under the sanitizers, which add nothing to counting shares: the
    // forced-draw tests above run the same code there.
    GTEST_SKIP() << "the distributions are counted in the player build";
#endif
    startGame();
    constexpr size_t kDraws = 60000;
    // These are the last two texts of the crimes list, which runs from l448 to l465. The loop
    // counts how often either is drawn for a female target, and the count must stay 0.
    const std::string l464 = root().getString("l464"), l465 = root().getString("l465");
    struct Scene {
        size_t table, fewest;
        double fewestShare;
    };
    // The shares follow from a uniform number 0 to n−1 raised to the minimum. With 19 places the
    // ten numbers 0 to 9 all give 9, hence 10/19, while 10 to 18 keep 1/19 each. The other scenes
    // give 6/11 and 7/13 in the same way.
    for (const Scene& s : {Scene{0, 9, 10.0 / 19}, Scene{1, 5, 6.0 / 11}, Scene{2, 6, 7.0 / 13}}) {
        SCOPED_TRACE(s.table);
        const size_t n = scene(s.table).posArray.size();
        std::map<size_t, size_t> kept, first;
        std::map<int32_t, size_t> coins, xp;
        size_t same = 0, femaleLast = 0;
        for (size_t i = 0; i < kDraws; ++i) {
            draw(static_cast<double>(s.table), random);
            ++kept[root().posArray->size()];
            // The kept list shares its place objects with the table, so comparing the pointers
            // tells which table row came first.
            for (size_t p = 0; p < n; ++p)
                if (scene(s.table).posArray[p] == root().posArray->front()) ++first[p];
            same += *root().crime1 == *root().crime2;
            if (root().posArray->front()->gender == "female")
                femaleLast += *root().crime1 == l464 || *root().crime1 == l465 || *root().crime2 == l464 || *root().crime2 == l465;
            ++coins[root().randomizerForRewardsCoins];
            ++xp[root().randomizerForRewardsXP];
        }
        expectShare(kept[s.fewest], kDraws, s.fewestShare, "fewest");
        for (size_t k = s.fewest + 1; k < n; ++k) expectShare(kept[k], kDraws, 1.0 / n, "kept " + std::to_string(k));
        // Keeping all the places must never happen. count() asks without inserting an entry,
        // unlike the brackets used above.
        EXPECT_EQ(kept.count(n), 0u);
        for (size_t p = 0; p < n; ++p) expectShare(first[p], kDraws, 1.0 / n, "first " + std::to_string(p));
        EXPECT_EQ(same, 0u);
        EXPECT_EQ(femaleLast, 0u);
        // The map is sorted, so its two ends are the lowest and highest values drawn. They are
        // read before the bracket lookups below, which would insert 1 and 500 even if neither had
        // come up.
        EXPECT_EQ(coins.begin()->first, 1);
        EXPECT_EQ(coins.rbegin()->first, 500);
        for (int32_t v : {1, 20}) expectShare(xp[v], kDraws, 1.0 / 20, "xp " + std::to_string(v));
        for (int32_t v : {1, 250, 500}) expectShare(coins[v], kDraws, 1.0 / 500, "coins " + std::to_string(v));
    }
}

}  // namespace
}  // namespace events::testing
