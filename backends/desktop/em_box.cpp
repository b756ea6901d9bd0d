// The sfnt table directory, the head table's units per em and the OS/2 table's typographic
// ascender and descender, each read only inside the bytes given.
#include "backends/desktop/em_box.h"

#include <cstdint>

namespace rt::desktop {
namespace {

struct Reader {
    std::span<const unsigned char> b;
    bool has(size_t at, size_t n) const { return at <= b.size() && n <= b.size() - at; }
    uint32_t u16(size_t at) const { return uint32_t(b[at]) << 8 | b[at + 1]; }
    uint32_t u32(size_t at) const { return u16(at) << 16 | u16(at + 2); }
    int s16(size_t at) const { return static_cast<int16_t>(static_cast<uint16_t>(u16(at))); }
};

}  // namespace

std::optional<EmBox> readEmBox(std::span<const unsigned char> font) {
    const Reader r{font};
    if (!r.has(0, 12)) return std::nullopt;
    const size_t tables = r.u16(4);
    size_t head = 0, os2 = 0;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = 12 + 16 * i;
        if (!r.has(entry, 16)) return std::nullopt;
        const uint32_t tag = r.u32(entry), offset = r.u32(entry + 8);
        if (tag == 0x68656164) head = offset;       // "head"
        else if (tag == 0x4F532F32) os2 = offset;  // "OS/2"
    }
    if (!head || !os2 || !r.has(head + 18, 2) || !r.has(os2 + 68, 4)) return std::nullopt;
    const double unitsPerEm = r.u16(head + 18);
    if (unitsPerEm <= 0) return std::nullopt;
    return EmBox{r.s16(os2 + 68) / unitsPerEm, -r.s16(os2 + 70) / unitsPerEm};
}

}  // namespace rt::desktop
