// The root's construction and its neighbours.
#include "shell/game_root.h"

namespace shell {

// Builds the root with default neighbours and its frame scripts, and lets real neighbours replace
// the defaults later.
GameRoot::GameRoot() : neighbours_(Neighbours{}.withDefaults()) { attachFrameScripts(); }

GameRoot::~GameRoot() = default;

void GameRoot::setNeighbours(const Neighbours& neighbours) {
    Neighbours n = neighbours;
    // An empty slot takes the neighbour held now, so a second call that names only hub leaves an
    // earlier store in place.
    if (!n.sniping) n.sniping = neighbours_.sniping;
    if (!n.hub) n.hub = neighbours_.hub;
    if (!n.store) n.store = neighbours_.store;
    if (!n.events) n.events = neighbours_.events;
    if (!n.story) n.story = neighbours_.story;
    neighbours_ = std::move(n);
}

void GameRoot::hideLetterbox() {
    for (const char* bar : {"blackSquare_left", "blackSquare_right", "blackSquare_top", "blackSquare_bottom"})
        if (rt::DisplayObject* o = getChildByName(bar)) o->setVisible(false);
}

}  // namespace shell
