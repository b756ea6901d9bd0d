// The dynamic value of the game's untyped fields, saved keys and script prints: null, flag, whole
// number, real, text, list or record. Also the checked number conversions every int store goes through.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

class Value;
using List = std::vector<Value>;
using Record = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Kind { Null, Bool, Int, Number, Text, List, Record };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int32_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(List l) : v_(std::move(l)) {}
    Value(Record r) : v_(std::move(r)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isNumber() const { return kind() == Kind::Number; }
    // Int or Number.
    bool isNumeric() const { return isInt() || isNumber(); }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }

    // Typed reads; a read of the wrong kind throws ScriptError.
    bool asBool() const;
    int32_t asInt() const;
    double asNumber() const;  // Int or Number
    const std::string& asText() const;
    const List& asList() const;
    List& asList();
    const Record& asRecord() const;
    Record& asRecord();

    // Loose reads in the manner of the game's scripts: never throw.
    bool truthy() const;
    double toNumber() const;
    std::string toText() const;

    // Record member, or null when this is not a record or lacks the key.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& o) const;

    static std::string_view kindName(Kind k);

private:
    std::variant<std::monostate, bool, int32_t, double, std::string, List, Record> v_;
};

// The checked conversions of a real to a 32-bit field: NaN and infinities give 0, a fraction is cut
// towards zero, and the rest wraps modulo 2^32.
int32_t toInt32(double d);
uint32_t toUint32(double d);

// Text to number as the scripts read it: white space trimmed, the empty text is 0, junk is NaN.
double toNumber(std::string_view text);

// Number to text: whole numbers print without a fraction, others with the shortest exact digits;
// NaN prints "NaN", infinities "Infinity" and "-Infinity".
std::string toText(double d);

}  // namespace rt
