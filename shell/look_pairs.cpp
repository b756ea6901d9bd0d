// The excluded face-and-hat pairs as the art team listed them, face by face, with runs of hats
// written as spans; they are expanded in order once. The random-looks helper of the sound and looks
// concern may take this table over.
#include "shell/look_pairs.h"

#include "shell/game_root.h"

namespace shell {

namespace {

// One hat, or a run of hats from `first` to `last`. A lone number converts, so a row reads as the
// list was written.
struct Hats {
    Hats(int32_t hat) : first(hat), last(hat) {}
    int32_t first, last;
};

Hats run(int32_t first, int32_t last) {
    Hats h(first);
    h.last = last;
    return h;
}

struct FaceRow {
    int32_t face;
    std::vector<Hats> hats;
};

// Faces 2, 4, 11, 13, 14, 26, 28, 32, 33, 35, 36 and 37 go with every hat.
const FaceRow kRows[] = {
    {3, {5, 7, 8, 11, 13, 15, 17, 19, 22, 23, 28, 34, run(39, 45)}},
    {5, {run(5, 8), 11, 13, 17, 22, run(39, 45)}},
    {6, {5, 17, run(39, 43)}},
    {7, {5, 11, 17, run(39, 45)}},
    {8, {5, 17, 22, run(39, 44)}},
    {9, {5, 13, 17, 22, 23, 29, 32, 34, 36, run(39, 45)}},
    {10, {5, 11, 16, 17, 19, 22, 26, 28, 32, 36, run(39, 45)}},
    {12, {5, 11, 13, 16, 17, 22, 28, 32, run(39, 44)}},
    {15, {3, 9, 11, 12, 15, 18, 20, 21, 24, run(26, 28), 31, 34, 35, 37, 38}},
    {16, {5, 17}},
    {17, {5, run(11, 15), run(17, 19), 22, 23, 28, run(39, 45)}},
    {18, {run(3, 7), 11, run(13, 18), 20, 22, 27, run(32, 35), run(39, 45)}},
    {19, {run(3, 7), 11, run(13, 18), 20, 22, 27, run(32, 35), run(39, 44)}},
    {20, {5, 14, 15, 17, 18, run(39, 45)}},
    {21, {32, 35, run(39, 45)}},
    {22, {32, 35}},
    {23, {11, 14, 15, 27, run(31, 35), 37, 38}},
    {24, {3, 6, 7, 11, 14, 15, 18, 27, run(31, 35), 37, 38}},
    {25, {run(39, 45)}},
    {27, {run(39, 45)}},
    {29, {5, 9, 10, 15, 39, 40, 42, 45}},
    {30, {5, 17}},
    {31, {5, 17, run(39, 41), 43, 44}},
    {34, {3, 4, 6, run(8, 12), 15, 18, 20, 21, 23, 24, 26, 27, 30, 31, 34, 41}},
};

std::vector<LookPair> expand() {
    std::vector<LookPair> out;
    for (const FaceRow& row : kRows)
        for (const Hats& h : row.hats)
            for (int32_t hat = h.first; hat <= h.last; ++hat) out.push_back({row.face, hat});
    return out;
}

}  // namespace

const std::vector<LookPair>& lookExclusionPairs() {
    static const std::vector<LookPair> pairs = expand();
    return pairs;
}

void GameRoot::createLooksArrayExc() {
    if (!looksArrayExc) looksArrayExc = rt::List{};
    const rt::List empty;
    const rt::List& faces = faceArrayExc ? *faceArrayExc : empty;
    const rt::List& hats = hatArrayExc ? *hatArrayExc : empty;
    for (size_t i = 0; i < faces.size(); ++i) {
        rt::Value hat = i < hats.size() ? hats[i] : rt::Value();
        looksArrayExc->push_back(rt::Record{{"face", faces[i]}, {"hat", hat}});
    }
}

}  // namespace shell
