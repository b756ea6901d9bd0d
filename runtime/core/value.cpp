// Value's kinds and the number conversions shared by every int field of the game.
#include "runtime/core/value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/core/errors.h"

namespace rt {

namespace {
// Reads a Value in two ways. The as-methods demand the exact kind and throw through wrongKind,
// while truthy, toNumber and toText accept any kind and follow script rules. The free conversions
// below carry the number and text rules, and the members call them. This shared null is what a
// failed member lookup refers to.
const Value kNull;

[[noreturn]] void wrongKind(Value::Kind want, Value::Kind have) {
    throw ScriptError("value is " + std::string(Value::kindName(have)) + ", not " +
                      std::string(Value::kindName(want)));
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string_view Value::kindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Number: return "number";
        case Kind::Text: return "text";
        case Kind::List: return "list";
        case Kind::Record: return "record";
    }
    return "?";
}

bool Value::asBool() const {
    if (!isBool()) wrongKind(Kind::Bool, kind());
    return std::get<bool>(v_);
}
int32_t Value::asInt() const {
    if (!isInt()) wrongKind(Kind::Int, kind());
    return std::get<int32_t>(v_);
}
double Value::asNumber() const {
    // A whole number widens to a real without loss; the opposite direction is refused by asInt.
    if (isInt()) return std::get<int32_t>(v_);
    if (!isNumber()) wrongKind(Kind::Number, kind());
    return std::get<double>(v_);
}
const std::string& Value::asText() const {
    if (!isText()) wrongKind(Kind::Text, kind());
    return std::get<std::string>(v_);
}
const List& Value::asList() const {
    if (!isList()) wrongKind(Kind::List, kind());
    return std::get<List>(v_);
}
List& Value::asList() {
    if (!isList()) wrongKind(Kind::List, kind());
    return std::get<List>(v_);
}
const Record& Value::asRecord() const {
    if (!isRecord()) wrongKind(Kind::Record, kind());
    return std::get<Record>(v_);
}
Record& Value::asRecord() {
    if (!isRecord()) wrongKind(Kind::Record, kind());
    return std::get<Record>(v_);
}

bool Value::truthy() const {
    switch (kind()) {
        case Kind::Null: return false;
        case Kind::Bool: return std::get<bool>(v_);
        case Kind::Int: return std::get<int32_t>(v_) != 0;
        case Kind::Number: {
            double d = std::get<double>(v_);
            return d != 0 && !std::isnan(d);
        }
        // Only the empty text is false, so "0" and "false" both count as true.
        case Kind::Text: return !std::get<std::string>(v_).empty();
        // Lists and records are true even when empty.
        default: return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        case Kind::Int: return std::get<int32_t>(v_);
        case Kind::Number: return std::get<double>(v_);
        // The namespace is spelled out because the member of the same name hides the free
        // function.
        case Kind::Text: return rt::toNumber(std::get<std::string>(v_));
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Kind::Int: return std::to_string(std::get<int32_t>(v_));
        case Kind::Number: return rt::toText(std::get<double>(v_));
        case Kind::Text: return std::get<std::string>(v_);
        case Kind::List: {
            std::string out;
            const List& l = std::get<List>(v_);
            for (size_t i = 0; i < l.size(); ++i) {
                if (i) out += ',';
                // A null inside a list prints as nothing, though a null on its own prints "null":
                // the list 1, null, 2 gives "1,,2".
                if (!l[i].isNull()) out += l[i].toText();
            }
            return out;
        }
        case Kind::Record: return "[object Object]";
    }
    return {};
}

const Value& Value::operator[](std::string_view key) const {
    // Returning the shared null for a non-record lets lookups be chained without a check at each
    // step. The reference to a found member lasts only as long as that member stays in its record.
    if (!isRecord()) return kNull;
    const Record& r = std::get<Record>(v_);
    auto it = r.find(key);
    return it == r.end() ? kNull : it->second;
}

bool Value::operator==(const Value& o) const {
    if (isNumber() && o.isNumber()) {
        double a = std::get<double>(v_), b = std::get<double>(o.v_);
        // NaN equals NaN here, unlike in plain C++, so a value compares equal to its own copy.
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    // The kinds must match too: the whole number 1 and the real 1.0 are not equal.
    return v_ == o.v_;
}

uint32_t toUint32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its input, so negatives are lifted into range: -1 becomes 4294967295.
    // The cast below would be undefined for a negative value.
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

int32_t toInt32(double d) {
    // The upper half of the unsigned range becomes negative: 3000000000 gives -1294967296.
    uint32_t u = toUint32(d);
    return static_cast<int32_t>(u);  // two's complement wrap, defined since C++20
}

double toNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    // Text of white space alone is also 0, since the trim comes first.
    if (s.empty()) return 0;
    bool neg = false;
    std::string_view body = s;
    if (body[0] == '+' || body[0] == '-') {
        // The sign is taken off here because from_chars accepts no leading plus, and so that hex
        // and "Infinity" can carry one too.
        neg = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") return neg ? -std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::infinity();
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        uint64_t v = 0;
        auto [p, ec] = std::from_chars(body.data() + 2, body.data() + body.size(), v, 16);
        // All the digits must be used: "0x1F" is 31, while "0x1G" is NaN, as is a value that does
        // not fit 64 bits.
        if (ec != std::errc() || p != body.data() + body.size()) return std::numeric_limits<double>::quiet_NaN();
        return neg ? -static_cast<double>(v) : static_cast<double>(v);
    }
    // from_chars accepts "inf"/"nan" spellings the scripts do not; only digits, '.', and exponents pass.
    for (char c : body) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return std::numeric_limits<double>::quiet_NaN();
    }
    double v = 0;
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    if (p != body.data() + body.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return std::numeric_limits<double>::quiet_NaN();
    if (ec == std::errc::result_out_of_range) v = std::numeric_limits<double>::infinity();
    return neg ? -v : v;
}

std::string toText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Below 1e21 a whole number is written out in full, at most 21 digits and a sign, which fits
    // the buffer. From 1e21 on it takes the shortest form, such as "1e+21".
    if (d == std::trunc(d) && std::fabs(d) < 1e21) {
        char buf[32];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 0);
        (void)ec;
        std::string s(buf, p);
        // Negative zero prints without its sign.
        return s == "-0" ? "0" : s;
    }
    char buf[40];
    // Without a precision, to_chars writes the fewest digits that read back as the same double, so
    // 0.1 prints as "0.1".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
    (void)ec;
    return std::string(buf, p);
}

}  // namespace rt
