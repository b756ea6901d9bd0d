// The start-up sound rows. Most files are named after their id; the rest keep the names the sound
// designers gave them. Two pairs of ids share one file (two rifles, two guard weapons).
#include "shell/sound/sound_table.h"

namespace shell {

// Builds the fixed list of start-up sounds once and hands out that same list on each call. A row
// ties a file to the id that game code plays it by, and with the empty folder the path falls
// straight under "assets/sound/": id "rifleShotSound4" leads to "assets/sound/KAR98.mp3". Playback
// looks ids up in the root's own table, so rows added there later never show up here. A mistyped
// id or file name raises no error; the sound is simply not heard.
const std::vector<SoundRecord>& startupSoundRows() {
    // The fields are positional: file name, id, folder. All three are texts, so swapping the first
    // two still compiles and leaves a row under the wrong id. The ids here are all different; a
    // second row with an existing id would not replace the first, both would play. Some ids are
    // spelled out elsewhere too, such as "rifleShotSound0" for a new player's rifle and
    // "generalBackButton" for the back buttons, so a rename must reach those places.
    // "timbre_remix.mp3" is likewise named again in kStartSoundPath.
    static const std::vector<SoundRecord> rows = {
        {"Cool_App_Button2.mp3", "generalButtonTap", ""},
        {"Cool_App_Tab_Button.mp3", "generalBackButton", ""},
        {"Amb_CityMenu.mp3", "cityAmbienceSound", ""},
        {"Amb_MainStreets.mp3", "Ambience_MainStreetsSound", ""},
        {"Amb_WaterFront.mp3", "Amb_WaterFront", ""},
        {"Amb_Construction.mp3", "Amb_Construction", ""},
        {"Amb_Birds.mp3", "Amb_Birds", ""},
        {"Amb_SideStreets.mp3", "Amb_SideStreets", ""},
        {"Amb_Alleyway.mp3", "Amb_Alleyway", ""},
        {"Amb_Factory.mp3", "Amb_Factory", ""},
        {"timbre_remix.mp3", "darkLoop", ""},
        {"UI_WeaponSlide2.mp3", "selectWeaponSound", ""},
        {"UI_WeaponSlide.mp3", "selectUpgradeSound", ""},
        {"purchaseWeaponPart.mp3", "purchaseUpgradeSound", ""},
        // The shot of the equipped rifle is "rifleShotSound" + its index.
        {"Lee_Enfield.mp3", "rifleShotSound0", ""},
        {"Lee_Enfield_bolt_action.mp3", "rifleShotSound1", ""},
        {"RIFLE_SHOT_CRACKDP_louder.mp3", "rifleShotSound2", ""},
        {"Dragunov_SVD.mp3", "rifleShotSound3", ""},
        {"KAR98.mp3", "rifleShotSound4", ""},
        {"EFX_EXT_223_Remington_Shots_03_B.mp3", "rifleShotSound5", ""},
        {"EFX_EXT_50_Cal_Pistol_Shots_01_A.mp3", "rifleShotSound6", ""},
        {"Heckler_and_Koch_g36_5_56_caliber.mp3", "rifleShotSound7", ""},
        {"TheOlympic.mp3", "rifleShotSound8", ""},
        {"TheLongOne.mp3", "rifleShotSound9", ""},
        {"EFX_EXT_223_Remington_Shots_03_B.mp3", "rifleShotSound10", ""},
        {"PunchHit_Body3.mp3", "impactSound", ""},
        {"Drop_Drinks_Can_HardSurface_Medium_02.mp3", "impactSoundCan", ""},
        {"Reloading_unload_shellEject.mp3", "inMission_reloadSound", ""},
        {"Reaction_grunt_groan.mp3", "voiceGrunt1", ""},
        {"Male_Grunt_03.mp3", "voiceGrunt2", ""},
        {"Male_Grunt_08.mp3", "voiceGrunt3", ""},
        {"Male_Grunts_01.mp3", "voiceGrunt4", ""},
        // The target characters' idles and deaths, played on the target channel.
        {"BarGuy_Death.mp3", "BarGuy_Death", ""},
        {"JetPack_Idle.mp3", "JetPack_Idle", ""},
        {"JetPack_Death.mp3", "JetPack_Death", ""},
        {"Office_Death.mp3", "Office_Death", ""},
        {"Baseball_Idle.mp3", "Baseball_Idle", ""},
        {"Baseball_Humiliation.mp3", "Baseball_Humiliation", ""},
        {"EatingContest_Death.mp3", "EatingContest_Death", ""},
        {"BBQ_IdleGriller.mp3", "BBQ_IdleGriller", ""},
        {"BBQ_IdleDunkard.mp3", "BBQ_IdleDunkard", ""},
        {"BBQ_Death.mp3", "BBQ_Death", ""},
        {"Cowboy_Idle.mp3", "Cowboy_Idle", ""},
        {"Cowboy_Death.mp3", "Cowboy_Death", ""},
        {"WreckingBall_Death.mp3", "WreckingBall_Death", ""},
        {"Builder_Idle.mp3", "Builder_Idle", ""},
        {"Builder_Death.mp3", "Builder_Death", ""},
        {"Player_ScopeCracked.mp3", "playerShot", ""},
        {"Guard_CrouchingAlert.mp3", "guard_crouching_alert", ""},
        {"Guard_StandingAlert.mp3", "guard_standing_alert", ""},
        {"Guard_AK47_shot1.mp3", "guard_ak47_shot1", ""},
        {"Guard_AK47_shot1.mp3", "guard_ar_shot1", ""},
        {"HLVMissionSuccess_mixdown.mp3", "missionSuccessSound", ""},
        {"ReverseStingerShorter.mp3", "missionFailSound", ""},
        {"Bullet_Ricochet.mp3", "Bullet_Ricochet", ""},
        {"Positive_Reward.mp3", "Positive_Reward", ""},
        {"Unlock_Level.mp3", "Unlock_Level", ""},
        {"Deep_Store_Item_Unlock_Open_1.mp3", "Deep_Store_Item_Unlock_Open_1", ""},
        {"slap_cloth_short.mp3", "slap_cloth_short", ""},
        {"PistolShotDistance.mp3", "PistolShotDistance", ""},
        {"police_sirens.mp3", "police_sirens", ""},
        {"Chest_Legendary_Open_lighterItems.mp3", "Chest_Legendary_Open_lighterItems", ""},
        {"item_slam.mp3", "item_slam", ""},
    };
    // The list is filled on the first call and lives until the program ends, so a caller may keep
    // this reference and no call copies the rows.
    return rows;
}

}  // namespace shell
