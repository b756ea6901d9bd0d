// Language codes from locale names, and the device's language from the system's preferences through
// SDL.
#include "backends/desktop/locale.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "backends/desktop/sdl_device.h"

namespace rt::desktop {
namespace {

struct LocaleCase {
    const char* locale;
    const char* code;
};
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.locale << "\" -> " << c.code; }

// A test name from the locale: letters and digits kept, the rest as underscores.
std::string caseName(const testing::TestParamInfo<LocaleCase>& info) {
    std::string name = std::to_string(info.index) + "_";
    for (const char* c = info.param.locale; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class LanguageCode : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageCode, IsTwoLowerCaseLettersOrEnglish) {
    EXPECT_EQ(languageCode(GetParam().locale), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageCode,
                         testing::Values(LocaleCase{"sv_SE", "sv"}, LocaleCase{"pt-BR", "pt"}, LocaleCase{"ja", "ja"},
                                         LocaleCase{"KO_kr", "ko"}, LocaleCase{"de_DE.UTF-8", "de"},
                                         LocaleCase{"zh-Hant-TW", "zh"}, LocaleCase{"", "en"}, LocaleCase{"C", "en"},
                                         LocaleCase{"POSIX", "en"}, LocaleCase{"fil_PH", "en"},
                                         LocaleCase{"1a", "en"}),
                         caseName);

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// What the device service hands the game: with LANG=ja_JP.UTF-8 a fresh start has "ja" to load (the
// shell's tests take it from the device to the loaded table).
TEST(PreferredLanguage, ReadsTheSystemsFirstChoice) {
    struct Case {
        const char* lang;
        const char* language;
        const char* expected;
    };
    for (const Case& c : {Case{"sv_SE.UTF-8", nullptr, "sv"}, Case{"ja_JP.UTF-8", nullptr, "ja"},
                          Case{"ko_KR.UTF-8", nullptr, "ko"}, Case{"C", nullptr, "en"},
                          Case{nullptr, "pt_BR:en_US", "pt"}}) {
        ScopedEnv env;
        env.set("LC_ALL", nullptr);
        env.set("LC_MESSAGES", nullptr);
        env.set("LANG", c.lang);
        env.set("LANGUAGE", c.language);
        auto facts = SdlDevice::probe(nullptr, ScreenSize{1136, 640});
        ASSERT_TRUE(facts);
        EXPECT_EQ(SdlDevice(*facts).language(), c.expected) << (c.lang ? c.lang : c.language);
    }
}

}  // namespace
}  // namespace rt::desktop
