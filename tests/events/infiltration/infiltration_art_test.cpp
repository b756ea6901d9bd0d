// The mission's own film and holder as shipped: the film passes the load-time check, and the
// holder carries every label of the track on the track's frame, with its buttons' icons.
#include <gtest/gtest.h>

#include <string>

#include "events/infiltration/load_check.h"
#include "events/infiltration/mission_files.h"
#include "runtime/library/library.h"
#include "tests/shell/game_root_fixture.h"

namespace events::infiltration {
namespace {

TEST(InfiltrationArt, TheShippedFilmPassesTheCheckAndTheHolderCarriesTheTracksLabels) {
    const ControlTrack track = parseControlTrack(builtInTrackText()).track;
    const SoundCues cues = parseSoundCues(builtInCuesText()).cues;
    auto film = rt::Library::loadFiles({std::string(HALVANE_SOURCE_DIR "/") + kFilmPath});
    for (const std::string& e : film.errors) ADD_FAILURE() << e;
    ASSERT_TRUE(film.ok());
    const rt::SymbolDef* def = film.library->find(kFilmSymbol);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->frames, 9742);
    EXPECT_EQ(checkMission(*def, track, cues, soundStems()), "");

    const auto library = shell::testing::gameLibrary();
    const rt::SymbolDef* holder = library->find("holder_spec_mission_infiltration");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->frames, track.frames);
    for (const auto& [label, frame] : track.labels) {
        auto it = holder->labels.find(label);
        EXPECT_TRUE(it != holder->labels.end() && it->second == frame) << label;
    }
    const rt::SymbolDef* face = library->find("inf_button_symbol");
    ASSERT_NE(face, nullptr);
    for (const char* icon : {"icon_down", "icon_up", "icon_left", "icon_right", "icon_shoot", "icon_use", "icon_gas",
                             "icon_fist", "icon_sneak", "icon_vault", "icon_suitcase_leave"})
        EXPECT_TRUE(face->labels.count(icon)) << icon;
}

}  // namespace
}  // namespace events::infiltration
