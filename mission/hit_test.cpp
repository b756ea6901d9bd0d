// Kept score popups until the hit test is built.
#include "mission/hit_test.h"

namespace mission {

void HitTest::hitPopup(shell::GameRoot&, const std::string& title, int32_t score) {
    popups.push_back({title, score});
}

}  // namespace mission
