// The bytes of one save file: a fixed little-endian header with a checksum, then the keys as JSON.
//
//   offset  size  field
//        0     4  magic "HLVS"
//        4     4  format version, u32 (1)
//        8     8  generation, u64: one more than the save it replaced, so the newer of two files wins
//       16     4  payload length in bytes, u32 (at most 1 MiB)
//       20     4  CRC-32 of bytes 0-19 and of the payload
//       24     -  payload: {"store":NAME,"keys":{...}} in the value encoding (value_codec.h)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/value.h"

namespace rt {

inline constexpr std::string_view kSaveMagic = "HLVS";
inline constexpr std::uint32_t kSaveFormatVersion = 1;
inline constexpr std::size_t kSaveHeaderBytes = 24;

struct EncodedSave {
    std::string bytes;
    std::string error;  // empty when encoded

    bool ok() const { return error.empty(); }
};

struct DecodedSave {
    std::uint64_t generation = 0;
    Record keys;
    std::string error;  // empty when the file is good

    bool ok() const { return error.empty(); }
};

// Fails only on keys the format cannot hold (too deep, too large).
EncodedSave encodeSave(std::string_view store, std::uint64_t generation, const Record& keys);

// Checks, in this order: the header's length, magic, version (a newer one is refused: its layout
// may differ), the payload length against the cap and against the file, the checksum, the JSON
// with its caps, and that the payload is a record of this store's name holding a record of keys.
DecodedSave decodeSave(std::string_view store, std::string_view bytes);

// The header for a payload, checksum included. Exposed for tests that forge files.
std::string saveHeader(std::uint32_t version, std::uint64_t generation, std::string_view payload);

}  // namespace rt
