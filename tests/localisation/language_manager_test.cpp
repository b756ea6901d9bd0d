// Loading tables by language code and reading entries by key, as the root's getString passes them
// on: the key's first character dropped, the rest read by the shared key rule.
#include "localisation/language_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/custom_events.h"
#include "localisation/string_key.h"

namespace shell {
namespace {

std::string lookup(const LanguageManager& m, std::string_view key) {
    return m.getString(stringKeyDigits(key));
}

class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CustomEvents::addEventListener(kLanguageLoaded, "test", [this](const CustomEvent&) {
            // What a listener can read while the event is delivered.
            seen.push_back(manager.getLoadedLanguage().value_or("<none>") + ":" + lookup(manager, "l499"));
        });
    }
    void TearDown() override { CustomEvents::removeEventListener(kLanguageLoaded, "test"); }

    LanguageManager manager;
    std::vector<std::string> seen;
};

TEST_F(LanguageManagerTest, BeforeAnyLoadEveryKeyIsNullAndNoCodeIsLoaded) {
    EXPECT_EQ(lookup(manager, "l1"), "null");
    EXPECT_EQ(lookup(manager, "l0"), "null");
    EXPECT_EQ(lookup(manager, "l"), "null");
    EXPECT_FALSE(manager.getLoadedLanguage());
    EXPECT_TRUE(manager.getLangArray()->empty());
    EXPECT_TRUE(seen.empty());
}

TEST_F(LanguageManagerTest, KeysPickEntriesByTheirLeadingNumber) {
    manager.loadLanguage("en");
    const StringArray& en = *manager.getLangArray();
    struct Case {
        std::string_view key, expected;
    };
    const Case cases[] = {
        {"l0", "empty"},       {"l70", "empty"},          {"l81", "empty"},           {"l86", "empty"},
        {"l90", "empty"},      {"l150", "empty"},         {"l500", en.back()},        {"l499", "AMENDMENT II"},
        {"l501", "null"},      {"l-1", "null"},           {"l99999999999", "null"},   {"l2147483648", "null"},
        {"l", "empty"},        {"l12b", en[12]},          {"x12", en[12]},            {"l+5", en[5]},
        {"l 5", "empty"},      {"lx", "empty"},           {"l012", en[12]},           {"", "empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(lookup(manager, c.key), c.expected) << "key \"" << c.key << "\"";
    EXPECT_EQ(en[12], "Buy the missing");
}

TEST_F(LanguageManagerTest, OnlyTheEightExactCodesNameATableAndAnythingElseLoadsEnglish) {
    struct Case {
        std::optional<std::string_view> id;
        std::string_view loaded;
    };
    const Case cases[] = {
        {"fr", "en"}, {"pt-BR", "en"}, {"EN", "en"}, {"", "en"},  {std::nullopt, "en"}, {"ja ", "en"},
        {"en", "en"}, {"sv", "sv"},    {"de", "de"}, {"es", "es"}, {"ru", "ru"},         {"pt", "pt"},
        {"ja", "ja"}, {"ko", "ko"},
    };
    for (const auto& c : cases) {
        seen.clear();
        manager.loadLanguage(c.id);
        const std::string shown = c.id ? "\"" + std::string(*c.id) + "\"" : "nothing";
        EXPECT_EQ(manager.getLoadedLanguage(), std::optional<std::string>(c.loaded)) << shown;
        EXPECT_EQ(manager.getLangArray(), manager.slot(c.loaded)->getStringArray()) << shown;
        // The event went out once, and its listener already read the new table.
        EXPECT_EQ(seen, std::vector<std::string>{std::string(c.loaded) + ":AMENDMENT II"}) << shown;
    }
    EXPECT_EQ(manager.getLangArray()->size(), kStringCount);
}

TEST_F(LanguageManagerTest, EachLoadBuildsANewTableAndAnnouncesIt) {
    manager.loadLanguage("de");
    auto firstTable = manager.slot("de");
    auto firstList = manager.getLangArray();
    EXPECT_EQ(firstList, firstTable->getStringArray());  // handed on, not copied

    manager.loadLanguage("de");
    EXPECT_NE(manager.slot("de"), firstTable);
    EXPECT_NE(manager.getLangArray(), firstList);
    EXPECT_EQ(*manager.getLangArray(), *firstList);
    EXPECT_EQ(seen.size(), 2u);

    // A switch keeps the other slots as they were; only the current one is read.
    manager.loadLanguage("ko");
    EXPECT_NE(manager.slot("de"), nullptr);
    EXPECT_EQ(manager.slot("sv"), nullptr);
    EXPECT_EQ(manager.slot("fr"), nullptr);
    EXPECT_EQ(lookup(manager, "l476"), "시간");
}

}  // namespace
}  // namespace shell
