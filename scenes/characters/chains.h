// The chains: acts of a state clip or prop that reach other people and the scene's props (the garbage
// man's routine and the truck, the grill's explosion, the band's fire, the shooting stall's credit,
// the turbine's wing, the execution). A chain moves and flags no one dead by a shot (D29); a missing
// record, person or prop skips that step with one diagnostic line (D23).
#pragma once

#include <string>

#include "scenes/characters/act_table.h"

namespace shell {
class GameRoot;
}

namespace scenes {

class CharacterHost;
class StateClip;

void runChainAct(StateClip& clip, const ActRow& row, CharacterHost& host, shell::GameRoot& root,
                 const std::string& record);

}  // namespace scenes
