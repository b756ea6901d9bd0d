// The mesh cache and its check that a cached definition is still the one drawn.
#include "backends/desktop/shape_mesh_cache.h"

#include <iterator>

namespace rt::desktop {

namespace {
// Fill and line count only as present or absent, so a recoloured shape keeps its mesh, while one
// that gains a fill is tessellated again.
bool sameGeometry(const ShapeDef& a, const ShapeDef& b) {
    return a.kind == b.kind && a.box == b.box && a.radius == b.radius && a.points == b.points &&
           a.fill.has_value() == b.fill.has_value() && a.line.has_value() == b.line.has_value() &&
           a.lineWidth == b.lineWidth;
}
}  // namespace

const ShapeMesh& ShapeMeshCache::meshFor(const ShapeDef& shape) {
    auto [it, added] = entries_.try_emplace(&shape);
    Entry& e = it->second;
    if (added || !sameGeometry(e.geometry, shape)) {
        e.geometry = shape;
        e.mesh = tessellate(shape);
        ++tessellations_;
    }
    e.lastFrame = frame_;
    return e.mesh;
}

void ShapeMeshCache::endFrame(uint64_t frames) {
    ++frame_;
    // Sweeps only on every frames-th call, so frames must not be 0. With 600, a mesh last used at
    // frame 599 survives the sweep at 600 and goes at 1200.
    if (frame_ % frames != 0) return;
    std::erase_if(entries_, [&](const auto& kv) { return frame_ - kv.second.lastFrame > frames; });
}

}  // namespace rt::desktop
