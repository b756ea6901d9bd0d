// The results screen's clip classes: the title ("MISSION SUCCESS!" flickering in, or "MISSION
// FAILED!"), the double-reward button's captions and the supporter's caption. Each sets its texts
// from the string table in the language's font, and none of them takes a press.
#pragma once

#include "runtime/stage/clip.h"

namespace mission {

// "missionResults_title": the frame "fail" writes "l405" into both texts; the frame "success"
// holds the animated title.
class ResultsTitle : public rt::Clip {
public:
    static constexpr const char* kClass = "missionResults_title";
    ResultsTitle();
};

// "anim_SuccessTextfx": "l404" on frames 24, 26 ... 36, the second text on 36, stops on 67.
class SuccessTitleAnimation : public rt::Clip {
public:
    static constexpr const char* kClass = "anim_SuccessTextfx";
    static constexpr int kLastFrame = 67;
    SuccessTitleAnimation();
};

// "btn_doubleReward": rests on frame 1 with "l195" and "l196".
class DoubleRewardButton : public rt::Clip {
public:
    static constexpr const char* kClass = "btn_doubleReward";
    DoubleRewardButton();
};

// "supporter_txt": rests on frame 1 with "l193" and "l194".
class SupporterCaption : public rt::Clip {
public:
    static constexpr const char* kClass = "supporter_txt";
    SupporterCaption();
};

void registerResultsClasses();
void unregisterResultsClasses();

}  // namespace mission
