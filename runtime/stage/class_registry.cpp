// The table of clip classes.
#include "runtime/stage/class_registry.h"

#include <map>

namespace rt {

namespace {
// Keeps one process-wide map from class name to factory, built on first use so that it exists
// whenever a class is added; adding a name again replaces its factory.
std::map<std::string, ClassRegistry::Factory, std::less<>>& table() {
    static std::map<std::string, ClassRegistry::Factory, std::less<>> t;
    return t;
}
}  // namespace

void ClassRegistry::add(std::string className, Factory factory) { table()[std::move(className)] = std::move(factory); }

void ClassRegistry::remove(std::string_view className) {
    auto it = table().find(className);
    if (it != table().end()) table().erase(it);
}

// The pointer holds until that name is removed; adding other names does not move it.
const ClassRegistry::Factory* ClassRegistry::find(std::string_view className) {
    auto it = table().find(className);
    return it == table().end() ? nullptr : &it->second;
}

}  // namespace rt
