// The tutorial guides' text box: made on top of whatever the root shows, sized by its text's length,
// slid down from above the screen's top edge, and taken away again by the guide. Every box that is
// still shown is remembered, so one removal clears the screen even when a guide showed two.
#include "shell/ui/text_box.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/core/errors.h"
#include "runtime/core/utf8.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"

namespace shell {

namespace textbox {

double boxWidth(std::string_view text, double stageWidth) {
    const double width = kPixelsPerCharacter * static_cast<double>(rt::countCodePoints(text));
    return width > stageWidth ? stageWidth : width;
}

}  // namespace textbox

void tutorialTextBox(GameRoot& root, const std::string& text, double endYPos, double /*viewLengthSecond*/) {
    // viewLengthSecond sets no time-out: the guide that showed the box removes it at its own moment.
    rt::Runtime& runtime = rt::Runtime::current();
    std::shared_ptr<rt::Clip> box = runtime.instantiate(textbox::kSymbol);
    box->setName(textbox::kInstance);
    auto* txt = dynamic_cast<rt::TextField*>(box->getChildByName("txt"));
    rt::DisplayObject* bg = box->getChildByName("bg");
    if (!txt || !bg) throw rt::ScriptError(std::string(textbox::kSymbol) + " needs its txt and bg");
    // An instruction never takes a press meant for the controls beneath it.
    box->setMouseEnabled(false);
    box->setMouseChildren(false);
    root.addChild(box);
    const double stageWidth = runtime.stage().stageWidth();
    box->setX(stageWidth / 2);

    txt->setText(text);
    root.adjustTextField(*txt, txt->defaultTextFormat().bold);
    const double width = textbox::boxWidth(text, stageWidth);
    txt->setWidth(width);
    bg->setWidth(width);
    // The field wraps inside that width and grows downwards; both are then centred on the origin
    // (the background's art is drawn around it).
    txt->setX(-txt->width() / 2);
    txt->setY(-txt->height() / 2);
    bg->setHeight(txt->height() + textbox::kBackgroundExtraHeight);

    rt::TweenOptions slide;
    slide.ease = rt::Ease::QuintInOut;
    runtime.tweens().fromTo(box, textbox::kSlideSeconds, {{"y", -txt->height()}}, {{"y", endYPos}}, slide);
    loadRemovalOfClip(root, box);
}

void loadRemovalOfClip(GameRoot& root, const std::shared_ptr<rt::Clip>& clip) {
    if (!clip) return;
    if (!root.textBoxesMCArray) root.textBoxesMCArray = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    // Boxes someone else already took off the root need no removal any more.
    auto& boxes = *root.textBoxesMCArray;
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(),
                               [&root](const std::shared_ptr<rt::Clip>& b) { return !b || b->parent() != &root; }),
                boxes.end());
    if (std::find(boxes.begin(), boxes.end(), clip) == boxes.end()) boxes.push_back(clip);
}

void removeTextBoxes(GameRoot& root) {
    if (!root.textBoxesMCArray) return;
    // Taken out of the field first: nothing a removal sets off can reach a list being walked.
    std::vector<std::shared_ptr<rt::Clip>> boxes = std::move(*root.textBoxesMCArray);
    root.textBoxesMCArray->clear();
    rt::Tweens& tweens = rt::Runtime::current().tweens();
    for (const std::shared_ptr<rt::Clip>& box : boxes) {
        if (!box) continue;
        tweens.killTweensOf(box.get());
        if (rt::Container* parent = box->parent()) parent->removeChild(*box);
    }
}

}  // namespace shell
