// The wanted scene tables as data: the square, the street corner and the park, in the order the
// draw's scene number indexes them.
#pragma once

#include <memory>
#include <vector>

#include "shell/root_state/wanted_records.h"

namespace events::wanted {

using WantedScenes = std::shared_ptr<std::vector<std::shared_ptr<shell::WantedScene>>>;

// Fresh tables, every place and piece as written, no looks and no target.
WantedScenes buildWantedScenes();
// Each scene's backdrop, one clip of its `bgName` symbol, made once; a symbol the clips lack is
// logged and leaves that scene without a backdrop.
void makeBackdrops(const WantedScenes& scenes);

}  // namespace events::wanted
