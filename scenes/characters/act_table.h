// The acts of the characters' state clips and of the scene props their chains move, one row per
// (clip, frame, act): the table the state clip class runs and the clip data's lengths are checked
// against. An empty record means the clip's own person.
#pragma once

#include <span>
#include <string_view>

namespace scenes {

enum class Act {
    Stop,
    Escaped,          // the record's isEscaped
    Dead2,            // the record's isDead2 (an accident)
    ToIdle,           // the container back to "idle"
    TargetSound,      // playTargetSound(arg)
    Sound,            // playSound(arg)
    MaleGrunt,        // playMaleDeathSound
    ResultPeriod,     // adjustResultsTime with the clip's own length
    StreamingSound,   // streamingSoundSetup with the clip
    FollowHead,       // hitboxUpdater: `h` on `head` every frame while on the stage
    Loop,             // back to frame arg and play on
    RandomStart,      // to floor(random x arg) and play on (0 shows frame 1)
    RealReacting,     // the container's realReacting
    BallShoot,        // the container's ballshooter plays from "shoot"
    HeadBoxFromHead,  // `h` takes the width and height of `head`
    SecondFigureLook, // the inner figure `s` gets hat and face "arg" = "hat face"
    DeathLabel,       // the root's death label to arg
    PlayProp,         // the holder's child arg ("name frame-or-label") plays from there
    TruckDrive,       // the scene's truckDriveFinish
    TruckDriveIfDead, // the same when "T1" is dead by a shot
    SendTo,           // person record to state arg, unless dead by a shot (D29)
    Ignite,           // the stage fire stops and the flame pillar plays from its second frame
    GrillBlows,       // the grill `bbq` to its "death"
    CanCredit,        // the shooter shoots and the girl cheers, unless the shooter really flees
    Execute,          // the hostage "T2", there and alive, to "death2"
    StopIfHostageDead,
    HostageSaved,     // the hostage to "react" when the taker is dead
    HostageDies,      // "T2" isDead unless saved
    WingShield,       // the repairman's head box hides behind the turbine's wing
    TruckLand,        // the truck's state clip plays from "trashbag_land"
    RandomFrameStart, // to floor(random x arg) and play on, 0 and 1 both the first frame
    GotoLabelPlay,    // to label arg and play on
};

struct ActRow {
    std::string_view clip;
    int frame;
    Act act;
    std::string_view arg = {};
    std::string_view record = {};
};

// Every row, grouped by clip, in frame order within a clip.
std::span<const ActRow> actTable();
// The rows of one clip (empty when it has none).
std::span<const ActRow> actsOf(std::string_view clip);
// The act as the trace writes it: "stop", "playTargetSound BarGuy_Death", ...
std::string_view actName(Act act);

}  // namespace scenes
