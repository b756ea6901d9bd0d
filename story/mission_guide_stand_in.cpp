// The guide holder's stand-in: each guide frame writes its three texts into its panel `t`; the
// panel's pointer stops with the holder's leaving the stage.
#include "story/mission_guide_stand_in.h"

#include <array>
#include <string>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace story {

namespace {
// Frames 2 to 5, labelled "mission1", "distance1", "wind1" and "powerUps".
struct Guide {
    int frame;
    std::array<const char*, 3> keys;
};
constexpr Guide kGuides[] = {{2, {"l178", "l179", "l180"}},
                             {3, {"l184", "l185", "l186"}},
                             {4, {"l181", "l182", "l183"}},
                             {5, {"l187", "l188", "l189"}}};

void stopPanel(rt::Container& holder) {
    if (rt::Clip* t = shell::widgets::clipIn(&holder, "t")) t->stop();
}
}  // namespace

MissionGuideStandIn::MissionGuideStandIn() {
    setFrameScript(1, [this] {
        stop();
        own_.listen(*this, rt::events::kRemovedFromStage, "stopGuide", [this](rt::Event& e) {
            if (e.target == this) stopPanel(*this);
        });
    });
    for (const Guide& guide : kGuides) {
        setFrameScript(guide.frame, [this, &guide] {
            stop();
            auto* root = dynamic_cast<shell::GameRoot*>(this->root());
            rt::Clip* t = shell::widgets::clipIn(this, "t");
            if (!root || !t) return;
            for (size_t i = 0; i < guide.keys.size(); ++i)
                shell::widgets::setKey(*root, t, "txt" + std::to_string(i + 1), guide.keys[i]);
        });
    }
}

void registerMissionGuideStandIn() { rt::ClassRegistry::add<MissionGuideStandIn>(MissionGuideStandIn::kClass); }
void unregisterMissionGuideStandIn() { rt::ClassRegistry::remove(MissionGuideStandIn::kClass); }

}  // namespace story
