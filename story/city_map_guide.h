// The city-map guide `anim_tutorialGuide1`, after the first won contract: the first dealer thanks
// the player on the safehouse, sends him to the city view, and on the map asks for his button.
#pragma once

#include "story/guide_button.h"
#include "story/hub_guides.h"

namespace story {

class CityMapGuide : public HubGuide {
public:
    static constexpr const char* kClass = "anim_tutorialGuide1";
    // Frames of its steps.
    static constexpr int kHolderStarts = 15, kFirstLine = 30, kSecondLine = 263, kWideCity = 405, kCityLine = 406,
                         kWaitCity = 416, kWideCityLine = 417, kWideWaitCity = 426, kCity = 427, kCityStop = 440, kWideFade = 474,
                         kLast = 485;
    CityMapGuide();

    // The press on the safehouse's city-map button: it leaves through the root's own way to the city
    // map (the safehouse's clean-up, the tap, the jump), once, then the guide goes on there.
    void cityTutStart();
    // The press on the first dealer's button, which opens his board beneath: the guide is done and
    // fades out.
    void nextTut();

    const GuideButton& cityMapWait() const { return cityMap_; }
    const GuideButton& dealerWait() const { return dealer_; }

private:
    void endAllWaits() override;
    void waitForCityMap();

    GuideButton cityMap_, dealer_;
};

}  // namespace story
