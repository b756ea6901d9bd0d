// The tutorial text box: an instruction that slides in from above the screen while a guide runs and
// stays until the guide takes it away. Its art is the library clip "TextBox_Holder" (a text field
// `txt` over its background `bg`).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/stage/clip.h"

namespace shell {

class GameRoot;

// An instruction slid in from above the screen to endYPos; it stays until removeTextBoxes.
void tutorialTextBox(GameRoot& root, const std::string& text, double endYPos, double viewLengthSecond);
void loadRemovalOfClip(GameRoot& root, const std::shared_ptr<rt::Clip>& clip);
// Takes every box still shown off the screen; with none shown it does nothing.
void removeTextBoxes(GameRoot& root);

}  // namespace shell

namespace shell::textbox {

inline constexpr const char* kSymbol = "TextBox_Holder";
// The instance name of every box on the root, so a scenario can read the instruction shown.
inline constexpr const char* kInstance = "tutorial_textBox";
// The box is sized from the length of its text, not from the text's drawn width, so every language
// gets the same box for the same number of characters.
inline constexpr double kPixelsPerCharacter = 10;
// The background reaches this much further than the text, top and bottom together.
inline constexpr double kBackgroundExtraHeight = 20;
inline constexpr double kSlideSeconds = 1;

// The width of text and background: 10 pixels per character (code point), at most the stage's width.
double boxWidth(std::string_view text, double stageWidth);

}  // namespace shell::textbox
