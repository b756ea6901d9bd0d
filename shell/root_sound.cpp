// The root's steps for sound by id and the looks of people.
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/sound/looks.h"
#include "shell/sound/sound.h"

namespace shell {

void GameRoot::createSoundTable() { shell::startupStep34(*this, *rt::Runtime::current().services().audio, nullptr); }

void GameRoot::playSound(const std::string& soundID) {
    shell::playSound(*this, *rt::Runtime::current().services().audio, soundID);
}

void GameRoot::createLooksArrayExc() { shell::createLooksArrayExc(static_cast<RootState&>(*this)); }

}  // namespace shell
