// The reload button: the magazine is full at once, then the reticle and the marker sets tilt, click
// and turn back while the rifle stays locked, 2.5 s in all.
#pragma once

#include <memory>

namespace rt {
class Owner;
struct Event;
}  // namespace rt
namespace shell {
class GameRoot;
}

namespace mission {

class Reload {
public:
    explicit Reload(std::shared_ptr<rt::Owner> scope) : scope_(std::move(scope)) {}

    void reload_funcMobile(shell::GameRoot& root, rt::Event&) { reload_func(root); }
    void reload_funcDesktop(shell::GameRoot& root, rt::Event&) { reload_func(root); }
    // Cancels a running fire delay, locks the rifle, fills the magazine and starts the motion.
    void reload_func(shell::GameRoot& root);

    // The three phases: a 1 s tilt to -10 degrees, the 0.5 s click, a 1 s turn back and 1000 ms more.
    void reloadAnimRotate(shell::GameRoot& root);
    void reloadClick(shell::GameRoot& root);
    void reloadAnimRotateBack(shell::GameRoot& root);

private:
    std::shared_ptr<rt::Owner> scope_;
};

}  // namespace mission
