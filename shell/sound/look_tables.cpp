// The excluded face-and-hat pairs, face by face, and the female ids. A face that is not listed
// (2, 4, 11, 13, 14, 26, 28, 32, 33, 35, 36, 37) goes with every hat.
#include "shell/sound/look_tables.h"

#include <array>
#include <vector>

#include "runtime/core/value.h"
#include "shell/sound/looks.h"

namespace shell {
namespace {

// One row of the compact form the pairs are written in; pairs() flattens the rows into the
// face-hat list that the rest of the code reads.
struct FaceExclusions {
    int32_t face;
    // The walk in getRandomLooks goes over the pairs once, so the order decides where a hat lands:
    // face 3 with hat 39 meets 39, 40 and on to 45 and ends on 46. In falling order it would stop
    // at 40, itself excluded. No row goes past 45, so a pushed hat stays within 47.
    std::vector<int32_t> hats;  // rising
};

// Built on the first call and unchanged afterwards, so spans over it stay valid.
const std::vector<LookExclusion>& pairs() {
    static const std::vector<LookExclusion> all = [] {
        const std::vector<FaceExclusions> byFace = {
            {3, {5, 7, 8, 11, 13, 15, 17, 19, 22, 23, 28, 34, 39, 40, 41, 42, 43, 44, 45}},
            {5, {5, 6, 7, 8, 11, 13, 17, 22, 39, 40, 41, 42, 43, 44, 45}},
            {6, {5, 17, 39, 40, 41, 42, 43}},
            {7, {5, 11, 17, 39, 40, 41, 42, 43, 44, 45}},
            {8, {5, 17, 22, 39, 40, 41, 42, 43, 44}},
            {9, {5, 13, 17, 22, 23, 29, 32, 34, 36, 39, 40, 41, 42, 43, 44, 45}},
            {10, {5, 11, 16, 17, 19, 22, 26, 28, 32, 36, 39, 40, 41, 42, 43, 44, 45}},
            {12, {5, 11, 13, 16, 17, 22, 28, 32, 39, 40, 41, 42, 43, 44}},
            {15, {3, 9, 11, 12, 15, 18, 20, 21, 24, 26, 27, 28, 31, 34, 35, 37, 38}},
            {16, {5, 17}},
            {17, {5, 11, 12, 13, 14, 15, 17, 18, 19, 22, 23, 28, 39, 40, 41, 42, 43, 44, 45}},
            {18, {3, 4, 5, 6, 7, 11, 13, 14, 15, 16, 17, 18, 20, 22, 27, 32, 33, 34, 35, 39, 40, 41, 42, 43, 44, 45}},
            {19, {3, 4, 5, 6, 7, 11, 13, 14, 15, 16, 17, 18, 20, 22, 27, 32, 33, 34, 35, 39, 40, 41, 42, 43, 44}},
            {20, {5, 14, 15, 17, 18, 39, 40, 41, 42, 43, 44, 45}},
            {21, {32, 35, 39, 40, 41, 42, 43, 44, 45}},
            {22, {32, 35}},
            {23, {11, 14, 15, 27, 31, 32, 33, 34, 35, 37, 38}},
            {24, {3, 6, 7, 11, 14, 15, 18, 27, 31, 32, 33, 34, 35, 37, 38}},
            {25, {39, 40, 41, 42, 43, 44, 45}},
            {27, {39, 40, 41, 42, 43, 44, 45}},
            {29, {5, 9, 10, 15, 39, 40, 42, 45}},
            {30, {5, 17}},
            {31, {5, 17, 39, 40, 41, 43, 44}},
            {34, {3, 4, 6, 8, 9, 10, 11, 12, 15, 18, 20, 21, 23, 24, 26, 27, 30, 31, 34, 41}},
        };
        std::vector<LookExclusion> out;
        // Row {16, {5, 17}} becomes {16, 5}, {16, 17}.
        for (const FaceExclusions& row : byFace)
            for (int32_t hat : row.hats) out.push_back({row.face, hat});
        return out;
    }();
    return all;
}

// Faces and hats share this one list, and each id is tested against both: 5 matches face 5 as well
// as hat 5, while 39 and up can match only hats, since faces end at 37.
constexpr std::array<int32_t, 11> kFemaleIds = {15, 34, 35, 36, 5, 17, 39, 40, 42, 43, 44};

}  // namespace

std::span<const LookExclusion> excludedLookPairs() { return pairs(); }

std::span<const int32_t> femaleLookIds() { return kFemaleIds; }

void setLookTables(RootState& root) {
    // Filled in step, because createLooksArrayExc pairs them by index.
    rt::List faces, hats;
    for (const LookExclusion& p : excludedLookPairs()) {
        faces.emplace_back(p.face);
        hats.emplace_back(p.hat);
    }
    root.faceArrayExc = std::move(faces);
    root.hatArrayExc = std::move(hats);
    // Emptied first because createLooksArrayExc appends; a second run would otherwise double the
    // pairs.
    root.looksArrayExc = rt::List{};
    rt::List female;
    for (int32_t id : femaleLookIds()) female.emplace_back(id);
    root.femaleAttributesArray = std::move(female);
    // Comes after both arrays are set, as it adds nothing while either is missing.
    createLooksArrayExc(root);
}

}  // namespace shell
