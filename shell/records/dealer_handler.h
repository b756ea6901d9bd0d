// The dealers' contracts: one plain record per mission, one dealer per city-map slot, and the
// handler that rebuilds all 47 missions from a string table whenever a language is loaded. Records
// are shared: a screen that holds a mission keeps it alive across a rebuild, which drops only the
// handler's references.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/value.h"

namespace shell {

class Mission {
public:
    Mission(std::string missionTitle, std::string missionDescription, std::string missionLabel,
            int32_t missionEnergy, int32_t missionDistance, int32_t missionWind, int32_t XPReward,
            int32_t coinsReward, bool hardMission);

    std::string missionTitle;
    std::string missionDescription;
    std::string missionLabel;  // frame label of the mission's scene: must match byte for byte
    int32_t missionEnergy;
    int32_t missionDistance;
    int32_t missionWind;
    int32_t XPReward;
    int32_t coinsReward;
    bool hardMission;
};

class Dealer {
public:
    void createMission(std::string missionTitle, std::string missionDescription, std::string missionLabel,
                       int32_t missionEnergy, int32_t missionDistance, int32_t missionWind, int32_t XPReward,
                       int32_t coinsReward, bool hardMission);

    // Doubles distance, wind, XP and coins of every mission once more. It has no memory of the
    // dealer's level: whoever calls it keeps count.
    void updateMissionAttributes();

    std::vector<std::shared_ptr<Mission>> missionsArray;

private:
    int32_t _multiplier = 2;
};

class DealerHandler {
public:
    // The slots of the city map: 0 to 2 and 4 are dealers; 3 is the wanted board, which holds no
    // missions here; hostage events (5) have no slot.
    static constexpr int32_t kSlotCount = 5;

    // A loaded string table, shared read-only with the language manager that built it.
    using StringList = std::vector<std::string>;
    using StringListRef = std::shared_ptr<const StringList>;

    // Drops the previous build and builds every dealer afresh from `languageArray`, so every
    // mission comes back at its level-1 values and the dealer levels are due again. The handler
    // keeps the very list it is given; a null list counts as an empty one.
    void createMissions(StringListRef languageArray);
    // The same from a list of values (the root's `_languageArray`), whose texts are copied.
    void createMissions(const rt::List& languageArray);

    // The entry of the last build's table for a key such as "l277", or "null".
    std::string getString(std::string_view id) const;

    // The record itself (not a copy), or null for slot 3, a slot that is not one, a position
    // outside the list, and before the first build.
    std::shared_ptr<Mission> getMission(int32_t dealerID, int32_t missionID) const;

    // 23, 18, 5, 0 and 1 for slots 0 to 4 once built; 0 for any other slot and before a build.
    int32_t getTotalMissions(int32_t dealerID) const;

    // The slot's dealer doubles its missions once; nothing for a slot without a dealer.
    void updateMissionAttributes(int32_t dealerID);

    // The dealer levels go onto each build once: true for the first claim after a build, false for
    // every later one until the next build.
    bool claimLevelApplication();

    std::shared_ptr<Dealer> dealer1;
    std::shared_ptr<Dealer> dealer2;
    std::shared_ptr<Dealer> dealer3;
    std::shared_ptr<Dealer> dealer4;

private:
    // The 47 rows of the mission table, in build order (mission_table.cpp).
    void buildMissionTable();
    Dealer* dealerAt(int32_t dealerID) const;

    StringListRef _langArray = std::make_shared<const StringList>();
    // Slot to dealer; the wanted board's slot 3 holds a null placeholder.
    std::vector<std::shared_ptr<Dealer>> dealersArray;
    bool _levelsApplied = false;
};

}  // namespace shell
