// setUI in its ten steps.
#include "mission/hud.h"

#include <algorithm>

#include "mission/powerups.h"
#include "runtime/core/errors.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"

namespace mission {

namespace {

void setText(rt::Container* in, const char* name, const std::string& text) {
    if (auto* t = in ? in->child<rt::TextField>(name) : nullptr) t->setText(text);
}

void hide(rt::Container* in, const char* name) {
    if (auto* o = in ? in->getChildByName(name) : nullptr) o->setVisible(false);
}

// A frame label read from data: a missing one leaves the clip where it is, with one line.
void showLabel(rt::Clip* clip, const std::string& label, const char* what) {
    if (!clip) return rt::DiagLog::write(std::string("setUI: no ") + what);
    if (!clip->hasLabel(label)) return rt::DiagLog::write(std::string("setUI: ") + what + " has no frame \"" + label + "\"");
    clip->gotoAndStop(label);
}

}  // namespace

void showHealth(shell::GameRoot& root) {
    auto* bar = root.child<rt::Clip>("healthbar_mc");
    if (!bar) return;
    // Below 0 shows the empty bar, above 10 the full one.
    const int64_t frame = std::clamp<int64_t>(int64_t{root.health} + 1, 1, bar->totalFrames());
    bar->gotoAndStop(static_cast<int>(frame));
}

void setUI(shell::GameRoot& root, PowerUps& powerUps) {
    powerUps.powerup_ui_update(root);
    const std::string mag = rt::toText(root.wpn_magSize);
    setText(&root, "ammo_txt", mag + "/" + mag);
    auto* layer = root.child<rt::Container>("reticle_holder");
    auto* reticle = layer ? layer->child<rt::Clip>("reticle_mc") : nullptr;
    // A rifle name with no reticle keeps the first one ("The Huntsman").
    showLabel(reticle, root.scopeID.value_or(""), "reticle_mc");
    hide(&root, "reload_btn");
    if (root.health > 0) showHealth(root);
    else hide(&root, "healthbar_mc");
    showLabel(root.child<rt::Clip>("ui_missionObjective"), root.missionObjectiveInfoID.value_or(""),
              "ui_missionObjective");
    setText(reticle, "distance_txt", std::to_string(root.distanceNumberForScope));
    setText(reticle, "wind_txt", std::to_string(root.windScopeNumber) + "W");
    if (root.distanceNumberForScope == 0) {
        setText(reticle, "distance_txt", "");
        setText(reticle, "distance_infotxt", "");
        hide(reticle, "distance_board");
    }
    if (root.windScopeNumber == 0) {
        setText(reticle, "wind_txt", "");
        hide(reticle, "wind_board");
    }
    if (!root.powerUpsON)
        for (const char* b : {"btn_powerup_spotter", "btn_powerup_breath", "btn_powerup_power"}) hide(&root, b);
}

}  // namespace mission
