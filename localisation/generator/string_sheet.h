// Reading strings.tsv, the one file that holds every text of the game in its eight languages, and
// checking it whole: the build turns it into the built-in tables only when every cell is sound,
// and otherwise stops with one line per fault naming the file line and the row's key.
//
// The file: a header "key en sv de es ru pt ja ko", then the rows l0 to l500 in order, each with
// its key and eight texts separated by tabs; UTF-8 in NFC; "\n" in a text is a line feed and "\\"
// a backslash. No text may be empty or hold a tab, a carriage return or another control character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/string_tables.h"

namespace shell::string_sheet {

struct Sheet {
    // texts[language][row], languages in the order of kLanguageCodes.
    std::array<std::vector<std::string>, kLanguageCodes.size()> texts;
    // One line per fault, "line N: lK, de: what"; the sheet is usable only when there are none.
    std::vector<std::string> faults;
};

namespace detail {

inline std::string hex(char32_t cp) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (int shift = 20; shift >= 0; shift -= 4) {
        int d = static_cast<int>((cp >> shift) & 0xF);
        if (d == 0 && s.empty() && shift > 12) continue;  // at least four digits, as U+00E9
        s += digits[d];
    }
    return "U+" + s;
}

// Combining marks a text in NFC of our languages never holds (its letters all have a composed
// form), and the conjoining jamo of a Hangul syllable taken apart.
inline std::optional<std::string_view> decomposedKind(char32_t cp) {
    struct Range {
        char32_t first, last;
        std::string_view kind;
    };
    static constexpr Range ranges[] = {
        {0x0300, 0x036F, "a combining mark"},  {0x0483, 0x0489, "a combining mark"},
        {0x1AB0, 0x1AFF, "a combining mark"},  {0x1DC0, 0x1DFF, "a combining mark"},
        {0x20D0, 0x20FF, "a combining mark"},  {0x302A, 0x302F, "a combining mark"},
        {0x3099, 0x309A, "a combining mark"},  {0xFE00, 0xFE0F, "a combining mark"},
        {0xFE20, 0xFE2F, "a combining mark"},  {0x1100, 0x11FF, "a conjoining Hangul jamo"},
        {0xA960, 0xA97F, "a conjoining Hangul jamo"}, {0xD7B0, 0xD7FF, "a conjoining Hangul jamo"},
    };
    for (const auto& r : ranges)
        if (cp >= r.first && cp <= r.last) return r.kind;
    return std::nullopt;
}

// The fault of the first unsound character of `text`, or nothing.
inline std::optional<std::string> characterFault(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        size_t len = 0;
        char32_t least = 0;
        if (b0 < 0x80) {
            cp = b0, len = 1;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            cp = b0 & 0x1F, len = 2, least = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            cp = b0 & 0x0F, len = 3, least = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            cp = b0 & 0x07, len = 4, least = 0x10000;
        } else {
            return "bad UTF-8 at byte " + std::to_string(i);
        }
        if (i + len > text.size()) return "bad UTF-8 at byte " + std::to_string(i) + " (cut short)";
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return "bad UTF-8 at byte " + std::to_string(i);
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return "bad UTF-8 at byte " + std::to_string(i);
        if (cp == '\t') return std::string("a tab inside the text");
        if (cp == '\r') return std::string("a carriage return");
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return "the control character " + hex(cp);
        if (auto kind = decomposedKind(cp))
            return std::string(*kind) + " " + hex(cp) + " (write the text in NFC)";
        i += len;
    }
    return std::nullopt;
}

// The text of a cell with its escapes read, or the fault.
inline std::optional<std::string> unescape(std::string_view cell, std::string& out) {
    out.clear();
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        if (i + 1 == cell.size()) return std::string("a lone backslash at the end (write \\\\)");
        char next = cell[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == '\\') {
            out += '\\';
        } else {
            return std::string("the unknown escape \\") + next + " (only \\n and \\\\)";
        }
    }
    return std::nullopt;
}

inline std::vector<std::string_view> split(std::string_view line, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == sep) {
            parts.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace detail

inline std::string expectedHeader() {
    std::string h = "key";
    for (auto code : kLanguageCodes) h += "\t" + std::string(code);
    return h;
}

inline Sheet parseSheet(std::string_view file) {
    Sheet sheet;
    auto fault = [&](size_t line, std::string_view where, const std::string& what) {
        sheet.faults.push_back("line " + std::to_string(line) + ": " + std::string(where) + ": " + what);
    };
    if (file.empty() || file.back() != '\n') {
        sheet.faults.push_back("the file must end with a line feed");
        if (file.empty()) return sheet;
    } else {
        file.remove_suffix(1);
    }
    std::vector<std::string_view> lines = detail::split(file, '\n');
    const size_t columns = kLanguageCodes.size() + 1;

    std::string header(lines[0]);
    if (!header.empty() && header.back() == '\r') fault(1, "header", "a carriage return (save with LF line ends)");
    else if (header != expectedHeader()) fault(1, "header", "expected \"" + expectedHeader() + "\" (tab-separated)");

    const size_t rows = lines.size() - 1;
    if (rows != kStringCount)
        sheet.faults.push_back("the file has " + std::to_string(rows) + " rows, expected " +
                               std::to_string(kStringCount) + " (l0 to l" + std::to_string(kStringCount - 1) + ")");
    for (auto& column : sheet.texts) column.resize(kStringCount);

    std::string text;
    for (size_t r = 0; r < rows && r < kStringCount; ++r) {
        const size_t lineNo = r + 2;
        const std::string key = "l" + std::to_string(r);
        std::vector<std::string_view> cells = detail::split(lines[r + 1], '\t');
        if (cells[0] != key) {
            fault(lineNo, key, "found the key \"" + std::string(cells[0]) + "\" where the rows need " + key +
                                   " (rows run l0 to l500 in order)");
            continue;
        }
        if (cells.size() != columns) {
            fault(lineNo, key, std::to_string(cells.size()) + " cells, expected " + std::to_string(columns) +
                                   (cells.size() > columns ? " (a tab inside a text?)" : ""));
            continue;
        }
        for (size_t c = 0; c < kLanguageCodes.size(); ++c) {
            const std::string where = key + ", " + std::string(kLanguageCodes[c]);
            std::string_view cell = cells[c + 1];
            if (cell.empty()) {
                fault(lineNo, where, "an empty text");
                continue;
            }
            if (auto bad = detail::characterFault(cell)) {
                fault(lineNo, where, *bad);
                continue;
            }
            if (auto bad = detail::unescape(cell, text)) {
                fault(lineNo, where, *bad);
                continue;
            }
            sheet.texts[c][r] = text;
        }
    }
    return sheet;
}

}  // namespace shell::string_sheet
