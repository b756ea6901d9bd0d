// Tessellated shapes kept between frames, keyed by the definition they came from. A definition is
// owned by the library or by a shape object; when one dies and another is made at the same address
// the stored geometry no longer matches and the mesh is made again.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "backends/desktop/tessellation.h"

namespace rt::desktop {

class ShapeMeshCache {
public:
    const ShapeMesh& meshFor(const ShapeDef& shape);

    // Forgets meshes not asked for during the last `frames` calls of endFrame(), so shapes made
    // and thrown away by code do not pile up.
    void endFrame(uint64_t frames = 600);

    size_t size() const { return entries_.size(); }
    uint64_t tessellations() const { return tessellations_; }

private:
    struct Entry {
        ShapeDef geometry;  // what the mesh was made of (colours are applied per frame)
        ShapeMesh mesh;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<const ShapeDef*, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t tessellations_ = 0;
};

}  // namespace rt::desktop
