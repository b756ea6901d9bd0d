// The films' cue tables and the scripts that play them: each line is a fireSub on the film's own
// subtitle holder with the loaded language's text, each hat cue stops the named children's hats.
#include "story/cutscenes.h"

#include <memory>
#include <string>

#include "runtime/stage/class_registry.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"
#include "story/subtitle_holder.h"

namespace story {

namespace {
// The phone rings three times, then the call.
constexpr SubtitleCue kIntroLines[] = {
    {"l498", 465, 900},   {"l498", 561, 900},   {"l498", 656, 900},   {"l257", 826, 1100}, {"l258", 912, 700},
    {"l259", 950, 800},   {"l260", 1000, 1200}, {"l261", 1146, 2000}, {"l262", 1272, 2000}, {"l263", 1376, 1200},
    {"l264", 1460, 1100}, {"l265", 1507, 800},  {"l266", 1554, 1000}};
constexpr SubtitleCue kStalkingLines[] = {{"l267", 962, 1100}, {"l268", 1043, 1100}};
constexpr HatCue kStalkingHats[] = {
    {178, {2, 0, 0}}, {214, {2, 0, 3}}, {263, {2, 4, 3}}, {356, {2, 0, 0}}, {441, {2, 3, 0}}};
constexpr SubtitleCue kBoatLines[] = {{"l270", 380, 1100},  {"l271", 484, 1250},  {"l272", 595, 1500},
                                      {"l273", 1059, 1500}, {"l274", 1176, 1500}, {"l275", 1282, 1000},
                                      {"l276", 2124, 1500}};

constexpr FilmCues kFilms[] = {{"cutscene_1_intro_mc", kIntroLines, {}},
                               {"cutscene_2_stalking_mc", kStalkingLines, kStalkingHats},
                               {"cutscene3_boatExplosion", kBoatLines, {}}};

void fireLine(rt::Clip& film, const SubtitleCue& cue) {
    auto* root = dynamic_cast<shell::GameRoot*>(film.root());
    auto* holder = dynamic_cast<SubtitleHolder*>(film.getChildByName("subtitle_holder"));
    if (root && holder) holder->fireSub(root->getString(cue.key), cue.durationMs);
}

void setHats(rt::Clip& film, const HatCue& cue) {
    for (size_t i = 0; i < cue.hats.size(); ++i) {
        if (cue.hats[i] == 0) continue;
        rt::Clip* kid = shell::widgets::clipIn(&film, "kid" + std::to_string(i + 1));
        if (rt::Clip* hat = shell::widgets::clipIn(kid, "hat")) hat->gotoAndStop(cue.hats[i]);
    }
}
}  // namespace

std::span<const FilmCues> storyFilms() { return kFilms; }

CutsceneFilm::CutsceneFilm(const FilmCues& cues) {
    // The tables live for the program, so the scripts hold their rows by reference.
    for (const SubtitleCue& cue : cues.lines) setFrameScript(cue.frame, [this, &cue] { fireLine(*this, cue); });
    for (const HatCue& cue : cues.hats) setFrameScript(cue.frame, [this, &cue] { setHats(*this, cue); });
}

void registerCutsceneFilms() {
    for (const FilmCues& film : kFilms)
        rt::ClassRegistry::add(film.className, [&film] { return std::make_shared<CutsceneFilm>(film); });
}

void unregisterCutsceneFilms() {
    for (const FilmCues& film : kFilms) rt::ClassRegistry::remove(film.className);
}

}  // namespace story
