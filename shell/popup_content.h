// A popup holder's content: one frame per kind, labelled with the kind's id. Entering a kind's frame
// runs that kind's open step with the scope of its opening; the kinds' code reaches the holder, the
// root and the scope from here.
#pragma once

#include "runtime/stage/clip.h"
#include "runtime/stage/event.h"

namespace shell {

class GameRoot;
class PopupHolder;
class PopupScope;

// Symbols and classes "genericPopupContent" and "bonusPopupContent".
class PopupContent : public rt::Clip {
public:
    PopupHolder* holder() const;
    GameRoot* root() const;
    // The opening of the kind shown; null before a kind's frame was entered.
    PopupScope* scope() const;

    // The clean-up of the kind shown, for handlers that hand over to another kind. Runs once per
    // opening; later calls do nothing.
    void cleanUpPopup();
    // Closes the popup as its close buttons do: the kind's clean-up, the back sound, the idle frame.
    void closeThisWindow();
    // Returns the holder to its idle frame without the clean-up, after the tap sound; no kind wires
    // it to a control.
    void closeWindow(rt::Event& evt);

    // Binds each labelled frame to its kind's open step; the holder calls it before the first
    // jump (the labels are known only once the symbol is bound).
    void prepareKinds();

private:
    bool prepared_ = false;
};

}  // namespace shell
