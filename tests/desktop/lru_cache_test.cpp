// The LRU cache's order and budgets, and that every value evicted is handed back exactly once.
#include "backends/desktop/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::desktop {
namespace {

struct Fixture {
    std::vector<int> evicted;
    LruCache<std::string, int> cache;
    Fixture(size_t entries, size_t cost) : cache(entries, cost, [this](int& v) { evicted.push_back(v); }) {}
};

TEST(LruCache, EvictsTheLeastRecentlyUsedFirst) {
    Fixture f(3, 1000);
    f.cache.insert("a", 1, 1);
    f.cache.insert("b", 2, 1);
    f.cache.insert("c", 3, 1);
    ASSERT_NE(f.cache.find(std::string("a")), nullptr);  // a is now the most recent
    f.cache.insert("d", 4, 1);
    EXPECT_EQ(f.evicted, std::vector<int>{2});
    EXPECT_EQ(f.cache.find(std::string("b")), nullptr);
    EXPECT_EQ(*f.cache.find(std::string("a")), 1);
}

TEST(LruCache, KeepsWithinItsCostButNeverDropsWhatWasJustAdded) {
    Fixture f(100, 10);
    f.cache.insert("a", 1, 4);
    f.cache.insert("b", 2, 4);
    f.cache.insert("c", 3, 4);  // 12 > 10: a goes
    EXPECT_EQ(f.evicted, std::vector<int>{1});
    EXPECT_EQ(f.cache.cost(), 8u);
    f.cache.insert("huge", 4, 50);  // alone over budget, still kept
    EXPECT_EQ(f.evicted, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.cache.size(), 1u);
    EXPECT_EQ(*f.cache.find(std::string("huge")), 4);
}

TEST(LruCache, ReplacingAKeyEvictsTheOldValue) {
    Fixture f(10, 100);
    f.cache.insert("a", 1, 5);
    f.cache.insert("a", 2, 7);
    EXPECT_EQ(f.evicted, std::vector<int>{1});
    EXPECT_EQ(f.cache.cost(), 7u);
    EXPECT_EQ(f.cache.size(), 1u);
    f.cache.clear();
    EXPECT_EQ(f.evicted, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.cache.cost(), 0u);
}

}  // namespace
}  // namespace rt::desktop
