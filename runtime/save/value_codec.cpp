// Values to JSON through an nlohmann tree (its printer gives shortest exact reals and checks
// UTF-8); JSON to values through its event parser, so a hostile text is refused as it is read:
// nothing deeper than the cap is ever built, and nothing recurses on the text's depth.
#include "runtime/save/value_codec.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace rt {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kRealTag = "$real";

std::string depthError() { return "nested deeper than " + std::to_string(kValueMaxDepth) + " levels"; }

// depth: the containers around `value`.
bool toJson(const Value& value, int depth, Json& out, std::string& error);

// `depth + 1` counts this record itself: with 31 containers around it, it is the 32nd level and
// passes; with 32 it is refused. Since the test comes before the members are visited, the mutual
// recursion with toJson stops at the cap however deep the value goes.
bool recordToJson(const Record& record, int depth, Json& out, std::string& error) {
    if (depth + 1 > kValueMaxDepth) {
        error = depthError();
        return false;
    }
    out = Json::object();
    for (const auto& [key, member] : record) {
        Json j;
        if (!toJson(member, depth + 1, j, error)) return false;
        // A record's own "$real" is written as "$$real", and ValueBuilder::key takes the extra '$'
        // off again. Two different keys cannot meet here: escaped ones begin with "$$", and the
        // others do not begin with '$' at all.
        out.emplace(key.empty() || key[0] != '$' ? key : "$" + key, std::move(j));
    }
    return true;
}

bool toJson(const Value& value, int depth, Json& out, std::string& error) {
    switch (value.kind()) {
        case Value::Kind::Null: out = nullptr; return true;
        case Value::Kind::Bool: out = value.asBool(); return true;
        case Value::Kind::Int: out = static_cast<std::int64_t>(value.asInt()); return true;
        case Value::Kind::Number: {
            double d = value.asNumber();
            if (std::isfinite(d)) {
                // Stored as a floating-point node, so 3.0 is printed with its fraction and comes
                // back through number_float, not as an int.
                out = d;
                return true;
            }
            // The tag is an object and takes up a level of its own. Inside 32 containers a finite
            // real still fits, while an infinity is refused.
            if (depth + 1 > kValueMaxDepth) {
                error = depthError();
                return false;
            }
            const char* name = std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity";
            out = Json::object({{std::string(kRealTag), name}});
            return true;
        }
        case Value::Kind::Text: out = value.asText(); return true;
        case Value::Kind::List: {
            if (depth + 1 > kValueMaxDepth) {
                error = depthError();
                return false;
            }
            out = Json::array();
            const List& list = value.asList();
            out.get_ref<Json::array_t&>().reserve(list.size());
            for (const Value& item : list) {
                Json j;
                if (!toJson(item, depth + 1, j, error)) return false;
                out.push_back(std::move(j));
            }
            return true;
        }
        case Value::Kind::Record: return recordToJson(value.asRecord(), depth, out, error);
    }
    error = "unknown kind";
    return false;
}

// The size is measured on the finished text because the printer can lengthen it: quotes and
// control characters are escaped, and a stray byte 0xFF becomes the three bytes of U+FFFD.
EncodedValue finish(bool built, const Json& json, std::string error) {
    if (!built) return {{}, std::move(error)};
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kValueMaxBytes)
        return {{}, std::to_string(text.size()) + " bytes, over the cap of " + std::to_string(kValueMaxBytes)};
    return {std::move(text), {}};
}

// Turns exceptions thrown while building or printing into an error text, which keeps the promise
// that encoding does not throw.
template <class F>
EncodedValue guardedEncode(F&& build) {
    try {
        return build();
    } catch (const std::exception& e) {
        return {{}, std::string("cannot encode: ") + e.what()};
    }
}

