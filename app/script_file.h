// Opening a scenario script, the same for both hosts: a path that cannot be read, or that names a
// folder (which opens, but reads as nothing at all), is refused with its path.
#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

inline bool openScript(const std::string& path, std::ifstream& in) {
    in.open(path);
    std::error_code noFolder;
    if (in && !std::filesystem::is_directory(path, noFolder)) return true;
    std::cerr << "halvane: cannot read " << path << (in ? " (a folder)" : "") << '\n';
    return false;
}
