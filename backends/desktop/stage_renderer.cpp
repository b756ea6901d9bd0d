// The frame: bars, stage, then the items bottom first. The letterbox is applied here rather than
// with SDL_RenderSetLogicalSize, because a logical size makes SDL rewrite every mouse and finger
// event in place (and clamp fingers on the bars to the stage's edge), which would hide presses on
// the bars from the input mapping.
#include "backends/desktop/stage_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "backends/desktop/ttf_text_metrics.h"
#include "backends/desktop/vertex_color.h"

namespace rt::desktop {

namespace {
// Far off-screen is as good as anywhere off-screen; the clamp keeps the narrowing to float defined.
float toF(double v) { return static_cast<float>(std::clamp(v, -1e6, 1e6)); }
SDL_FPoint toF(Point p) { return {toF(p.x), toF(p.y)}; }

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A pixel row or column as an int, for a coordinate that may be anything (huge, or not a number).
int pixelIndex(double v) {
    if (!(v > -1e6)) v = -1e6;
    if (!(v < 1e6)) v = 1e6;
    // ceil without a library call: the conversion drops the fraction toward zero.
    const double t = v - 0.5;
    const int i = static_cast<int>(t);
    return i < t ? i + 1 : i;
}

// What SDL leaves of a pixel under a translucent row: each byte of `d` times keep / 255 rounded
// down, plus the row's premultiplied colour `src` (the sum stays within a byte). n / 255 for n up
// to 255 * 255 is (n + 1 + (n >> 8)) >> 8, which four pixels at a time can compute in 16 bits.
void blendSpan(uint32_t* p, size_t count, uint32_t src, uint32_t keep) {
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i add = _mm_set1_epi32(static_cast<int>(src));
    const auto part = [&](__m128i v) {
        const __m128i n = _mm_mullo_epi16(v, keep16);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, one), _mm_srli_epi16(n, 8)), 8);
    };
    for (; k + 4 <= count; k += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i kept = _mm_packus_epi16(part(_mm_unpacklo_epi8(d, zero)), part(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k), _mm_add_epi8(kept, add));
    }
#endif
    for (; k < count; ++k) {
        const uint32_t d = p[k];
        p[k] = (((d >> 24) * keep / 255 + (src >> 24)) << 24) |
               (((d >> 16 & 0xFF) * keep / 255 + (src >> 16 & 0xFF)) << 16) |
               (((d >> 8 & 0xFF) * keep / 255 + (src >> 8 & 0xFF)) << 8) | ((d & 0xFF) * keep / 255 + (src & 0xFF));
    }
}

// A script that divides by zero can leave a NaN in a matrix; such an item is not drawn at all.
bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}
}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), texts_(renderer, fonts) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) shapeFill_ = ShapeFill::Pixels;
}

StageRenderer::~StageRenderer() {
    if (layer_) SDL_DestroyTexture(layer_);
}

Letterbox StageRenderer::letterboxFor(int windowWidth, int windowHeight) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox(windowWidth, windowHeight, w, h);
}

