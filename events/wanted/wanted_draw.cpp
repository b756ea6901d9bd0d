// The wanted draw's own steps, in the order the entry of scene "Game" runs them. The shuffle takes
// the random engine itself, so forced draws in tests reach the counts and the picks, not the order.
#include "events/wanted/wanted_draw.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "runtime/core/errors.h"
#include "shell/game_root.h"
#include "shell/root_state/wanted_records.h"
#include "shell/sound/looks.h"

namespace events::wanted {

namespace {

// The scene the draw's `MNR` names, or none.
std::shared_ptr<shell::WantedScene> drawnScene(const shell::GameRoot& root) {
    // NaN needs its own test because NaN < 0 is false, and casting NaN or a negative number to an
    // index is undefined. A fraction is cut off: 1.9 picks scene 1.
    if (!root.wantedScenesArray || std::isnan(root.MNR) || root.MNR < 0) return nullptr;
    const auto index = static_cast<size_t>(root.MNR);
    if (index >= root.wantedScenesArray->size()) return nullptr;
    return (*root.wantedScenesArray)[index];
}

// Works on either kind of entry, piece or place; a null pointer counts as layer 0.
double layerOf(const shell::WantedSceneEntry& entry) {
    return std::visit([](const auto& p) { return p ? p->layer : 0.0; }, entry);
}

// A missing list reads as an empty one. The result is a copy, so getCrimes can shorten it without
// touching the root's list.
rt::List textsOf(const std::optional<rt::List>& list) { return list ? *list : rt::List{}; }

// How many entries getCrimes drops from the end of the list for a female target.
constexpr size_t kFemaleSkipsLastCrimes = 2;

}  // namespace

// For n = 11, r = 0.9 gives floor(9.9) = 9, while r = 0.2 gives 2, which is raised to 11 / 2 = 5.
// For n = 1 the half is 0, so the floor of 1 applies; for n = 0 the last min brings the result
// back to 0.
int32_t keptPlaces(size_t n, double r) {
    const auto count = static_cast<int32_t>(n);
    int32_t k = rt::toInt32(std::floor(r * static_cast<double>(n)));
    if (k < count / 2) k = count / 2;
    if (k <= 0) k = 1;
    return std::min(k, count);
}

void setupWantedTargets(shell::GameRoot& root, rt::Random& random) {
    const auto scene = drawnScene(root);
    if (!scene || scene->posArray.empty()) {
        rt::DiagLog::write("wanted draw: no scene table at MNR; no places drawn");
        return;
    }
    // Copies the pointers, not the places: the scene keeps its own row order, but marks and looks
    // written later land on the scene's own places.
    std::vector<std::shared_ptr<shell::WantedPlacement>> shuffled = scene->posArray;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    // The count is drawn after the shuffle has used the engine. The scene is not empty here, so at
    // least one place stays and front() below is valid.
    shuffled.resize(static_cast<size_t>(keptPlaces(shuffled.size(), random.next())));
    // Clears the whole scene, not just the kept places: a target marked by an earlier draw may be
    // among those dropped now.
    for (const auto& place : scene->posArray) place->isTarget = false;
    shuffled.front()->isTarget = true;
    root.posArray = std::make_shared<std::vector<std::shared_ptr<shell::WantedPlacement>>>(shuffled);

    auto all = std::make_shared<std::vector<shell::WantedSceneEntry>>();
    for (const auto& piece : scene->objectArray) all->emplace_back(piece);
    for (const auto& place : shuffled) all->emplace_back(place);
    // Pieces were added first and the sort is stable. In the square, olga_pole3 and the smoker at
    // -180, 258 both have layer 90, so the pole stays ahead.
    std::stable_sort(all->begin(), all->end(),
                     [](const auto& a, const auto& b) { return layerOf(a) < layerOf(b); });
    root.allObjectsSceneArray = std::move(all);
}

// Runs after setupWantedTargets, which fills posArray, and before getCrimes, which reads the
// gender of the first place.
void generateLooksWantedMissions(shell::GameRoot& root, rt::Random& random) {
    if (!root.posArray) return;
    for (const auto& place : *root.posArray) {
        const shell::LookRecord look = shell::getRandomLooks(root, random);
        place->faceID = look.face;
        place->hatID = look.hat;
        place->gender = look.gender;
    }
}

std::string randomFromArray(const rt::List& list, rt::Random& random) {
    if (list.empty()) return "";
    return list[static_cast<size_t>(random.below(static_cast<int32_t>(list.size())))].toText();
}

void getCrimes(shell::GameRoot& root, rt::Random& random) {
    rt::List crimes = textsOf(root.wantedDescrArray_crimes);
    const bool female = root.posArray && !root.posArray->empty() && root.posArray->front()->gender == "female";
    // Five crimes become the first three. A list of two or fewer stays whole, so the cut never
    // empties it.
    if (female && crimes.size() > kFemaleSkipsLastCrimes) crimes.resize(crimes.size() - kFemaleSkipsLastCrimes);
    root.crime1 = randomFromArray(crimes, random);
    // Drawing the second from the others gives the same pairs as drawing both until they differ.
    rt::List others;
    // Compared by text, so every entry that reads like the first crime is left out, not only the
    // one drawn.
    for (const rt::Value& c : crimes)
        if (c.toText() != *root.crime1) others.push_back(c);
    if (others.empty()) {
        rt::DiagLog::write("wanted draw: fewer than two different crimes");
        // Both crimes are set on this path too, which generateWantedDescription needs, as it reads
        // them without a test.
        root.crime2 = root.crime1;
        return;
    }
    root.crime2 = randomFromArray(others, random);
}

void generateWantedDescription(shell::GameRoot& root, rt::Random& random) {
    getCrimes(root, random);
    const std::string lastSeen = randomFromArray(textsOf(root.wantedDescrArray_lastSeenAt), random);
    root.wantedDescription = root.getString("l466") + " " + *root.crime1 + " " + root.getString("l467") + " " +
                             *root.crime2 + ".\n" + root.getString("l468") + " " + lastSeen;
}

// With top 500, r = 0 gives 1 and r = 0.5 gives 251; the min holds r = 1 at 500 instead of 501.
int32_t oneTo(int32_t top, double r) { return std::min(top, 1 + rt::toInt32(std::floor(r * top))); }

void randomizeRewards(shell::GameRoot& root, rt::Random& random) {
    // Coins take the first draw and XP the second; swapping them would change what a given random
    // sequence yields.
    root.randomizerForRewardsCoins = oneTo(kCoinsRandomizerTop, random.next());
    root.randomizerForRewardsXP = oneTo(kXPRandomizerTop, random.next());
}

}  // namespace events::wanted