// Builds the value from the parser's events. Any refusal stops the parse at once.
class ValueBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    // The parser sends whole numbers with a minus sign here and the others to number_unsigned, so
    // both need the 32-bit test: -2147483648 stays an int, -2147483649 becomes a real.
    bool number_integer(number_integer_t i) {
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
            return put(Value(static_cast<double>(i)));
        return put(Value(static_cast<std::int32_t>(i)));
    }
    // 2147483647 stays an int and 2147483648 becomes a real. The limit is cast to the unsigned
    // type so that both sides of the comparison have the same signedness.
    bool number_unsigned(number_unsigned_t u) {
        if (u > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max()))
            return put(Value(static_cast<double>(u)));
        return put(Value(static_cast<std::int32_t>(u)));
    }
    bool number_float(number_float_t d, const string_t&) { return put(Value(d)); }
    bool string(string_t& s) { return put(Value(std::move(s))); }
    bool binary(binary_t&) { return fail("binary data"); }

    bool start_object(std::size_t) { return open(Value(Record{})); }
    // Sorts a key into one of three cases: "$$real" is an escaped key and is kept as "$real",
    // "$real" itself announces a tagged real, and any other key with a single '$' is refused.
    // `tagNext` is cleared first so that a tag affects only the value right after it.
    bool key(string_t& k) {
        Frame& top = stack_.back();
        top.tagNext = false;
        if (!k.empty() && k[0] == '$') {
            if (k.size() > 1 && k[1] == '$') {
                top.key = k.substr(1);
                return true;
            }
            if (k != kRealTag) return fail("unknown tag \"" + k + "\"");
            top.tagNext = true;
            return true;
        }
        top.key = std::move(k);
        return true;
    }
    // The frame is popped before put() runs, so the finished value lands in the parent. A plain
    // object hands over its record; {"$real":"NaN"} hands over a real instead.
    bool end_object() {
        Frame top = std::move(stack_.back());
        stack_.pop_back();
        if (!top.tag) return put(std::move(top.container));
        // Tested at the close, so a member before the tag and one after it are both refused.
        if (!top.container.asRecord().empty()) return fail("a tagged real with other members");
        const Value& t = *top.tag;
        // A tag value that is not text gives an empty name, which falls through to the refusal
        // below. The view points into `top`, which outlives it.
        std::string_view name = t.isText() ? std::string_view(t.asText()) : std::string_view();
        double d;
        if (name == "NaN") {
            d = std::numeric_limits<double>::quiet_NaN();
        } else if (name == "Infinity") {
            d = std::numeric_limits<double>::infinity();
        } else if (name == "-Infinity") {
            d = -std::numeric_limits<double>::infinity();
        } else {
            return fail("a tagged real that is not NaN, Infinity or -Infinity");
        }
        return put(Value(d));
    }
    bool start_array(std::size_t) { return open(Value(List{})); }
    bool end_array() {
        Value list = std::move(stack_.back().container);
        stack_.pop_back();
        return put(std::move(list));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return fail(std::string("not JSON: ") + e.what());
    }

    std::optional<Value>& result() { return root_; }
    const std::string& error() const { return error_; }

private:
    // One open list or object. `key` waits for its value, `tagNext` says that the next value
    // belongs to the tag, and `tag` holds that value until the object closes.
    struct Frame {
        Value container;
        std::string key;
        bool tagNext = false;
        std::optional<Value> tag;
    };

    // The first reason is kept. Returning false is what tells the parser to stop.
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    // The stack's size is the number of containers already open, so the 33rd is refused before a
    // frame exists for it.
    bool open(Value container) {
        if (static_cast<int>(stack_.size()) + 1 > kValueMaxDepth) return fail(depthError());
        stack_.push_back(Frame{std::move(container), {}, false, std::nullopt});
        return true;
    }

    // Scalars and closed containers alike arrive here and go to the innermost open frame, or
    // become the result when none is open. For an object, key() has already run and chosen between
    // tag and member.
    bool put(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (top.container.isList()) {
            top.container.asList().push_back(std::move(v));
            return true;
        }
        if (top.tagNext) {
            if (top.tag) return fail("a repeated tag");
            top.tag = std::move(v);
            return true;
        }
        // A duplicate key is refused instead of one value silently winning. The message takes the
        // name from the map's entry, since `top.key` has been handed over to the call.
        auto [it, added] = top.container.asRecord().try_emplace(std::move(top.key), std::move(v));
        if (!added) return fail("the key \"" + it->first + "\" appears twice");
        return true;
    }

    std::vector<Frame> stack_;
    std::optional<Value> root_;
    std::string error_;
};

}  // namespace

EncodedValue encodeValue(const Value& value, int enclosingDepth) {
    return guardedEncode([&] {
        Json json;
        std::string error;
        bool built = toJson(value, enclosingDepth, json, error);
        return finish(built, json, std::move(error));
    });
}

// Starts at recordToJson, so the record need not be wrapped in a Value first. With an
// enclosingDepth of 1, as encodeSave passes, the record is level 2 and 30 levels remain below it.
EncodedValue encodeValue(const Record& record, int enclosingDepth) {
    return guardedEncode([&] {
        Json json;
        std::string error;
        bool built = recordToJson(record, enclosingDepth, json, error);
        return finish(built, json, std::move(error));
    });
}

// The size is tested before parsing, which bounds the work and memory one text can cost.
DecodedValue decodeValue(std::string_view text) {
    if (text.size() > kValueMaxBytes)
        return {Value(), std::to_string(text.size()) + " bytes, over the cap of " + std::to_string(kValueMaxBytes)};
    try {
        ValueBuilder builder;
        // The final `true` asks for strict parsing: anything but whitespace after the first
        // complete value is an error, so `{} x` is refused.
        bool parsed = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true);
        if (!parsed || !builder.result())
            return {Value(), builder.error().empty() ? std::string("not JSON") : builder.error()};
        return {std::move(*builder.result()), {}};
    } catch (const std::exception& e) {
        return {Value(), std::string("cannot decode: ") + e.what()};
    }
}

}  // namespace rt
