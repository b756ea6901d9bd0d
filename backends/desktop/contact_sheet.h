// A contact sheet: screenshots read back and set out small in rows, in the order given, so that a
// whole run of screens can be looked over in one picture.
#pragma once

#include <string>
#include <vector>

namespace rt::desktop {

struct ContactSheetLayout {
    int columns = 4;
    int cellWidth = 400;  // each shot is scaled to this width, its height kept in proportion
    int gap = 8;
};

// Reads every shot (PNG or BMP) and writes the sheet as PNG. On failure returns false with the
// reason, naming the file, in error.
bool writeContactSheet(const std::vector<std::string>& shots, const std::string& sheet, const ContactSheetLayout& layout,
                       std::string& error);

}  // namespace rt::desktop
