// The dealers and their missions: building them from a string table, handing records out, and
// doubling a dealer's missions for its level.
#include "shell/records/dealer_handler.h"

#include <utility>

#include "localisation/string_key.h"

namespace shell {
namespace {

// Stores into whole-number fields go through the checked conversion, so a doubling that outgrows
// 32 bits wraps as defined instead of overflowing.
int32_t doubled(int32_t value, int32_t multiplier) {
    // The product is formed in double, where twice an int32_t is exact, so only the conversion can
    // wrap. 5400 coins fit through eighteen doublings (1415577600); the nineteenth gives
    // 2831155200, which wraps to -1463812096.
    return rt::toInt32(static_cast<double>(value) * multiplier);
}

}  // namespace

Mission::Mission(std::string missionTitle, std::string missionDescription, std::string missionLabel,
                 int32_t missionEnergy, int32_t missionDistance, int32_t missionWind, int32_t XPReward,
                 int32_t coinsReward, bool hardMission)
    : missionTitle(std::move(missionTitle)),
      missionDescription(std::move(missionDescription)),
      missionLabel(std::move(missionLabel)),
      missionEnergy(missionEnergy),
      missionDistance(missionDistance),
      missionWind(missionWind),
      XPReward(XPReward),
      coinsReward(coinsReward),
      hardMission(hardMission) {}

// Appends, so the order of calls fixes each mission's position, which is the missionID that
// DealerHandler::getMission takes.
void Dealer::createMission(std::string missionTitle, std::string missionDescription, std::string missionLabel,
                           int32_t missionEnergy, int32_t missionDistance, int32_t missionWind,
                           int32_t XPReward, int32_t coinsReward, bool hardMission) {
    missionsArray.push_back(std::make_shared<Mission>(std::move(missionTitle), std::move(missionDescription),
                                                      std::move(missionLabel), missionEnergy, missionDistance,
                                                      missionWind, XPReward, coinsReward, hardMission));
}

// Works in place on the shared records, so a screen already holding one sees the new numbers.
// Calls compound: 150 coins become 300, then 600. Energy and the hard flag stay as built, and a
// distance or wind of 0 stays 0.
void Dealer::updateMissionAttributes() {
    for (const std::shared_ptr<Mission>& m : missionsArray) {
        m->missionDistance = doubled(m->missionDistance, _multiplier);
        m->missionWind = doubled(m->missionWind, _multiplier);
        m->XPReward = doubled(m->XPReward, _multiplier);
        m->coinsReward = doubled(m->coinsReward, _multiplier);
    }
}

void DealerHandler::createMissions(const rt::List& languageArray) {
    auto texts = std::make_shared<StringList>();
    texts->reserve(languageArray.size());
    for (const rt::Value& entry : languageArray) texts->push_back(entry.toText());
    createMissions(std::move(texts));
}

void DealerHandler::createMissions(StringListRef languageArray) {
    // Set before the table is built, since buildMissionTable reads its texts through getString,
    // which dereferences this pointer without a test; hence the empty list in place of null.
    _langArray = languageArray ? std::move(languageArray) : std::make_shared<const StringList>();
    // New dealers, not emptied old ones: a record that a screen still holds keeps its values.
    dealer1 = std::make_shared<Dealer>();
    dealer2 = std::make_shared<Dealer>();
    dealer3 = std::make_shared<Dealer>();
    dealer4 = std::make_shared<Dealer>();
    buildMissionTable();
    // The index is the dealerID: 0 gives dealer1, yet 4 gives dealer4 because of the gap at 3.
    dealersArray = {dealer1, dealer2, dealer3, nullptr, dealer4};
    // The fresh records are undoubled again, so the next claim must succeed.
    _levelsApplied = false;
}

std::string DealerHandler::getString(std::string_view id) const {
    return lookupString(*_langArray, id);
}

// The sign is tested before the cast, as a negative ID would turn into a huge index. The plain
// pointer owns nothing and is good only until the next createMissions replaces the dealers.
Dealer* DealerHandler::dealerAt(int32_t dealerID) const {
    if (dealerID < 0 || static_cast<size_t>(dealerID) >= dealersArray.size()) return nullptr;
    return dealersArray[static_cast<size_t>(dealerID)].get();
}

std::shared_ptr<Mission> DealerHandler::getMission(int32_t dealerID, int32_t missionID) const {
    const Dealer* dealer = dealerAt(dealerID);
    if (!dealer || missionID < 0 || static_cast<size_t>(missionID) >= dealer->missionsArray.size()) {
        return nullptr;
    }
    return dealer->missionsArray[static_cast<size_t>(missionID)];
}

int32_t DealerHandler::getTotalMissions(int32_t dealerID) const {
    const Dealer* dealer = dealerAt(dealerID);
    return dealer ? static_cast<int32_t>(dealer->missionsArray.size()) : 0;
}

void DealerHandler::updateMissionAttributes(int32_t dealerID) {
    if (Dealer* dealer = dealerAt(dealerID)) dealer->updateMissionAttributes();
}

// Testing and marking are one step, so the caller should claim first and double only on true.
// Doubling again on the same build would turn 80 XP into 320 instead of 160.
bool DealerHandler::claimLevelApplication() {
    if (_levelsApplied) return false;
    _levelsApplied = true;
    return true;
}

}  // namespace shell
