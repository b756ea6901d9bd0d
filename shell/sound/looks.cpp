// The draw of a look. The hat is rounded half up from the exact product, so a draw just under
// 1/90 still gives hat 2: 2 and 47 come with half the chance of the hats between.
#include "shell/sound/looks.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/value.h"

namespace shell {
namespace {

// Reads the record's number at the key; false when it holds none.
bool numberAt(const rt::Value& record, std::string_view key, double& out) {
    const rt::Value& v = record[key];
    if (!v.isNumeric()) return false;
    out = v.asNumber();
    return true;
}

bool isFemaleId(const rt::List& ids, int32_t id) {
    return std::any_of(ids.begin(), ids.end(), [id](const rt::Value& v) { return v.isNumeric() && v.asNumber() == id; });
}

int32_t roundHalfUp(double x) {
    double whole = std::floor(x);
    return rt::toInt32(x - whole >= 0.5 ? whole + 1 : whole);
}

}  // namespace

void createLooksArrayExc(RootState& root) {
    if (!root.looksArrayExc) root.looksArrayExc.emplace();
    if (!root.faceArrayExc || !root.hatArrayExc) return;
    // A face without a hat at its index makes no pair.
    size_t n = std::min(root.faceArrayExc->size(), root.hatArrayExc->size());
    for (size_t i = 0; i < n; ++i)
        root.looksArrayExc->push_back(rt::Record{{"face", (*root.faceArrayExc)[i]}, {"hat", (*root.hatArrayExc)[i]}});
}

LookRecord getRandomLooks(const RootState& root, rt::Random& random) {
    LookRecord look;
    look.face = rt::toInt32(std::floor(random.next() * 36)) + 2;
    look.hat = roundHalfUp(random.next() * 45) + 2;
    if (!root.looksArrayExc) return look;

    static const rt::List kNoIds;
    const rt::List& femaleIds = root.femaleAttributesArray ? *root.femaleAttributesArray : kNoIds;
    // The female test runs after every pair, but its answer can only change when the hat moves,
    // so it is asked again only then.
    bool female = false, tested = false;
    for (const rt::Value& pair : *root.looksArrayExc) {
        double face = 0, hat = 0;
        bool moved = numberAt(pair, "face", face) && face == look.face && numberAt(pair, "hat", hat) && hat == look.hat;
        if (moved) ++look.hat;
        if (!female && (moved || !tested)) {
            female = isFemaleId(femaleIds, look.face) || isFemaleId(femaleIds, look.hat);
            tested = true;
        }
    }
    if (female) look.gender = "female";
    return look;
}

}  // namespace shell
