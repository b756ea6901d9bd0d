// Build step: checks strings.tsv and writes one C++ source per language with that language's
// table, so the texts are compiled into the game. Any fault stops the build with the row it is in.
//
//   make_string_tables INPUT.tsv OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "localisation/generator/string_sheet.h"

namespace {

namespace fs = std::filesystem;
using shell::kLanguageCodes;
using shell::kStringCount;

// A C++ string literal of `text`: bytes outside printable ASCII as three-digit octal escapes, which
// never run on into the next character as a hexadecimal escape would.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\' || ch == '?') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (b >= 0x20 && b < 0x7F) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", static_cast<unsigned>(b));
            out += buf;
        }
    }
    return out + "\"";
}

std::string tableSource(std::string_view code, const std::vector<std::string>& texts) {
    std::ostringstream s;
    s << "// The built-in " << code << " string table, generated from localisation/strings.tsv by\n"
      << "// make_string_tables at build time. Edit the data file, not this file.\n"
      << "#include \"localisation/string_tables.h\"\n\n"
      << "namespace shell {\nnamespace {\n\n"
      << "constexpr std::array<std::string_view, kStringCount> kEntries = {\n";
    for (std::size_t i = 0; i < texts.size(); ++i) s << "    " << literal(texts[i]) << ",  // l" << i << "\n";
    s << "};\n\n}  // namespace\n\n"
      << "Lang_" << code << "::Lang_" << code << "() : StringTable(kEntries) {}\n\n"
      << "}  // namespace shell\n";
    return s.str();
}

// Leaves a file that already holds `content` untouched, so an unchanged table is not rebuilt.
bool writeIfChanged(const fs::path& path, const std::string& content) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream old;
            old << in.rdbuf();
            if (old.str() == content) return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_string_tables INPUT.tsv OUTPUT_DIR\n";
        return 2;
    }
    const fs::path input = argv[1], outDir = argv[2];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input.string() << ": cannot be read\n";
        return 1;
    }
    std::stringstream data;
    data << in.rdbuf();

    shell::string_sheet::Sheet sheet = shell::string_sheet::parseSheet(data.str());
    if (!sheet.faults.empty()) {
        constexpr std::size_t shown = 25;
        for (std::size_t i = 0; i < sheet.faults.size() && i < shown; ++i)
            std::cerr << input.string() << ": " << sheet.faults[i] << "\n";
        if (sheet.faults.size() > shown)
            std::cerr << input.string() << ": ... and " << sheet.faults.size() - shown << " more faults\n";
        std::cerr << input.string() << ": the string tables were not built\n";
        return 1;
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    for (std::size_t c = 0; c < kLanguageCodes.size(); ++c) {
        const fs::path out = outDir / ("lang_" + std::string(kLanguageCodes[c]) + ".cpp");
        if (!writeIfChanged(out, tableSource(kLanguageCodes[c], sheet.texts[c]))) {
            std::cerr << out.string() << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
