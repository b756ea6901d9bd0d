// The small pieces of the story films that carry words: the newspaper page (its own layout for
// Russian, Japanese and Korean), the phone's caller line and the "10 Years ago" caption.
#pragma once

#include "runtime/stage/clip.h"

namespace story {

class NewspaperProp : public rt::Clip {
public:
    static constexpr const char* kClass = "cin_obj_newspaper";
    NewspaperProp();
};

class PhoneProp : public rt::Clip {
public:
    static constexpr const char* kClass = "cin_obj_phoneangle";
    PhoneProp();
};

class TenYearsAgoCaption : public rt::Clip {
public:
    static constexpr const char* kClass = "lang_10yrsAgo";
    TenYearsAgoCaption();
};

void registerCutsceneProps();
void unregisterCutsceneProps();

}  // namespace story