void StageRenderer::draw(const DrawList& list) {
    stats_ = {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox box = Letterbox::ofOutput(w, h);
    const Viewport& v = box.viewport();

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Whole pixels the stage covers, so nothing spills onto the bars.
    SDL_Rect clip{int(std::ceil(v.x)), int(std::ceil(v.y)), 0, 0};
    clip.w = int(std::floor(v.x + v.width)) - clip.x;
    clip.h = int(std::floor(v.y + v.height)) - clip.y;
    SDL_SetRenderDrawColor(renderer_, (stageColor_ >> 16) & 0xff, (stageColor_ >> 8) & 0xff, stageColor_ & 0xff, 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    clip_ = clip;
    stageUntouched_ = true;

    const Matrix toOutput = box.stageToOutput();
    for (const DrawItem& item : list.items) {
        if (!finite(item.matrix)) continue;
        if (item.kind == DrawItem::Kind::Shape) {
            if (item.shape) addShape(item, toOutput);
        } else {
            flushShapes();
            endShapeRun();
            drawText(item, toOutput);
            stageUntouched_ = false;
        }
    }
    flushShapes();
    endShapeRun();
    SDL_RenderSetClipRect(renderer_, nullptr);
    meshes_.endFrame();
}

void StageRenderer::addShape(const DrawItem& item, const Matrix& toOutput) {
    const ShapeDef& shape = *item.shape;
    const ShapeMesh& mesh = meshes_.meshFor(shape);
    const Matrix m = toOutput * item.matrix;
    if (shape.fill && !mesh.fill.empty()) {
        SDL_Color c = vertexColor(*shape.fill, shape.fillAlpha, item.color);
        if (c.a > 0 && mesh.convexFill) {
            addConvex(mesh.fill, m, c);
        } else if (c.a > 0) {
            addTriangles(mesh.fill, m, c);
        }
    }
    if (shape.line && !mesh.stroke.empty()) {
        SDL_Color c = vertexColor(*shape.line, shape.lineAlpha, item.color);
        if (c.a > 0) addTriangles(mesh.stroke, m, c);
    }
}

void StageRenderer::useBlend(bool blend) {
    if (blend == batchBlends_) return;
    flushShapes();
    batchBlends_ = blend;
}

void StageRenderer::addTriangles(const std::vector<Point>& triangles, const Matrix& m, SDL_Color color) {
    if (shapeFill_ != ShapeFill::Triangles) {
        // Two triangles on one diagonal (a, b, c) and (a, c, d), as strokes come, go as their quad
        // when it is convex: half the rows, and no seam between them to cut twice.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Point a = m.apply(triangles[i]), b = m.apply(triangles[i + 1]),
                        c = m.apply(triangles[i + 2]);
            if (i + 5 < triangles.size() && triangles[i + 3] == triangles[i] &&
                triangles[i + 4] == triangles[i + 2]) {
                const Point d = m.apply(triangles[i + 5]);
                const double t0 = cross(a, b, c), t1 = cross(b, c, d), t2 = cross(c, d, a),
                             t3 = cross(d, a, b);
                const bool convex =
                    (t0 >= 0 && t1 >= 0 && t2 >= 0 && t3 >= 0) || (t0 <= 0 && t1 <= 0 && t2 <= 0 && t3 <= 0);
                if (convex) {
                    const Point quad[4] = {a, b, c, d};
                    addRows(quad, color);
                    i += 3;
                    continue;
                }
            }
            const Point t[3] = {a, b, c};
            addRows(t, color);
        }
        return;
    }
    useBlend(color.a < 255);
    for (const Point& p : triangles) batch_.push_back({toF(m.apply(p)), color, {0, 0}});
}

void StageRenderer::addConvex(const std::vector<Point>& outline, const Matrix& m, SDL_Color color) {
    placed_.clear();
    for (const Point& p : outline) placed_.push_back(m.apply(p));
    if (shapeFill_ != ShapeFill::Triangles) {
        addRows(placed_, color);
        return;
    }
    useBlend(color.a < 255);
    cut_.clear();
    convexTriangles(placed_, cut_);
    for (const Point& p : cut_) batch_.push_back({toF(p), color, {0, 0}});
}

// A convex polygon in output pixels, cut into the rows of pixels whose centres lie inside it (a
// centre on the left or top edge is inside, one on the right or bottom edge outside, so polygons
// that share an edge share no pixel). Each edge gives one end of every row it crosses.
void StageRenderer::addRows(std::span<const Point> convex, SDL_Color color) {
    if (convex.size() < 3 || clip_.w <= 0 || clip_.h <= 0) return;
    double top = convex[0].y, bottom = convex[0].y;
    for (const Point& p : convex) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const int first = std::max(clip_.y, pixelIndex(top)),
              last = std::min(clip_.y + clip_.h, pixelIndex(bottom));
    if (first >= last) return;  // off the stage, or thinner than a row

    const auto count = static_cast<size_t>(last - first);
    rowLeft_.assign(count, std::numeric_limits<double>::infinity());
    rowRight_.assign(count, -std::numeric_limits<double>::infinity());
    for (size_t i = 0; i < convex.size(); ++i) {
        Point a = convex[i], b = convex[(i + 1) % convex.size()];
        if (!(a.y != b.y)) continue;
        if (a.y > b.y) std::swap(a, b);  // both polygons of a shared edge compute the same ends
        const int r0 = std::max(first, pixelIndex(a.y)), r1 = std::min(last, pixelIndex(b.y));
        const double slope = (b.x - a.x) / (b.y - a.y);
        for (int r = r0; r < r1; ++r) {
            const double x = a.x + (r + 0.5 - a.y) * slope;
            double& left = rowLeft_[static_cast<size_t>(r - first)];
            double& right = rowRight_[static_cast<size_t>(r - first)];
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }

    useColor(color);
    for (size_t k = 0; k < count; ++k) {
        if (!(rowLeft_[k] < rowRight_[k])) continue;
        const int x0 = std::max(clip_.x, pixelIndex(rowLeft_[k]));
        const int x1 = std::min(clip_.x + clip_.w, pixelIndex(rowRight_[k]));
        if (x0 >= x1) continue;
        // Whole pixels, so floats hold them exactly and SDL fills exactly these.
        const auto left = static_cast<float>(x0), width = static_cast<float>(x1 - x0);
        const auto y = static_cast<float>(first + static_cast<int>(k));
        // A row just like the one above it lengthens that one: an upright rectangle is one.
        if (!rows_.empty()) {
            SDL_FRect& above = rows_.back();
            if (above.x == left && above.w == width && above.y + above.h == y) {
                above.h += 1;
                continue;
            }
        }
        rows_.push_back({left, y, width, 1});
    }
}

void StageRenderer::useColor(SDL_Color color) {
    const bool same =
        color.r == rowColor_.r && color.g == rowColor_.g && color.b == rowColor_.b && color.a == rowColor_.a;
    if (!same) flushShapes();
    rowColor_ = color;
}

void StageRenderer::flushShapes() {
    if (!batch_.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, batchBlends_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
        ++stats_.geometryCalls;
        batch_.clear();
    }
    if (!rows_.empty()) {
        ++stats_.geometryCalls;
        stats_.rows += rows_.size();
        if (shapeFill_ == ShapeFill::Pixels) {
            runRows_.insert(runRows_.end(), rows_.begin(), rows_.end());
            runColors_.push_back({rowColor_, runRows_.size()});
        } else {
            fillRects(rows_, rowColor_);
        }
        rows_.clear();
    }
}

void StageRenderer::fillRects(std::span<const SDL_FRect> rects, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectsF(renderer_, rects.data(), static_cast<int>(rects.size()));
}

// Reading the output back and copying the layer in cost about three passes over the stage; SDL
// takes about as long for one row as for a few hundred pixels of a pass.
void StageRenderer::endShapeRun() {
    if (runRows_.empty()) return;
    const size_t worthReading = static_cast<size_t>(clip_.w) * static_cast<size_t>(clip_.h) / 256;
    if (!((stageUntouched_ || runRows_.size() >= worthReading) && fillLayer())) {
        size_t begin = 0;
        for (const RunColor& run : runColors_) {
            fillRects(std::span(runRows_).subspan(begin, run.end - begin), run.color);
            begin = run.end;
        }
    }
    runRows_.clear();
    runColors_.clear();
}

// The rows as SDL fills them into 32-bit pixels: opaque ones replace the pixel, translucent ones
// add their colour premultiplied by alpha to (255 - alpha) / 255 of what is there, each channel
// rounded down, alpha included.
bool StageRenderer::fillLayer() {
    if (!layer_ || layerWidth_ != clip_.w || layerHeight_ != clip_.h) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, clip_.w, clip_.h);
        layerWidth_ = clip_.w, layerHeight_ = clip_.h;
        if (!layer_) return false;
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    void* bytes = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(layer_, nullptr, &bytes, &pitch) != 0) return false;
    auto* pixels = static_cast<uint32_t*>(bytes);
    const auto stride = static_cast<size_t>(pitch) / 4;
    const auto width = static_cast<size_t>(clip_.w);
    if (stageUntouched_) {
        const uint32_t stage = 0xFF000000u | (stageColor_ & 0xFFFFFF);
        for (int y = 0; y < clip_.h; ++y) SDL_memset4(pixels + static_cast<size_t>(y) * stride, stage, width);
    } else if (SDL_RenderReadPixels(renderer_, &clip_, SDL_PIXELFORMAT_ARGB8888, bytes, pitch) != 0) {
        SDL_UnlockTexture(layer_);
        return false;
    }

    size_t begin = 0;
    for (const RunColor& run : runColors_) {
        const SDL_Color c = run.color;
        const uint32_t a = c.a, keep = 255 - a;
        const uint32_t argb = a << 24 | uint32_t(c.r * a / 255) << 16 | uint32_t(c.g * a / 255) << 8 |
                              uint32_t(c.b * a / 255);
        for (size_t i = begin; i < run.end; ++i) {
            const SDL_FRect& r = runRows_[i];
            const auto x = static_cast<size_t>(r.x - clip_.x), w = static_cast<size_t>(r.w);
            const auto y0 = static_cast<size_t>(r.y - clip_.y), y1 = y0 + static_cast<size_t>(r.h);
            for (size_t y = y0; y < y1; ++y) {
                uint32_t* p = pixels + y * stride + x;
                if (a == 255) {
                    std::fill_n(p, w, argb);
                } else {
                    blendSpan(p, w, argb, keep);
                }
            }
        }
        begin = run.end;
    }
    SDL_UnlockTexture(layer_);
    SDL_RenderCopy(renderer_, layer_, nullptr, &clip_);
    ++stats_.layerCopies;
    return true;
}

