// CRC-32 as Ethernet, zip and PNG compute it (reflected polynomial 0xEDB88320), the checksum of
// the save file.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// Chains: crc32(b, crc32(a)) == crc32(a + b).
std::uint32_t crc32(std::string_view bytes, std::uint32_t previous = 0);

}  // namespace rt
