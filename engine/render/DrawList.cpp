#include "engine/render/DrawList.h"

namespace engine {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace

bool DrawList::Command::operator==(const Command& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
    case Kind::Clip:
        return hasClip == o.hasClip && (!hasClip || Same(clip, o.clip));
    case Kind::Fill:
        return blend == o.blend && Same(color, o.color) && Same(target, o.target);
    case Kind::Copy:
        return texture == o.texture && textureId == o.textureId && textureVersion == o.textureVersion &&
               blend == o.blend && flip == o.flip && Same(color, o.color) && Same(source, o.source) &&
               Same(target, o.target) && angle == o.angle && center.x == o.center.x && center.y == o.center.y;
    }
    return false;
}

std::uint8_t DrawList::Byte(float channel) {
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
    command.blend = blend;
    command.target = target;
    commands_.push_back(command);
}

void DrawList::Execute(SDL_Renderer* renderer) const {
    for (const Command& c : commands_) {
        switch (c.kind) {
        case Command::Kind::Clip:
            SDL_RenderSetClipRect(renderer, c.hasClip ? &c.clip : nullptr);
            break;
        case Command::Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer, &c.target);
            break;
        case Command::Kind::Copy:
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, c.texture, &c.source, &c.target);
            } else {
                SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.target, c.angle, &c.center,
                                  static_cast<SDL_RendererFlip>(c.flip));
            }
            break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

} // namespace engine
