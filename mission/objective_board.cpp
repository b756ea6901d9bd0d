// The objective board's frames: each writes its id's text; "generic" also dresses the target's
// hat and face.
#include "mission/objective_board.h"

#include <array>
#include <string>

#include "mission/look_frames.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace mission {

namespace {

constexpr std::array<ObjectiveText, 38> kTexts{{
    {"generic", "l190"},
    {"hostage_mission", "l246"},
    {"bar_mission", "l212"},
    {"artstudio_mission", "l190"},
    {"eatingContest_mission", "l190"},
    {"movieset_mission", "l190"},
    {"jetpack_mission", "l213"},
    {"office_mission", "l214"},
    {"battingCage_mission", "l215"},
    {"garbageTruck_mission", "l216"},
    {"bbq_mission", "l217"},
    {"wreckingBall_mission", "l218"},
    {"metalConcert_mission", "l219"},
    {"restaurant_mission", "l220"},
    {"billboard_mission", "l221"},
    {"swimjump_mission", "l222"},
    {"tivoli_mission", "l224"},
    {"graffiti_mission", "l225"},
    {"airfield_mission", "l226"},
    {"taichi_mission", "l227"},
    {"circularSaw_mission", "l229"},
    {"golfCourse_mission", "l230"},
    {"guardHeli_mission", "l231"},
    {"windTurbine_mission", "l232"},
    {"spydrone1_mission", "l234"},
    {"lawnmowing_mission", "l235"},
    {"balcony_mission", "l236"},
    {"indostrySilo_mission", "l237"},
    {"tightrope_mission", "l238"},
    {"gamerStreaming_mission", "l239"},
    {"spydrone2_mission", "l240"},
    {"junkyard_mission", "l241"},
    {"partyBoat_mission", "l242"},
    {"carSalesman_mission", "l243"},
    {"model_mission", "l244"},
    {"thot_mission", "l245"},
    {"lighthouse_mission", "l247"},
    {"shipyard_mission", "l248"},
}};

// Clears every frame script of a picture, so its own steps never move it off the look we show.
void makeInert(rt::Clip* picture) {
    if (!picture) return;
    for (int f = 1; f <= picture->totalFrames(); ++f) picture->setFrameScript(f, nullptr);
}

}  // namespace

std::span<const ObjectiveText> objectiveTexts() { return kTexts; }

std::string_view objectiveKey(std::string_view id) {
    for (const auto& t : kTexts)
        if (t.id == id) return t.key;
    return {};
}

ObjectiveBoard::ObjectiveBoard() {
    setMouseEnabled(false);
    setMouseChildren(false);
    setFrameScript(1, [this] {
        stop();
        writeKey(kRestingKey);
    });
    // Labels are known only once the symbol binds, so each frame reads its own label.
    for (int frame = 2; frame <= static_cast<int>(kTexts.size()) + 1; ++frame)
        setFrameScript(frame, [this] {
            stop();
            const std::string id = currentFrameLabel();
            writeKey(objectiveKey(id));
            if (id == kGeneric) showTargetLooks();
        });
}

void ObjectiveBoard::writeKey(std::string_view key) {
    auto* root = dynamic_cast<shell::GameRoot*>(this->root());
    if (root && !key.empty()) shell::widgets::setKey(*root, this, "txt1", key);
}

void ObjectiveBoard::showTargetLooks() {
    auto* root = dynamic_cast<shell::GameRoot*>(this->root());
    auto* hat = shell::widgets::clipIn(this, "hat");
    auto* face = shell::widgets::clipIn(this, "face");
    // Our own frame script runs before the copies' first ones, so they never run.
    makeInert(hat);
    makeInert(face);
    // No looks written at all reads as the set-up's "none" and "default"; a look of another kind
    // (a number) reads as its text (D30).
    rt::Record looks{{"hat", "none"}, {"face", "default"}};
    if (root && root->target_looksIDObject) looks = *root->target_looksIDObject;
    dressPicture(hat, looks["hat"].toText(), "hat");
    dressPicture(face, looks["face"].toText(), "face");
}

}  // namespace mission
