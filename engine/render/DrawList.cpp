/*
 * Records a frame's draws as a flat list of commands and replays them on an SDL renderer. Geometry
 * shares one vertex array, and shared pointers keep the recorded textures alive. CullHidden can
 * mark draws that later opaque ones paint over, and ChangedArea compares two lists to find a
 * rectangle that Execute can take as its limit. A clip command governs the draws after it, so each
 * of these passes tracks the clip in force as it goes. On a software renderer with a suitable
 * surface, Execute writes some draws straight into the pixels.
 */
#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/SoftwareBlend.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace

// Compares only the fields that the kind uses. Positions in a list's own arrays (firstVertex,
// kept) are left out, because equal draws may be stored at different places. Id and version stand
// beside the texture pointer, so the same pointer with a new version counts as a change.
bool DrawList::Command::operator==(const Command& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
    case Kind::Clip:
        return hasClip == o.hasClip && (!hasClip || Same(clip, o.clip));
    case Kind::Fill:
        return blend == o.blend && Same(color, o.color) && Same(target, o.target);
    case Kind::Grade:
        return Same(clip, o.clip) && saturation == o.saturation && Same(color, o.color);
    case Kind::Geometry:
        return texture == o.texture && textureId == o.textureId && textureVersion == o.textureVersion &&
               vertexCount == o.vertexCount; // the vertices themselves are compared by the list
    case Kind::Copy:
        return texture == o.texture && pixels == o.pixels && textureId == o.textureId && textureVersion == o.textureVersion &&
               blend == o.blend && flip == o.flip && Same(color, o.color) && Same(source, o.source) &&
               Same(target, o.target) && angle == o.angle && center.x == o.center.x && center.y == o.center.y;
    }
    return false;
}

bool DrawList::operator==(const DrawList& other) const {
    // Equal commands have equal vertex counts in the same order, so once these checks pass, index
    // i belongs to the same draw in both lists.
    if (commands_ != other.commands_ || vertices_.size() != other.vertices_.size()) return false;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const SDL_Vertex& a = vertices_[i];
        const SDL_Vertex& b = other.vertices_[i];
        if (a.position.x != b.position.x || a.position.y != b.position.y || a.tex_coord.x != b.tex_coord.x ||
            a.tex_coord.y != b.tex_coord.y || !Same(a.color, b.color)) {
            return false;
        }
    }
    return true;
}

