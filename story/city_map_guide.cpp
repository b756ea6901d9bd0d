// The city-map guide's timeline. The waits: from 416 (426 on the wide phone) a press on the
// safehouse's city-map button; from "city" a press on the first dealer's button. The flag is set by
// that press and again on the last frame, so a guide left before it shows again at the next entry.
#include "story/city_map_guide.h"

#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace story {

namespace {
constexpr const char* kDealer = "l91";
}

CityMapGuide::CityMapGuide() {
    setFrameScript(kHolderStarts, [this] {
        if (rt::Clip* holder = shell::widgets::clipIn(this, "anim_holder")) holder->play();
    });
    setFrameScript(kFirstLine, [this] {
        if (rt::Clip* holder = shell::widgets::clipIn(this, "anim_holder")) holder->gotoAndPlay(2);
        say(kDealer, "l92");
    });
    setFrameScript(257, [this] { say(kDealer); });
    setFrameScript(kSecondLine, [this] { say(kDealer, "l93"); });
    setFrameScript(398, [this] { say(kDealer); });
    setFrameScript(kWideCity, [this] {
        if (widePhone()) gotoAndPlay("iPhoneXCity");
    });
    setFrameScript(kCityLine, [this] { say(kDealer, "l94"); });
    setFrameScript(kWaitCity, [this] { waitForCityMap(); });
    setFrameScript(kWideCityLine, [this] { say(kDealer, "l94"); });
    setFrameScript(kWideWaitCity, [this] { waitForCityMap(); });
    setFrameScript(kCity, [this] {
        say(kDealer, "l95");
        dealer_.listen(*this, guide_buttons::firstDealer(), rt::events::kMouseDown, [this] { nextTut(); });
    });
    setFrameScript(kCityStop, [this] { stop(); });
    setFrameScript(kWideFade, [this] {
        if (!widePhone()) return;
        if (rt::Clip* fade = shell::widgets::clipIn(this, "tut_fade")) fade->gotoAndPlay("iPhoneX");
    });
    setFrameScript(kLast, [this] {
        stop();
        markDone(&shell::TutorialGuidesRecord::firstCityMapVisit);
    });
}

void CityMapGuide::waitForCityMap() {
    stop();
    cityMap_.listen(*this, guide_buttons::cityMap(), rt::events::kMouseDown, [this] { cityTutStart(); });
}

void CityMapGuide::cityTutStart() {
    cityMap_.clear();
    auto keep = shared_from_this();  // the jump below changes the screen under the guide
    if (shell::GameRoot* root = gameRoot()) root->goCity();
    if (onStage()) gotoAndPlay("city");
}

void CityMapGuide::nextTut() {
    dealer_.clear();
    markDone(&shell::TutorialGuidesRecord::firstCityMapVisit);
    gotoAndPlay("part2");
}

void CityMapGuide::endAllWaits() {
    cityMap_.clear();
    dealer_.clear();
}

}  // namespace story
