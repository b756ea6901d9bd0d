// A minimal character container for the test scene: it only registers itself on its first frame, and
// shows the states a character has (idle with its head and object boxes, react, two deaths).
#pragma once

#include "runtime/stage/clip.h"

namespace scenes {

class TestCharacter : public rt::Clip {
public:
    static constexpr const char* kClass = "test_character";
    TestCharacter();
};

}  // namespace scenes