std::uint8_t DrawList::Byte(float channel) {
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5,
    // cut to 255.
    return static_cast<std::uint8_t>(SDL_clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color DrawList::ToSdl(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

void DrawList::SetClip(std::optional<SDL_Rect> clip) {
    Command command;
    command.kind = Command::Kind::Clip;
    command.hasClip = clip.has_value();
    if (clip) command.clip = *clip;
    // Two clip changes in a row: only the second matters.
    if (!commands_.empty() && commands_.back().kind == Command::Kind::Clip) {
        commands_.back() = command;
        return;
    }
    commands_.push_back(command);
}

void DrawList::Fill(const SDL_FRect& target, Color color, SDL_BlendMode blend) {
    Command command;
    command.kind = Command::Kind::Fill;
    command.color = ToSdl(color);
    // An opaque blended fill is a plain fill, which the renderer does far faster.
    command.blend = command.color.a == 255 ? SDL_BLENDMODE_NONE : blend;
    command.target = target;
    commands_.push_back(command);
}

void DrawList::Copy(const Command& copy, std::shared_ptr<const Texture> texture) {
    commands_.push_back(copy);
    if (texture) {
        // The index lets Execute find the kept texture again and upload it when the command
        // carries no SDL texture.
        commands_.back().kept = static_cast<std::int32_t>(alive_.size());
        alive_.push_back(std::move(texture));
    }
}

void DrawList::Grade(const SDL_Rect& area, float saturation, Color tint) {
    Command command;
    command.kind = Command::Kind::Grade;
    command.clip = area;
    // The clamp keeps the factor that Execute derives from this within 0..256.
    command.saturation = SDL_clamp(saturation, 0.0f, 1.0f);
    command.color = ToSdl(tint);
    commands_.push_back(command);
}

void DrawList::Geometry(SDL_Texture* uploaded, std::shared_ptr<const Texture> texture, const SDL_Vertex* vertices,
                        std::size_t count) {
    // Less than one triangle records nothing.
    if (count < 3 || !vertices) return;
    Command command;
    command.kind = Command::Kind::Geometry;
    command.texture = uploaded;
    if (texture) {
        command.textureId = texture->Id();
        command.textureVersion = texture->Version();
        // The move leaves `texture` empty, so its id and version have to be read first.
        alive_.push_back(std::move(texture));
    }
    // An offset rather than a pointer, because vertices_ may reallocate as later draws are added.
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    // Drops an incomplete last triangle: 8 vertices are recorded as 6.
    command.vertexCount = static_cast<std::uint32_t>(count - count % 3);
    vertices_.insert(vertices_.end(), vertices, vertices + command.vertexCount);
    commands_.push_back(command);
}

namespace {

// A plain cast would truncate towards zero and turn -0.5 into 0; the pixel it lies in is -1.
int Floor(float v) { return static_cast<int>(std::floor(v)); }

// Any unturned copy of an ARGB texture, drawn by SoftwareBlend on a software target.
bool DirectCopy(const DrawList::Command& c) {
    if (!c.pixels || c.angle != 0.0) return false;
    if (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_NONE) return false;
    return SoftwareBlend::Supports(c.pixels);
}

// The pixels a rectangle touches at all (outward) or wholly (inward).
SDL_Rect Outward(float x, float y, float w, float h) {
    int x0 = Floor(x), y0 = Floor(y);
    int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
    return {x0, y0, x1 - x0, y1 - y0};
}
// A span from 10.2 to 15.7 is 11..15 here and 10..16 in Outward. One from 10.2 to 10.8 holds no
// whole pixel: its ends become 11 and 10, and the size is held at 0.
SDL_Rect Inward(const SDL_FRect& r) {
    int x0 = static_cast<int>(std::ceil(r.x)), y0 = static_cast<int>(std::ceil(r.y));
    int x1 = Floor(r.x + r.w), y1 = Floor(r.y + r.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Shared edges count as inside, so a rectangle covers another of the same size and place.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // Any miss becomes the same empty rectangle, so callers need only test the width and height.
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

// Opaque over the whole of its target: an opaque fill, or an unturned unblended copy
// (only fully opaque textures at full alpha are recorded unblended).
bool Covers(const DrawList::Command& c) {
    // An unblended fill replaces the pixels below whatever its alpha, so it covers even with a
    // translucent colour.
    if (c.kind == DrawList::Command::Kind::Fill) return c.blend == SDL_BLENDMODE_NONE || c.color.a == 255;
    return c.kind == DrawList::Command::Kind::Copy && c.blend == SDL_BLENDMODE_NONE && c.angle == 0.0 &&
           c.color.a == 255;
}

// Where a draw can change pixels within `clip` (outward, whole pixels); nothing for a clip change.
SDL_Rect Reach(const DrawList::Command& c, const SDL_Rect& clip) {
    SDL_Rect reach = clip;
    switch (c.kind) {
    case DrawList::Command::Kind::Clip:
        return {0, 0, 0, 0};
    case DrawList::Command::Kind::Fill:
        reach = Outward(c.target.x, c.target.y, c.target.w, c.target.h);
        break;
    case DrawList::Command::Kind::Grade:
        reach = c.clip;
        break;
    case DrawList::Command::Kind::Copy:
        if (c.angle == 0.0) {
            reach = Outward(c.target.x, c.target.y, c.target.w, c.target.h);
        } else {
            // A turned copy stays within a circle about its pivot that reaches the farthest
            // corner. For a 100x20 target turned about its middle, rx = 50 and ry = 10 give a
            // radius of about 51.
            float cx = c.target.x + c.center.x, cy = c.target.y + c.center.y;
            float rx = std::max(c.center.x, c.target.w - c.center.x);
            float ry = std::max(c.center.y, c.target.h - c.center.y);
            float r = std::sqrt(rx * rx + ry * ry);
            reach = Outward(cx - r, cy - r, 2 * r, 2 * r);
        }
        break;
    case DrawList::Command::Kind::Geometry:
        break; // the whole clip, to be safe
    }
    return Intersection(reach, clip);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle must add nothing: ChangedArea starts from one at 0, 0, which would
    // otherwise stretch the result to the screen's corner.
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

} // namespace

// Returns nullopt when the difference cannot be confined and everything must be redrawn, and an
// empty rectangle when nothing changed. Commands are paired by index, so a single added or removed
// draw already gives nullopt.
std::optional<SDL_Rect> DrawList::ChangedArea(const DrawList& before, const DrawList& after, int outputWidth,
                                              int outputHeight) {
    const SDL_Rect output{0, 0, outputWidth, outputHeight};
    if (before.commands_.size() != after.commands_.size()) return std::nullopt;
    SDL_Rect changed{0, 0, 0, 0};
    SDL_Rect clip = output;
    for (std::size_t i = 0; i < after.commands_.size(); ++i) {
        const Command& was = before.commands_[i];
        const Command& now = after.commands_[i];
        bool same = was == now;
        // Command equality leaves the vertices out, so they are compared here, each list through
        // its own offset. The counts are known to match by now, so both ranges have the same
        // length.
        if (same && now.kind == Command::Kind::Geometry) {
            same = std::equal(after.vertices_.begin() + now.firstVertex,
                              after.vertices_.begin() + now.firstVertex + now.vertexCount,
                              before.vertices_.begin() + was.firstVertex, [](const SDL_Vertex& a, const SDL_Vertex& b) {
                                  return a.position.x == b.position.x && a.position.y == b.position.y &&
                                         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
                                         Same(a.color, b.color);
                              });
        }
        if (now.kind == Command::Kind::Clip) {
            if (!same) return std::nullopt; // what follows is cut differently: redraw it all
            clip = now.hasClip ? Intersection(now.clip, output) : output;
            continue;
        }
        // Both places count: a picture that moves must be erased where it was and drawn where it
        // is now.
        if (!same) changed = Union(changed, Union(Reach(was, clip), Reach(now, clip)));
    }
    return changed;
}

// Marks the draws that cannot show, for Execute to skip, and returns how many there are. The first
// pass runs forwards because the clip in force depends on earlier commands; the second runs
// backwards because only a later draw can hide an earlier one.
int DrawList::CullHidden(int outputWidth, int outputHeight) {
    const SDL_Rect output{0, 0, outputWidth, outputHeight};
    hidden_.assign(commands_.size(), 0);
    // Per command, where it can draw (its reach within the clip in force, outward) and,
    // for a cover, what it wholly paints (inward): two rectangles each.
    scratchAreas_.resize(2 * commands_.size());
    SDL_Rect clip = output;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (c.kind == Command::Kind::Clip) clip = c.hasClip ? Intersection(c.clip, output) : output;
        SDL_Rect reach = Reach(c, clip);
        scratchAreas_[2 * i] = reach;
        scratchAreas_[2 * i + 1] = Covers(c) ? Intersection(Inward(c.target), clip) : SDL_Rect{0, 0, 0, 0};
    }
    // Back to front: a draw whose reach lies inside what a later cover paints is hidden.
    // A few covers suffice (a camera's clear, a full-screen picture).
    constexpr std::size_t MAX_COVERS = 8;
    SDL_Rect covers[MAX_COVERS];
    std::size_t coverCount = 0;
    int hidden = 0;
    // The decrement sits in the test because an unsigned index cannot drop below zero to end the
    // loop.
    for (std::size_t i = commands_.size(); i-- > 0;) {
        const Command& c = commands_[i];
        if (c.kind == Command::Kind::Clip) continue;
        const SDL_Rect& reach = scratchAreas_[2 * i];
        // A draw off the screen or entirely clipped away is hidden even without a cover.
        bool covered = reach.w <= 0 || reach.h <= 0;
        // One cover must contain the whole reach; two that each hide half do not add up.
        for (std::size_t k = 0; !covered && k < coverCount; ++k) covered = Inside(reach, covers[k]);
        if (covered) {
            hidden_[i] = 1;
            ++hidden;
            continue;
        }
        const SDL_Rect& paint = scratchAreas_[2 * i + 1];
        // Added after the command's own test, so a draw never hides itself. Covers beyond the
        // limit are ignored, which only leaves some hidden draws unmarked.
        if (paint.w > 0 && paint.h > 0 && coverCount < MAX_COVERS) covers[coverCount++] = paint;
    }
    return hidden;
}

// Replays the commands in recorded order. `limit` confines drawing to one area, for instance the
// one from ChangedArea, `surface` is used only for direct pixel writes, and `uploads` supplies
// textures for copies recorded without one.
void DrawList::Execute(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect* limit,
                       TextureCache* uploads) const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Smooth rotation in software costs about four times a nearest-pixel one.
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Direct writes need both a software renderer and a surface that SoftwareBlend can write to;
    // otherwise all drawing goes through SDL.
    bool direct = software && SoftwareBlend::SupportsTarget(surface);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const SDL_Rect output{0, 0, outputWidth, outputHeight};
    const SDL_Rect bound = limit ? Intersection(*limit, output) : output;
    // Every clip is cut to the limit, so only its pixels are drawn again.
    auto applyClip = [&](const SDL_Rect* wanted) {
        SDL_Rect cut = wanted ? Intersection(*wanted, bound) : bound;
        // Under a limit a clip stays set even when the list asks for none, since a null clip would
        // open the whole output.
        if (limit || wanted) SDL_RenderSetClipRect(renderer, &cut);
        else SDL_RenderSetClipRect(renderer, nullptr);
        return cut;
    };
    SDL_Rect clip = applyClip(nullptr);
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        // hidden_ is empty until CullHidden has run and may be shorter than the list; commands
        // past its end are drawn.
        if (i < hidden_.size() && hidden_[i]) continue;
        // Drawing again only a changed area: a draw that cannot reach it is left out.
        if (limit && c.kind != Command::Kind::Clip) {
            SDL_Rect reach = Reach(c, clip);
            if (reach.w <= 0 || reach.h <= 0) continue;
        }
        switch (c.kind) {
        case Command::Kind::Clip:
            clip = applyClip(c.hasClip ? &c.clip : nullptr);
            break;
        case Command::Kind::Fill:
            if (direct && c.blend == SDL_BLENDMODE_BLEND && c.color.a < 255) {
                // SDL queues its draws. Without the flush, earlier ones could run after this
                // direct write and land on top of it.
                SDL_RenderFlush(renderer);
                // Rounds the edges rather than the size, so neighbours meet without a gap: a fill
                // from 10.4 to 20.6 covers 10..21, and one starting at 20.6 begins at 21.
                int x0 = static_cast<int>(std::lround(c.target.x)), y0 = static_cast<int>(std::lround(c.target.y));
                int x1 = static_cast<int>(std::lround(c.target.x + c.target.w));
                int y1 = static_cast<int>(std::lround(c.target.y + c.target.h));
                SoftwareBlend::Fill(surface, clip, {x0, y0, x1 - x0, y1 - y0}, c.color);
                break;
            }
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer, &c.target);
            break;
        case Command::Kind::Geometry:
            RunGeometry(renderer, c);
            break;
        case Command::Kind::Grade:
            if (direct) {
                SDL_RenderFlush(renderer);
                SDL_Rect area;
                if (SDL_IntersectRect(&clip, &c.clip, &area)) {
                    // Saturation is passed in fixed point with 256 for 1.0: 0.5 becomes 128.5, cut
                    // to 128.
                    SoftwareBlend::Grade(surface, area, static_cast<int>(c.saturation * 256.0f + 0.5f), c.color);
                }
            } else if (c.color.r != 255 || c.color.g != 255 || c.color.b != 255) {
                // A renderer without pixel access can still multiply by the tint.
                SDL_FRect area{static_cast<float>(c.clip.x), static_cast<float>(c.clip.y),
                               static_cast<float>(c.clip.w), static_cast<float>(c.clip.h)};
                // MOD multiplies the pixels below by the draw colour. A white tint would change
                // nothing, so it is skipped above; saturation plays no part on this path.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_MOD);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, 255);
                SDL_RenderFillRectF(renderer, &area);
            }
            break;
        case Command::Kind::Copy:
            if (direct && DirectCopy(c)) {
                SDL_RenderFlush(renderer);
                SoftwareBlend::Copy(surface, clip, c.pixels, c.source, c.target, c.color,
                                    (c.flip & SDL_FLIP_HORIZONTAL) != 0, (c.flip & SDL_FLIP_VERTICAL) != 0,
                                    c.blend == SDL_BLENDMODE_BLEND);
                break;
            }
            {
                SDL_Texture* texture = c.texture;
                // The command has no SDL texture, so it is fetched now from the kept one. Without
                // a cache or a kept texture the copy is dropped.
                if (!texture && uploads && c.kept >= 0) {
                    texture = uploads->Get(std::const_pointer_cast<Texture>(alive_[static_cast<std::size_t>(c.kept)]));
                }
                if (!texture) break;
                // These settings stay on the SDL texture, which several commands may share, so
                // each copy sets all of them again.
                SDL_SetTextureBlendMode(texture, c.blend);
                SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(texture, c.color.a);
                if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE) {
                    SDL_RenderCopyF(renderer, texture, &c.source, &c.target);
                } else if (software && c.angle != 0.0) {
                    // Nearest scaling is for this copy alone; linear is put back after the flush
                    // for the texture's later draws.
                    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
                    SDL_RenderCopyExF(renderer, texture, &c.source, &c.target, c.angle, &c.center,
                                      static_cast<SDL_RendererFlip>(c.flip));
                    SDL_RenderFlush(renderer); // the scale mode is read when the copy runs, not when queued
                    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                } else {
                    SDL_RenderCopyExF(renderer, texture, &c.source, &c.target, c.angle, &c.center,
                                      static_cast<SDL_RendererFlip>(c.flip));
                }
            }
            break;
        }
    }
    // Leaves the renderer without a clip and with normal blending, so the last command's state
    // does not leak into whatever draws next.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void DrawList::RunGeometry(SDL_Renderer* renderer, const Command& c) const {
    if (c.texture) {
        // The vertices carry their final colours, so the mods are reset to neutral; an earlier
        // copy of the same texture at alpha 128 would otherwise make these triangles half
        // transparent.
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // With no index list, SDL takes the vertices in order, three to a triangle, which is why
    // Geometry stores only multiples of three.
    SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount), nullptr,
                       0);
}

} // namespace engine
