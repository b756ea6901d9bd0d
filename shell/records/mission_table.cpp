// The dealers' contracts, in build order: title key, description key, scene label, energy, then the
// level-1 distance, wind, XP and coins, and the hard flag. Each row's texts are the two entries
// after the previous row's, from "l277" on; the labels are the mission holder's frame labels.
#include "shell/records/dealer_handler.h"

namespace shell {

// Needs the language list stored and four new dealers in place, as createMissions arranges. Rows
// are only appended, so running this on filled dealers would list every mission twice. A row's
// place within its dealer is its missionID, counted from 0, so inserting or moving a row renumbers
// the ones after it.
void DealerHandler::buildMissionTable() {
    // Returns each text by value, so the missions own their strings and don't depend on the
    // language list afterwards. A key without an entry yields the text "null" and the row is still
    // built, which keeps the positions steady.
    auto text = [this](std::string_view key) { return getString(key); };

    // For this dealer the title key's number is 277 plus twice the missionID: office_mission is
    // mission 3, so 277 + 6 gives "l283".
    Dealer& d1 = *dealer1;
    // With distance and wind at 0, a doubling changes only the rewards, here to 160 XP and 300
    // coins. The same holds for the next five rows.
    d1.createMission(text("l277"), text("l278"), "bar_mission", 1, 0, 0, 80, 150, false);
    d1.createMission(text("l279"), text("l280"), "artstudio_mission", 1, 0, 0, 85, 280, false);
    d1.createMission(text("l281"), text("l282"), "jetpack_mission", 1, 0, 0, 120, 420, false);
    d1.createMission(text("l283"), text("l284"), "office_mission", 1, 0, 0, 120, 550, false);
    d1.createMission(text("l285"), text("l286"), "battingCage_mission", 1, 0, 0, 120, 720, false);
    d1.createMission(text("l287"), text("l288"), "eatingContest_mission", 1, 0, 0, 135, 880, false);
    d1.createMission(text("l289"), text("l290"), "garbageTruck_mission", 1, 2, 0, 135, 990, false);
    d1.createMission(text("l291"), text("l292"), "hotdog_mission", 1, 5, 0, 135, 1200, false);
    d1.createMission(text("l293"), text("l294"), "juggler_mission", 1, 5, 0, 145, 1350, false);
    d1.createMission(text("l295"), text("l296"), "bbq_mission", 1, 10, 1, 145, 1500, false);
    d1.createMission(text("l297"), text("l298"), "wreckingBall_mission", 1, 10, 2, 145, 1620, false);
    d1.createMission(text("l299"), text("l300"), "movieset_mission", 1, 15, 1, 145, 1800, false);
    d1.createMission(text("l301"), text("l302"), "metalConcert_mission", 1, 15, 1, 150, 1980, false);
    // The accented letter is part of the scene's frame label: precomposed, two bytes in UTF-8.
    d1.createMission(text("l303"), text("l304"), "caf\u00e9_mission", 1, 30, 2, 150, 2200, true);
    d1.createMission(text("l305"), text("l306"), "restaurant_mission", 1, 25, 2, 150, 2500, false);
    // Coins don't rise steadily: this row pays 2100 after 2500, so nothing should take a later
    // position to mean a higher reward.
    d1.createMission(text("l307"), text("l308"), "billboard_mission", 1, 30, 5, 150, 2100, false);
    d1.createMission(text("l309"), text("l310"), "swimjump_mission", 1, 35, 2, 150, 2040, false);
    d1.createMission(text("l311"), text("l312"), "motorGarage_mission", 1, 40, 5, 155, 2160, false);
    // A hard row stands out by distance as well as by its flag: 80 here, between rows of 40 and
    // 60. The other hard rows also exceed both their neighbours.
    d1.createMission(text("l313"), text("l314"), "helipad_mission", 1, 80, 4, 155, 2280, true);
    d1.createMission(text("l315"), text("l316"), "office2_mission", 1, 60, 5, 155, 2400, false);
    d1.createMission(text("l317"), text("l318"), "trainstation_mission", 1, 70, 8, 155, 2520, false);
    d1.createMission(text("l319"), text("l320"), "tivoli_mission", 1, 80, 6, 158, 2640, false);
    d1.createMission(text("l321"), text("l322"), "graffiti_mission", 1, 90, 6, 160, 2760, false);

    // Positions start again at 0 while the text keys run on: 23 rows of two keys each end at
    // "l322", so this dealer begins at "l323".
    Dealer& d2 = *dealer2;
    d2.createMission(text("l323"), text("l324"), "taichi_mission", 1, 160, 5, 165, 2880, true);
    // The wind of 0 survives every doubling, while the distance goes from 120 to 240.
    d2.createMission(text("l325"), text("l326"), "dj_mission", 1, 120, 0, 165, 3000, false);
    d2.createMission(text("l327"), text("l328"), "circularSaw_mission", 1, 130, 6, 165, 3120, false);
    d2.createMission(text("l329"), text("l330"), "golfCourse_mission", 1, 140, 4, 165, 3240, false);
    d2.createMission(text("l331"), text("l332"), "windTurbine_mission", 1, 150, 8, 165, 3360, false);
    d2.createMission(text("l333"), text("l334"), "backdoorB_mission", 1, 220, 4, 165, 3480, true);
    d2.createMission(text("l335"), text("l336"), "spydrone1_mission", 1, 160, 8, 165, 3600, false);
    d2.createMission(text("l337"), text("l338"), "lawnmowing_mission", 1, 150, 4, 165, 3720, false);
    d2.createMission(text("l339"), text("l340"), "balcony_mission", 1, 190, 8, 165, 3840, false);
    d2.createMission(text("l341"), text("l342"), "tightrope_mission", 1, 200, 4, 165, 4080, false);
    d2.createMission(text("l343"), text("l344"), "morningGlory_mission", 1, 300, 8, 165, 3500, true);
    d2.createMission(text("l345"), text("l346"), "gamerStreaming_mission", 1, 250, 8, 165, 3600, false);
    d2.createMission(text("l347"), text("l348"), "spydrone2_mission", 1, 260, 6, 165, 3300, false);
    d2.createMission(text("l349"), text("l350"), "junkyard_mission", 1, 270, 6, 165, 4200, false);
    d2.createMission(text("l351"), text("l352"), "partyBoat_mission", 1, 280, 10, 165, 4320, false);
    d2.createMission(text("l353"), text("l354"), "carSalesman_mission", 1, 500, 12, 165, 4440, true);
    d2.createMission(text("l355"), text("l356"), "model_mission", 1, 450, 15, 165, 4500, false);
    d2.createMission(text("l357"), text("l358"), "thot_mission", 1, 550, 15, 165, 5400, false);

    // These rows carry energy 2, which the level doubling leaves alone, and their distances start
    // low again at 20.
    Dealer& d3 = *dealer3;
    d3.createMission(text("l359"), text("l360"), "airfield_mission", 2, 20, 3, 162, 3500, false);
    d3.createMission(text("l361"), text("l362"), "guardHeli_mission", 2, 25, 3, 300, 5000, false);
    // The label is compared byte for byte as spelled here, so it can change only together with the
    // scene's frame label. This row and the next two share all their numbers and differ just in
    // texts and label.
    d3.createMission(text("l363"), text("l364"), "indostrySilo_mission", 2, 40, 5, 165, 5650, false);
    d3.createMission(text("l365"), text("l366"), "lighthouse_mission", 2, 40, 5, 165, 5650, false);
    d3.createMission(text("l367"), text("l368"), "shipyard_mission", 2, 40, 5, 165, 5650, false);

    // The special dealer's one contract is the infiltration mission of its own scene.
    Dealer& d4 = *dealer4;
    // Reached as dealer 4, mission 0. One doubling gives 330 XP and 3600 coins, with distance and
    // wind still 0.
    d4.createMission(text("l369"), text("l370"), "infiltration_mission", 2, 0, 0, 165, 1800, false);
}

}  // namespace shell
