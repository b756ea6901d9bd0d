// The name table of the easing curves in clip files.
#include "runtime/library/curve_names.h"

#include <array>
#include <utility>

namespace rt {

// Turns a curve name into its `Ease` by a linear scan of a fixed table, and gives `nullopt` when
// no entry matches, so the caller decides what an unknown name means.
std::optional<Ease> clipCurveFromName(std::string_view name) {
    // The size must follow the rows: 28 names for 25 curves, as the three strong names share the
    // quint values. Too many rows fail to compile; too few leave entries with an empty name, which
    // an empty input would match.
    static constexpr std::array<std::pair<std::string_view, Ease>, 28> kNames{{
        {"linear", Ease::Linear},
        {"quadIn", Ease::QuadIn},       {"quadOut", Ease::QuadOut},       {"quadInOut", Ease::QuadInOut},
        {"cubicIn", Ease::CubicIn},     {"cubicOut", Ease::CubicOut},     {"cubicInOut", Ease::CubicInOut},
        {"quartIn", Ease::QuartIn},     {"quartOut", Ease::QuartOut},     {"quartInOut", Ease::QuartInOut},
        {"quintIn", Ease::QuintIn},     {"quintOut", Ease::QuintOut},     {"quintInOut", Ease::QuintInOut},
        {"strongIn", Ease::QuintIn},    {"strongOut", Ease::QuintOut},    {"strongInOut", Ease::QuintInOut},
        {"sineIn", Ease::SineIn},       {"sineOut", Ease::SineOut},       {"sineInOut", Ease::SineInOut},
        {"backIn", Ease::BackIn},       {"backOut", Ease::BackOut},       {"backInOut", Ease::BackInOut},
        {"bounceIn", Ease::BounceIn},   {"bounceOut", Ease::BounceOut},   {"bounceInOut", Ease::BounceInOut},
        {"elasticIn", Ease::ElasticIn}, {"elasticOut", Ease::ElasticOut}, {"elasticInOut", Ease::ElasticInOut},
    }};
    for (const auto& [n, e] : kNames) {
        // The match is exact: "quadIn" is found, "QuadIn" is not.
        if (n == name) return e;
    }
    return std::nullopt;
}

}  // namespace rt
