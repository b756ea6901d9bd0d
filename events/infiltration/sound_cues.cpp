// The mission's sound rows and the reading of the cue file (every fault names file and frame).
#include "events/infiltration/sound_cues.h"

#include "events/infiltration/data_file.h"

#include "shell/sound/sound_record.h"

namespace events::infiltration {

// Built at the first call and shared from then on. The views point at string literals, so they
// stay valid for the whole run.
const std::vector<std::string_view>& soundStems() {
    // Spelled as the files are named ("VoxSuprised1" too).
    static const std::vector<std::string_view> stems = {
        "InfiltrationMusic", "Zipline1", "Zipline2", "Zipline3", "Zipline4", "ZiplineLand", "ZiplineLeap",
        "ZiplineSwoop", "ZiplineTuck", "ZiplineLongLeap", "GlassBreak", "ComputerBreak", "SwishSharp",
        "ComputerSpark1", "ComputerSpark2", "ComputerSpark3", "FSLand1", "FSLand2", "FSRun1", "FSRun2", "FSRun3",
        "FSRun4", "FSSneak1", "FSSneak2", "FSSneak3", "FSSneak4", "FSWalk1", "FSWalk2", "FSWalk3", "FSWalk4",
        "DoorKick", "DoorStealth", "DoorStealthEnd", "DoorStealthStart", "GrabBody", "ChokeOut", "VoxChokeStart",
        "VoxChoke1", "VoxChoke2", "VoxChoke3", "VoxChokeEnd", "BodySlide", "BFall1", "BFall2", "BFall3",
        "TableFSLand", "VentGrab", "FSVent1", "FSVent2", "SPistol", "SPistolS1", "SPistolS2", "Headshot1",
        "Headshot2", "GPistolDrawn", "GPistolDrop", "MeleeHit1", "MeleeHit2", "MeleeHit3", "MeleeBlocked",
        "SwishKick", "SwishPunch", "LabDoorOpen", "LabDoorMid", "LabDoorEnd", "LabDoorGreen", "LabDoorRed",
        "DoorButton", "BoneSnap", "VoxSuprised1", "VoxCompSmash", "VoxShot1", "LabDoorFast", "GasTubeHit",
        "VoxChoke4", "GasTubeSpray", "GasTubeSpurt", "SloMoSting", "GRifleDrawn", "SPistolTwirl1", "SPistolTwirl2",
        "SPistolHolster", "BodyScuffle", "ElevatorShut", "ElevatorSlide", "ElevatorOpen", "VoxShot2", "VoxScared1",
        "VoxScared2", "Alarm", "GRifleBurstStart", "GRifleBurst", "GRifleBurstEnd", "ElevatorLight",
        "GRifleFoley1", "GRifleFoley2", "GRifleFoley3", "SPistolSlomo", "SloStep1", "SloStep2", "WhipSting",
        "RedGlow", "LightsOn", "BossFoley1", "BossFoley2", "BossFoley3", "BossRipTie", "BossCatchTie", "BossLock1",
        "BossLock2", "BossFall", "FacePalm", "Parachute", "GlassFall"
    };
    return stems;
}

// "Zipline1" gives "Zipline1Sound"; "InfiltrationMusic" comes back unchanged.
std::string soundIdOf(std::string_view stem) {
    if (stem == kMusicId) return std::string(stem);
    return std::string(stem) + "Sound";
}

// No table gives an empty set. Values that fromValue does not turn into a row are skipped, and
// repeated ids fold into one.
std::set<std::string> soundIdsIn(const shell::RootState& root) {
    std::set<std::string> ids;
    if (!root.soundArray) return ids;
    for (const rt::Value& v : *root.soundArray)
        if (auto row = shell::SoundRecord::fromValue(v)) ids.insert(row->soundID);
    return ids;
}

// Stops at the first fault. Ids are checked for shape only, so one that names no sound row still
// passes here.
CuesLoad parseSoundCues(std::string_view text, std::string_view fileName) {
    using nlohmann::json;
    CuesLoad out;
    // Empties the table before returning, so a caller never gets the entries read ahead of the
    // fault along with an error.
    auto fault = [&](const std::string& what) {
        out.error = std::string(fileName) + ": " + what;
        out.cues = {};
        return out;
    };
    std::string bad;
    const std::optional<json> opened = openDataFile(text, {"cues"}, bad);
    if (!opened) return fault(bad);
    // Refers into `opened`, which must therefore live as long as the loop below.
    const json& doc = *opened;
    if (!doc.contains("cues") || !doc["cues"].is_array()) return fault("\"cues\" is not a list");
    for (const json& entry : doc["cues"]) {
        // The type is tested before the number is read, and the range is tested on 64 bits before
        // the narrowing to int. Otherwise 4294967297 could wrap to 1 and pass as a frame.
        if (!entry.is_object() || !entry.contains("frame") || !entry["frame"].is_number_integer() ||
            entry["frame"].get<int64_t>() < 1 || entry["frame"].get<int64_t>() > 100000)
            return fault("an entry without a frame");
        const int frame = entry["frame"].get<int>();
        const std::string at = "frame " + std::to_string(frame) + ": ";
        // Two keys, with "frame" already found and "sounds" required, leave no room for a third.
        // An empty list is refused too, so every frame in the table starts at least one sound.
        if (entry.size() != 2 || !entry.contains("sounds") || !entry["sounds"].is_array() || entry["sounds"].empty())
            return fault(at + "an entry is a frame and its list of sounds");
        // Must come before the lookup by [] below, which creates the entry. Without it a second
        // listing would add its ids to the first.
        if (out.cues.frames.count(frame)) return fault(at + "listed twice");
        std::vector<std::string>& ids = out.cues.frames[frame];
        for (const json& id : entry["sounds"]) {
            // The same id may stand twice in one frame; both are kept, in the order listed.
            if (!id.is_string() || id.get_ref<const std::string&>().empty()) return fault(at + "a sound that is no id");
            ids.push_back(id.get<std::string>());
        }
    }
    return out;
}

}  // namespace events::infiltration
