// The mission's own track and cue files as the game carries them, and the reader's faults: every
// fault names the file and, where there is one, the frame, so a broken edit is found at once.
#include <gtest/gtest.h>

#include <string>

#include "events/infiltration/control_track.h"
#include "events/infiltration/load_check.h"
#include "events/infiltration/mission_files.h"
#include "events/infiltration/sound_cues.h"

namespace events::infiltration {
namespace {

// Reads the track and cue texts built into the game, pins their sizes and a few known entries, and
// then feeds the two parsers small broken inputs. The shipped texts must parse before anything is
// looked up in them, so those tests stop at a parse error. The fault tests compare the whole error
// text, which is how they hold the parsers to naming the file and the place.
TEST(InfiltrationData, TheBuiltInTrackAndCuesReadAndPassTheCheckOnAFilmOfTheirLabels) {
    const TrackLoad t = parseControlTrack(builtInTrackText());
    ASSERT_TRUE(t.ok()) << t.error;
    const CuesLoad c = parseSoundCues(builtInCuesText());
    ASSERT_TRUE(c.ok()) << c.error;
    EXPECT_EQ(t.track.frames, 9742);
    // Counts of the shipped data, not limits of the format: adding a frame with steps or a label
    // to the track means raising the number here.
    EXPECT_EQ(t.track.steps.size(), 41u);
    EXPECT_EQ(t.track.labels.size(), 29u);
    // The four joins the story leaves to the film's drawing.
    for (auto [label, frame] : {std::pair{"lab_entry", 1736}, {"lab_crawl_entry", 3250},
                                {"quorin_shot_elevator", 7018}, {"quorin_shot_topFloor", 7251}})
        EXPECT_EQ(t.track.labels.at(label), frame) << label;
    // The lookup also answers for frames between labels: 3300 carries none itself and belongs to
    // "lab_crawl_entry", which starts at 3250.
    EXPECT_EQ(t.track.labelAt(3300), "lab_crawl_entry");
    EXPECT_EQ(t.track.labelAt(7869), "final_boss");
    rt::SymbolDef film;
    film.frames = 9742;
    // The film gets its labels from the track, so this proves that track, cues and stems agree
    // with each other and says nothing about the real film.
    for (const auto& [label, frame] : t.track.labels)
        if (label != "fail_infiltration" && label != "success_infiltration") film.labels[label] = frame;
    EXPECT_EQ(checkMission(film, t.track, c.cues, soundStems()), "");
}

TEST(InfiltrationData, CuesKeepTheirOrderAndTheMissionsRowsTheirStems) {
    const CuesLoad c = parseSoundCues(builtInCuesText());
    ASSERT_TRUE(c.ok()) << c.error;
    using Ids = std::vector<std::string>;
    // Two ids of one frame play in the order written.
    EXPECT_EQ(c.cues.frames.at(172), Ids{"Zipline2Sound"});
    // The extra parentheses keep the macro from splitting the braced list at its comma; the lists
    // with one id do without.
    EXPECT_EQ(c.cues.frames.at(316), (Ids{"Zipline3Sound", "ZiplineTuckSound"}));
    EXPECT_EQ(c.cues.frames.at(8092), (Ids{"SPistolS2Sound", "SPistolSound"}));
    EXPECT_EQ(c.cues.frames.at(6563), Ids{"SloStep2Sound"});
    EXPECT_EQ(c.cues.frames.at(9619), Ids{"ParachuteSound"});
    ASSERT_EQ(soundStems().size(), 114u);
    EXPECT_EQ(soundIdOf(soundStems().front()), "InfiltrationMusic");
    // A stem becomes an id by taking "Sound" at its end, while the music's id, first in the list,
    // carries no such ending.
    EXPECT_EQ(soundIdOf("VoxSuprised1"), "VoxSuprised1Sound");
}

struct ReadFault {
    const char* name;
    const char* track;
    // The full message, including the path of step indexes: a fault inside an answer names the
    // outer step and then the inner one.
    const char* expected;
};

TEST(InfiltrationData, AReadFaultNamesTheFileAndTheFrame) {
    const ReadFault faults[] = {
        {"not JSON", "{", "track.json: not a JSON object"},
        {"unknown step", R"({"frames": 10, "labels": [], "track": [{"frame": 4, "steps": [{"do": "hop"}]}]})",
         "track.json: frame 4: steps[0]: unknown step \"hop\""},
        {"typo in a key", R"({"frames": 10, "labels": [], "track": [{"frame": 4, "steps": [{"do": "jumpBoth", "lable": "a"}]}]})",
         "track.json: frame 4: steps[0]: jumpBoth: unknown key \"lable\""},
        {"no such button",
         R"({"frames": 10, "labels": [], "track": [{"frame": 5, "steps": [{"do": "hide", "button": "btn3"}]}]})",
         "track.json: frame 5: steps[0]: \"\"btn3\"\" is no prompt button"},
        {"inside an answer",
         R"({"frames": 10, "labels": [], "track": [{"frame": 6, "steps": [{"do": "answer", "button": "btn1", "steps": [{"do": "add", "counter": "hats"}]}]}]})",
         "track.json: frame 6: steps[0]: steps[0]: \"\"hats\"\" is no counter"},
        {"frame past the end", R"({"frames": 10, "labels": [], "track": [{"frame": 11, "steps": []}]})",
         "track.json: an entry's frame 11 is not on the track"},
        {"two labels on a frame", R"({"frames": 10, "labels": [{"label": "a", "frame": 3}, {"label": "b", "frame": 3}], "track": []})",
         "track.json: frame 3: a second label \"b\""},
        {"a frame twice", R"({"frames": 10, "labels": [], "track": [{"frame": 2, "steps": []}, {"frame": 2, "steps": []}]})",
         "track.json: frame 2: listed twice"},
    };
    // Each input holds one fault in otherwise valid text. A frame listed twice is refused even
    // though both entries are empty, so the reader tracks the frames it has seen and not just
    // their steps.
    for (const ReadFault& f : faults) EXPECT_EQ(parseControlTrack(f.track).error, f.expected) << f.name;
    // Unlike a track entry, whose step list may be empty, a cue entry must name at least one
    // sound.
    EXPECT_EQ(parseSoundCues(R"({"cues": [{"frame": 7, "sounds": []}]})").error,
              "cues.json: frame 7: an entry is a frame and its list of sounds");
    EXPECT_EQ(parseSoundCues(R"({"cues": [{"frame": 7, "sounds": ["a"]}, {"frame": 7, "sounds": ["b"]}]})").error,
              "cues.json: frame 7: listed twice");
}

}  // namespace
}  // namespace events::infiltration