void StageRenderer::drawText(const DrawItem& item, const Matrix& toOutput) {
    const Matrix m = toOutput * item.matrix;
    const double scale = std::sqrt(std::abs(m.determinant()));
    if (!(scale > 0)) return;
    const bool aligned = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;

    for (const DrawTextRun& run : item.runs) {
        const int px = pixelSizeFor(run.style.size, scale);
        if (px == 0 || run.text.empty()) continue;
        uint8_t rgba[4];
        item.color.apply(run.style.color, 1.0, rgba);
        if (rgba[3] == 0) continue;
        // Untransformed, the raster carries the colour and is copied without modulation.
        const bool asFormatted = item.color == ColorTransform{};
        const uint32_t glyphColor = asFormatted ? run.style.color : 0xFFFFFF;
        if (asFormatted) rgba[0] = rgba[1] = rgba[2] = 255;
        const TextRaster& r = texts_.raster(faceChain(run.style), px, run.style.italic, glyphColor, run.text);
        if (!r.texture) continue;

        // The raster in the field's own space: px output pixels per style.size units.
        const double perUnit = px / run.style.size;
        double x0 = run.origin.x, y0 = run.origin.y + r.top / perUnit;
        double x1 = x0 + r.width / perUnit, y1 = y0 + r.height / perUnit;
        double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (!item.clip.empty()) {
            const Rect c = item.clip.normalized();
            // Drawn at another pixel size than it was measured at (a scaled window), a run's raster
            // can come out wider than its laid-out width; the box crops only what the layout put
            // outside it, never that difference (a user id would lose its last digit).
            const double wider = run.width > 0 ? std::max(0.0, (x1 - x0) - run.width) : 0.0;
            double cx0 = std::max(x0, c.left()), cy0 = std::max(y0, c.top());
            double cx1 = std::min(x1, c.right() + wider), cy1 = std::min(y1, c.bottom());
            if (cx0 >= cx1 || cy0 >= cy1) continue;
            u0 = (cx0 - x0) / (x1 - x0), u1 = (cx1 - x0) / (x1 - x0);
            v0 = (cy0 - y0) / (y1 - y0), v1 = (cy1 - y0) / (y1 - y0);
            x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
        }
        ++stats_.textDraws;

        if (aligned) {
            SDL_SetTextureColorMod(r.texture, rgba[0], rgba[1], rgba[2]);
            SDL_SetTextureAlphaMod(r.texture, rgba[3]);
            Point a = m.apply({x0, y0}), b = m.apply({x1, y1});
            SDL_Rect src{int(std::lround(u0 * r.width)), int(std::lround(v0 * r.height)), 0, 0};
            src.w = int(std::lround(u1 * r.width)) - src.x;
            src.h = int(std::lround(v1 * r.height)) - src.y;
            SDL_FRect dst{toF(a.x), toF(a.y), toF(b.x - a.x), toF(b.y - a.y)};
            // Drawn one texel to one pixel, a whole-pixel position keeps the glyphs crisp.
            if (std::abs(dst.w - src.w) < 0.5f && std::abs(dst.h - src.h) < 0.5f) {
                dst = {std::round(dst.x), std::round(dst.y), float(src.w), float(src.h)};
            }
            if (src.w > 0 && src.h > 0) SDL_RenderCopyF(renderer_, r.texture, &src, &dst);
            continue;
        }
        // Rotated or mirrored: the quad through the geometry path, its colour in the vertices.
        SDL_SetTextureColorMod(r.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(r.texture, 255);
        const SDL_Color c{rgba[0], rgba[1], rgba[2], rgba[3]};
        const float fu0 = float(u0), fu1 = float(u1), fv0 = float(v0), fv1 = float(v1);
        SDL_Vertex quad[4] = {
            {toF(m.apply({x0, y0})), c, {fu0, fv0}},
            {toF(m.apply({x1, y0})), c, {fu1, fv0}},
            {toF(m.apply({x1, y1})), c, {fu1, fv1}},
            {toF(m.apply({x0, y1})), c, {fu0, fv1}},
        };
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, r.texture, quad, 4, kQuad, 6);
    }
}

}  // namespace rt::desktop
