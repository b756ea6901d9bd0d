// Root fields as the runner reads and writes them, through the named-field registry, and the
// start-up's halt and its resume.
#include "shell/root_field_commands.h"

#include <cmath>
#include <limits>

#include "shell/root_state/root_fields.h"
#include "shell/startup_halt.h"

namespace shell {

// Turns the runner's words into reads and writes of named root fields, and reports or resumes the
// start-up's halt. Each command has a function that checks its word count and returns the JSON
// reply, while two recursive converters carry values between rt::Value and JSON. Single reads,
// including the one that answers a set, go through read, which masks the hidden field; fieldsLine
// applies the same mask itself. Bad input ends in a std::runtime_error.
FieldJson fieldValueToJson(const rt::Value& value) {
    switch (value.kind()) {
        case rt::Value::Kind::Null:
            return nullptr;
        case rt::Value::Kind::Bool:
            return value.asBool();
        case rt::Value::Kind::Int:
            return value.asInt();
        case rt::Value::Kind::Number: {
            double d = value.asNumber();
            // JSON has no NaN or infinity, and the library would print such a double as null,
            // which would look like an empty field.
            if (!std::isfinite(d)) return rt::toText(d);
            return d;
        }
        case rt::Value::Kind::Text:
            return value.asText();
        case rt::Value::Kind::List: {
            FieldJson out = FieldJson::array();
            for (const rt::Value& v : value.asList()) out.push_back(fieldValueToJson(v));
            return out;
        }
        case rt::Value::Kind::Record: {
            FieldJson out = FieldJson::object();
            for (const auto& [k, v] : value.asRecord()) out[k] = fieldValueToJson(v);
            return out;
        }
    }
    return nullptr;
}

rt::Value fieldValueFromJson(const FieldJson& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    // Integers are tested before is_number, which is true for them too; the other way round, 5
    // would become a real.
    if (json.is_number_integer()) {
        // Unsigned values are read as uint64_t, since the largest ones do not fit int64_t.
        // 2147483647 stays an int and 2147483648 becomes a real; beyond 2^53 a real can no longer
        // hold every whole number exactly.
        if (json.is_number_unsigned()) {
            auto u = json.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(u);
            return static_cast<double>(u);
        }
        auto i = json.get<int64_t>();
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(i);
        return static_cast<double>(i);
    }
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        rt::List out;
        for (const auto& item : json) out.push_back(fieldValueFromJson(item));
        return out;
    }
    // For parsed text only an object is left by now, as setLine has already turned discarded
    // values away.
    rt::Record out;
    for (const auto& [k, v] : json.items()) out[k] = fieldValueFromJson(v);
    return out;
}

namespace {
// This is only a lower bound, because the JSON after a name may itself contain spaces and so span
// several words. fieldLine, which takes nothing after the name, checks the exact count as well.
void takesName(const std::vector<std::string>& words, const char* usage) {
    if (words.size() < 2) throw std::runtime_error(std::string("usage: ") + usage);
}

// The store's key is a build setting that no print shows, a script's included.
bool hiddenField(std::string_view name) { return name == "GOOGLE_PLAY_INAPP_BILLING_KEY"; }

rt::Value read(const RootState& root, const std::string& name) {
    // Tested before the lookup, so the reply is the same whether or not the field holds a value.
    if (hiddenField(name)) return "(hidden)";
    auto v = getRootField(root, name);
    if (!v) throw std::runtime_error("no root field " + name);
    return *v;
}
}  // namespace

FieldJson fieldLine(const RootState& root, const std::vector<std::string>& words) {
    takesName(words, "field NAME");
    if (words.size() != 2) throw std::runtime_error("usage: field NAME");
    return FieldJson{{"field", words[1]}, {"value", fieldValueToJson(read(root, words[1]))}};
}

FieldJson fieldsLine(const RootState& root, const std::vector<std::string>& words) {
    if (words.size() != 1) throw std::runtime_error("usage: fields");
    FieldJson all = FieldJson::array();
    // The lookup below is dereferenced without a check, so it relies on getRootField knowing every
    // name that rootFields() lists.
    for (const FieldInfo& f : rootFields()) {
        all.push_back({{"name", f.name},
                       {"kind", fieldKindName(f.kind)},
                       {"value", fieldValueToJson(hiddenField(f.name) ? rt::Value("(hidden)")
                                                                      : *getRootField(root, f.name))}});
    }
    return FieldJson{{"fields", all}};
}

FieldJson setLine(RootState& root, const std::vector<std::string>& words, const std::string& rest) {
    takesName(words, "set NAME JSON");
    const std::string& name = words[1];
    // The JSON is cut from the raw text and not joined from the words, so spacing inside strings
    // survives. From language "ko" the name is found at 0 and the text left is "ko" with its
    // leading space, which the parser skips.
    std::string text = rest.substr(rest.find(name) + name.size());
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which the next line reports in this file's own words.
    FieldJson json = FieldJson::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("not a JSON value:" + text);
    auto kind = rootFieldKind(name);
    if (!kind) throw std::runtime_error("no root field " + name);
    if (json.is_null()) {
        // Objects are made by code: emptying one by name would pull it from under its users.
        if (*kind == FieldKind::Object || *kind == FieldKind::ObjectList || *kind == FieldKind::Function)
            throw std::runtime_error(std::string(setResultName(SetResult::NotSettable)) + ": " + name);
        clearRootField(root, name);
    } else {
        SetResult result = setRootField(root, name, fieldValueFromJson(json));
        if (result != SetResult::Stored)
            throw std::runtime_error(std::string(setResultName(result)) + ": " + name);
    }
    // The value is read back from the root, not echoed from the input, so the reply shows what the
    // field now holds, masked if it is the hidden one.
    return FieldJson{{"set", name}, {"value", fieldValueToJson(read(root, name))}};
}

FieldJson haltLine(GameRoot& root, const std::vector<std::string>& words) {
    if (words.size() != 1) throw std::runtime_error("usage: halt");
    return FieldJson{{"halt", std::string(startupHaltName(root.startupHalt()))}};
}

FieldJson resumeLine(GameRoot& root, const std::vector<std::string>& words) {
    if (words.size() != 2) throw std::runtime_error("usage: resume LABEL");
    root.resumeStartup(words[1]);
    // The halt is asked for after resumeStartup has returned, so the reply shows where the
    // start-up stands after the resume, not the halt it left.
    return FieldJson{{"resume", words[1]}, {"halt", std::string(startupHaltName(root.startupHalt()))}};
}

}  // namespace shell
