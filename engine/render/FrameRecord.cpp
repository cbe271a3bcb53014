#include "engine/render/FrameRecord.h"

#include <cstring>

namespace engine {
namespace {

// SDL's rectangles, colours and vertices are plain values without padding.
template <typename T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

void setTint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

bool FrameRecord::Call::operator==(const Call& o) const {
    return kind == o.kind && sameBytes(color, o.color) && texture == o.texture && textureId == o.textureId && clipped == o.clipped &&
           (!clipped || sameBytes(clip, o.clip)) && first == o.first && count == o.count && firstIndex == o.firstIndex &&
           indexCount == o.indexCount;
}

void FrameRecord::begin(int width, int height, const SDL_FRect& design, SDL_Color background) {
    width_ = width;
    height_ = height;
    design_ = design;
    background_ = background;
    clipped_ = false;
    calls_.clear();
    dst_.clear();
    src_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameRecord::setClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

FrameRecord::Call& FrameRecord::add(Kind kind, SDL_Texture* texture, std::uint64_t textureId, SDL_Color color) {
    Call& c = calls_.emplace_back();
    c.kind = kind;
    c.texture = texture;
    c.textureId = textureId;
    c.color = color;
    c.clipped = clipped_;
    if (clipped_) c.clip = clip_;
    return c;
}

void FrameRecord::fillRects(const SDL_FRect* dst, std::size_t count, SDL_Color color) {
    Call& c = add(Kind::Fill, nullptr, 0, color);
    c.first = static_cast<std::uint32_t>(dst_.size());
    c.count = static_cast<std::uint32_t>(count);
    dst_.insert(dst_.end(), dst, dst + count);
    src_.resize(dst_.size());
}

void FrameRecord::copies(SDL_Texture* texture, std::uint64_t textureId, const SDL_Rect* src, const SDL_FRect* dst, std::size_t count,
                         SDL_Color color) {
    Call& c = add(Kind::Copy, texture, textureId, color);
    c.first = static_cast<std::uint32_t>(dst_.size());
    c.count = static_cast<std::uint32_t>(count);
    dst_.insert(dst_.end(), dst, dst + count);
    src_.insert(src_.end(), src, src + count);
}

void FrameRecord::triangles(SDL_Texture* texture, std::uint64_t textureId, const SDL_Vertex* vertices, std::size_t vertexCount,
                            const int* indices, std::size_t indexCount) {
    Call& c = add(Kind::Triangles, texture, textureId, SDL_Color{});
    c.first = static_cast<std::uint32_t>(vertices_.size());
    c.count = static_cast<std::uint32_t>(vertexCount);
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

void FrameRecord::replay(SDL_Renderer* r) const {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, background_.r, background_.g, background_.b, 255);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(r, &design_);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    bool clipped = false;
    SDL_Rect clip{};
    for (const Call& c : calls_) {
        if (c.clipped != clipped || (clipped && !sameBytes(c.clip, clip))) {
            clipped = c.clipped;
            clip = c.clip;
            SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        }
        switch (c.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectsF(r, &dst_[c.first], static_cast<int>(c.count));
            break;
        case Kind::Copy:
            // Textures are shared between calls: the tint lasts only for this one.
            setTint(c.texture, c.color);
            for (std::uint32_t i = c.first; i < c.first + c.count; ++i) SDL_RenderCopyF(r, c.texture, &src_[i], &dst_[i]);
            setTint(c.texture, SDL_Color{255, 255, 255, 255});
            break;
        case Kind::Triangles:
            SDL_RenderGeometry(r, c.texture, &vertices_[c.first], static_cast<int>(c.count), &indices_[c.firstIndex],
                               static_cast<int>(c.indexCount));
            break;
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

bool FrameRecord::operator==(const FrameRecord& o) const {
    return width_ == o.width_ && height_ == o.height_ && sameBytes(design_, o.design_) && sameBytes(background_, o.background_) &&
           calls_ == o.calls_ && sameBytes(dst_, o.dst_) && sameBytes(src_, o.src_) && sameBytes(vertices_, o.vertices_) &&
           indices_ == o.indices_;
}

}  // namespace engine
