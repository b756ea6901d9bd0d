// The classes the root's state points at but does not own the definition of: runtime objects and
// the game's own classes, each built by its own concern. Holding them by pointer keeps the state
// plain data that compiles on the value layer alone.
#pragma once

#include <memory>
#include <variant>

namespace rt {
class Clip;
class PropertyTween;
class SoundChannel;
class Timer;
class TweenRef;
class TimelineRef;
struct TextFormat;
}  // namespace rt

namespace shell {

class AdsHandler;
class DealerHandler;
struct FileRequest;
class LanguageManager;
class Mission;
class PerformanceHub;
class Sound;
class WantedPlacement;
class WantedScene;
class WantedSceneObject;
class Weapon;
class WeaponHandler;
class WebLoader;
class XmlDocument;
class XmlNamespace;

// The wanted scene lays out its scenery and its drawn places from one list, sorted by layer;
// the places are the scene table's own records, so both kinds are held by reference.
using WantedSceneEntry = std::variant<std::shared_ptr<WantedSceneObject>, std::shared_ptr<WantedPlacement>>;

}  // namespace shell
