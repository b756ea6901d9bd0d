// The band at the foot of a cutscene that shows one spoken line at a time: a line comes in, holds,
// and fades out when its time is up or the next line takes its place.
#pragma once

#include <string>

#include "runtime/stage/clip.h"
#include "runtime/time/scheduler.h"

namespace story {

class SubtitleHolder : public rt::Clip {
public:
    static constexpr const char* kClass = "subtitle_holder";
    SubtitleHolder();

    // Shows `text` from frame 2 (the field gets it on frame 3) and fades it out `durationMs` later;
    // a line still pending loses its end to this one.
    void fireSub(std::string text, double durationMs);
    // The fade-out of the current line, at once.
    void endSub();

    const std::string& subTxt() const { return sub_txt_; }

private:
    std::string sub_txt_;
    // The one pending end. It is made through the root's cutscene player, so the cutscene's end or
    // skip cancels it with the skip button's click.
    rt::Scheduler::Handle pendingEnd_;
};

void registerSubtitleHolder();
void unregisterSubtitleHolder();

}  // namespace story
