// Clip classes by the names that library symbols link to. The game registers its classes at start
// (explicitly: static initialisers in a static library would be dropped by the linker).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Clip;

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    static void add(std::string className, Factory factory);
    static void remove(std::string_view className);
    static const Factory* find(std::string_view className);

    template <class T>
    static void add(std::string className) {
        add(std::move(className), [] { return std::make_shared<T>(); });
    }
};

}  // namespace rt
