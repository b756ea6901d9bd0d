// The store's popup kinds: the celebrations after a grant (packages and offers, the supporter, gold
// packs), the notices of a failed and of a cancelled purchase, and the not-enough-gold prompt that
// leads into the shop. Each celebration waits while the app is in the background and animates once
// it is back; whatever it started ends with its opening.
#pragma once

#include <string>
#include <vector>

namespace shell {

class PopupContent;
class PopupScope;

// The kinds above, in no particular order.
const std::vector<std::string>& storePopupKinds();
// Adds their open steps.
void registerStoreClasses();
// Takes them away again (for tests that bind the classes for a while).
void unregisterStoreClasses();

// The gold celebration's picture, grown, goes back to its size over 0.2 s with the purchase sound.
void goldIAPImageTweenComplete(PopupContent& content, PopupScope& scope);

}  // namespace shell
