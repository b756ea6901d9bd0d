// The test scene's character container.
#include "scenes/test_character.h"

#include "runtime/core/errors.h"
#include "scenes/mission_holder.h"

namespace scenes {

TestCharacter::TestCharacter() {
    // Registering waits for the first frame, because during construction the clip is not yet in a
    // holder that holderOf could find.
    setFrameScript(1, [this] {
        stop();
        if (MissionHolder* holder = holderOf(*this)) holder->pushToTargetArray(name());
        else rt::DiagLog::write("test_character " + name() + ": not in a mission holder");
    });
}

}  // namespace scenes
