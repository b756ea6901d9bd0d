// The saved form of values: JSON that gives back exactly what was stored, with caps on depth and
// size. Neither direction throws; a refusal says why.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/core/value.h"

// Whole numbers and reals stay apart (a real always carries a fraction or an exponent: 3.0); NaN
// and the infinities are tagged records ({"$real":"NaN"}, "Infinity", "-Infinity"); null is
// written out, so a key with no value is not a missing key; a record key that begins with '$'
// gets one more '$', so that no record reads as a tag. Texts are UTF-8.
namespace rt {

// The deepest nesting of lists and records (JSON arrays and objects, tags included) in one text,
// counting the text's outermost level.
inline constexpr int kValueMaxDepth = 32;
// The longest text written or read.
inline constexpr std::size_t kValueMaxBytes = std::size_t{1} << 20;

struct EncodedValue {
    std::string text;
    std::string error;  // empty when encoded

    bool ok() const { return error.empty(); }
};

struct DecodedValue {
    Value value;
    std::string error;  // empty when decoded

    bool ok() const { return error.empty(); }
};

// enclosingDepth: levels of nesting that the caller's text puts around this one, counted against
// the cap. Bytes of a text that are not UTF-8 are written as U+FFFD, so a save never fails on a
// bad text; that is the one change a round trip can make.
EncodedValue encodeValue(const Value& value, int enclosingDepth = 0);
EncodedValue encodeValue(const Record& record, int enclosingDepth = 0);

// Whole numbers beyond 32 bits (never written by encodeValue) are read as reals, for the int
// fields' own conversion to deal with.
DecodedValue decodeValue(std::string_view text);

}  // namespace rt
