// The game's own sources as the checks read them: every .h and .cpp of the source folders (not the
// tests, benchmarks or build trees), with its path from the repository's top.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace checks {

inline const std::filesystem::path kTop = HALVANE_SOURCE_DIR;

// The top-level folders that hold the game's sources, the ones to come included.
inline const std::vector<std::string> kSourceTops = {"runtime", "backends", "localisation", "shell", "app",
                                                     "mission", "scenes", "events", "hub", "story"};

struct SourceFile {
    std::string path;    // "shell/hud/player_bar.cpp"
    std::string folder;  // "shell/hud"
    std::string text;
};

inline std::vector<SourceFile> sourceFiles() {
    std::vector<SourceFile> files;
    for (const std::string& top : kSourceTops) {
        const std::filesystem::path dir = kTop / top;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string path = std::filesystem::relative(entry.path(), kTop).generic_string();
            files.push_back({path, std::filesystem::path(path).parent_path().generic_string(), text.str()});
        }
    }
    return files;
}

// The text with comments and the insides of string and character literals blanked, line breaks
// kept, so a pattern never matches in a comment and line numbers still hold.
inline std::string codeOnly(const std::string& text) {
    std::string out = text;
    enum { Code, Line, Block, Str, Chr } state = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
            case Code:
                if (c == '/' && next == '/') state = Line, out[i] = ' ';
                else if (c == '/' && next == '*') state = Block, out[i] = ' ';
                else if (c == '"') state = Str;
                else if (c == '\'') state = Chr;
                break;
            case Line:
                if (c == '\n') state = Code;
                else out[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') out[i] = out[i + 1] = ' ', ++i, state = Code;
                else if (c != '\n') out[i] = ' ';
                break;
            case Str:
            case Chr:
                if (c == '\\' && next != '\n') out[i] = out[i + 1] = ' ', ++i;
                else if (c == (state == Str ? '"' : '\'')) state = Code;
                else if (c != '\n') out[i] = ' ';
                break;
        }
    }
    return out;
}

inline size_t lineOf(const std::string& text, size_t offset) {
    size_t line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

}  // namespace checks
