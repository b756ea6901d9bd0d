// Writing and checking the save file's bytes. The checks run cheapest first, and the JSON is only
// parsed once the checksum has vouched for it.
#include "runtime/save/save_format.h"

#include <nlohmann/json.hpp>

#include "runtime/save/crc32.h"
#include "runtime/save/value_codec.h"

namespace rt {

namespace {

// Byte i of the output holds bits 8i to 8i+7 of `v`, whatever the machine's own byte order: a
// generation of 258 in 8 bytes is written 02 01 00 00 00 00 00 00. Bits beyond `bytes` bytes are
// dropped.
void putLittleEndian(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// Has no bounds check of its own, so `in` must hold `offset + bytes` bytes; decodeSave tests the
// header's length before its first call. The cast to unsigned char makes a byte of 0x80 count as
// 128, not as a negative number.
std::uint64_t getLittleEndian(std::string_view in, std::size_t offset, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t{static_cast<unsigned char>(in[offset + i])} << (8 * i);
    return v;
}

DecodedSave bad(std::string why) {
    DecodedSave d;
    d.error = std::move(why);
    return d;
}

}  // namespace

std::string saveHeader(std::uint32_t version, std::uint64_t generation, std::string_view payload) {
    std::string header(kSaveMagic);
    putLittleEndian(header, version, 4);
    putLittleEndian(header, generation, 8);
    putLittleEndian(header, static_cast<std::uint32_t>(payload.size()), 4);
    // The checksum of the 20 bytes written so far seeds the one over the payload, so a change to
    // the version, generation or length is caught too. It has to be taken before the checksum
    // itself is appended, because decodeSave recomputes it over bytes 0-19.
    std::uint32_t crc = crc32(payload, crc32(header));
    putLittleEndian(header, crc, 4);
    return header;
}

EncodedSave encodeSave(std::string_view store, std::uint64_t generation, const Record& keys) {
    // The payload's record and its keys record are the two levels around each key's value.
    EncodedValue encodedKeys = encodeValue(keys, 1);
    if (!encodedKeys.ok()) return {{}, "keys: " + encodedKeys.error};
    std::string payload = "{\"store\":";
    try {
        // The JSON library quotes and escapes the name, so a quote or backslash in it cannot break
        // the text assembled by hand around it.
        payload += nlohmann::json(std::string(store)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        return {{}, std::string("store name: ") + e.what()};
    }
    payload += ",\"keys\":";
    payload += encodedKeys.text;
    payload += '}';
    // encodeValue capped the keys alone; the wrapper adds 18 bytes and the quoted name (24 in all
    // for a store named "main"). Without this second test, keys just under the cap would give a
    // file that decodeSave refuses.
    if (payload.size() > kValueMaxBytes)
        return {{}, "payload of " + std::to_string(payload.size()) + " bytes, over the cap of " +
                        std::to_string(kValueMaxBytes)};
    std::string bytes = saveHeader(kSaveFormatVersion, generation, payload);
    bytes += payload;
    return {std::move(bytes), {}};
}

DecodedSave decodeSave(std::string_view store, std::string_view bytes) {
    if (bytes.size() < kSaveHeaderBytes)
        return bad(std::to_string(bytes.size()) + " bytes, shorter than the header");
    if (bytes.substr(0, 4) != kSaveMagic) return bad("not a save file (magic)");
    auto version = static_cast<std::uint32_t>(getLittleEndian(bytes, 4, 4));
    if (version > kSaveFormatVersion)
        return bad("format version " + std::to_string(version) + " is newer than this game reads");
    if (version != kSaveFormatVersion) return bad("unknown format version " + std::to_string(version));
    std::uint64_t generation = getLittleEndian(bytes, 8, 8);
    std::uint64_t length = getLittleEndian(bytes, 16, 4);
    if (length > kValueMaxBytes)
        return bad("payload length " + std::to_string(length) + " is over the cap of " + std::to_string(kValueMaxBytes));
    std::size_t held = bytes.size() - kSaveHeaderBytes;
    // The lengths must match exactly, so a cut-off file and one with extra bytes both fail: a file
    // of 1000 bytes has to declare 976. The subtraction above cannot wrap, since shorter files
    // were already turned away.
    if (length != held)
        return bad("payload length " + std::to_string(length) + " but the file holds " + std::to_string(held));
    std::string_view payload = bytes.substr(kSaveHeaderBytes);
    std::uint32_t want = static_cast<std::uint32_t>(getLittleEndian(bytes, 20, 4));
    if (crc32(payload, crc32(bytes.substr(0, 20))) != want) return bad("checksum mismatch");

    DecodedValue decoded = decodeValue(payload);
    if (!decoded.ok()) return bad("payload: " + decoded.error);
    if (!decoded.value.isRecord()) return bad("payload is not a record");
    Record& top = decoded.value.asRecord();
    const Value& name = decoded.value["store"];
    // An intact file of another store, copied under this one's name, passes the checksum and is
    // refused here.
    if (!name.isText() || name.asText() != store)
        return bad("payload of store " + (name.isText() ? "\"" + name.asText() + "\"" : std::string("(none)")) +
                   ", not \"" + std::string(store) + "\"");
    auto keys = top.find("keys");
    if (keys == top.end() || !keys->second.isRecord()) return bad("payload without a keys record");
    DecodedSave good;
    good.generation = generation;
    // `keys` points into `decoded`, which is local and not used again, so its record can be moved
    // out.
    good.keys = std::move(keys->second.asRecord());
    return good;
}

}  // namespace rt
