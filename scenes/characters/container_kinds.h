// The kinds of character container: what each class name adds to the common container (the
// registration rule, a fixed look or one from the scene, looks by name, the judges' random starts,
// the metal-sheet run, the batter's glint, the stall's flag).
#pragma once

#include <span>
#include <string_view>

namespace scenes {

struct ContainerKind {
    std::string_view className;
    // Registers only while the target list is still empty (the only person of his scene).
    bool onlyWhileListEmpty = false;
    // A fixed look (hat, face), set on the first frame and applied on frames 1 to lookFrames.
    std::string_view hat = {}, face = {};
    int lookFrames = 0;
    // A look the scene gives: applied again (face, then hat) on frames sceneLookFrom to sceneLookTo.
    int sceneLookFrom = 0, sceneLookTo = 0;
    // The hat picture shows the container's own name on frames 1 to 3.
    bool lookByName = false;
    // The state clip starts at a random frame: below judgeStart1 on frame 1, judgeStart2 on frame 2.
    int judgeStart1 = 0, judgeStart2 = 0;
    // Runs off on his second frame, and is marked escaped when he arrives.
    bool metalSheetRun = false;
    // Hides the ball machine's glint on his fourth frame.
    bool hidesGlintOn4 = false;
    // Carries `realReacting`, false on the first frame.
    bool stall = false;
};

// Every kind: the 36 class names, the 5 plain drawn kinds and the test scene's character.
std::span<const ContainerKind> containerKinds();
const ContainerKind* findContainerKind(std::string_view className);

}  // namespace scenes
