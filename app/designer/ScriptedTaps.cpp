/*
 * Parses scripted taps from text and plays them back as injected touches and typed text. Update is
 * a small state machine that does one thing a frame: lift the finger, queue pending text, or look
 * for the next press. Ordered taps go first and the every-time taps run only once those are done.
 * Press fills releaseAt and typeNext, which the following frames consume before any new press
 * starts.
 */
#include "app/designer/ScriptedTaps.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/CanvasGeometry.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIOverlayDefault.h"

namespace {

// Whether every canvas above the object draws (a closed pop-up keeps its objects active
// but switches its canvas off).
bool CanvasesShown(engine::Transform& transform) {
    for (engine::Transform* at = &transform; at; at = at->Parent()) {
        const auto* canvas = at->gameObject()->GetComponent<engine::Canvas>();
        if (canvas && !canvas->Enabled()) return false;
    }
    return true;
}

// Whether the pop-up the object sits in (if any) is open, done growing and on top: a
// dialog still opening moves its buttons under the finger, one closing or under another
// ignores them.
bool PopUpAnswers(engine::GameObject& object) {
    // An object outside any pop-up has nothing to wait for, so a missing pop-up counts as
    // answering.
    const auto* popUp = object.GetComponentInParent<UIOverlayDefault>();
    return !popUp || (popUp->IsSettled() && popUp->IsTopOverlay());
}

// A button a finger could press now: active, shown, interactable where it has a button,
// and in a pop-up that answers.
bool Pressable(engine::GameObject& object) {
    // Any pressable widget (a button, a text field) must be interactable.
    const auto* button = object.GetComponent<engine::Selectable>();
    return (!button || button->IsInteractable()) && CanvasesShown(*object.transform()) && PopUpAnswers(object);
}

// Depth-first search that skips inactive branches whole. An object with the right name that cannot
// be pressed does not end the search, so a pressable namesake deeper or later is still found.
engine::GameObject* FindActive(engine::Transform& transform, const std::string& name) {
    engine::GameObject* object = transform.gameObject();
    if (!object->ActiveInHierarchy()) return nullptr;
    if (object->Name() == name && Pressable(*object)) return object;
    for (engine::Transform* child : transform.Children()) {
        if (engine::GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

// Splits at the last '@', so "StartButton@20" gives the name StartButton and 20 seconds, and a
// name may itself contain '@' if a time follows. Without '@' the time stays 0.
std::optional<ScriptedTaps::Tap> ScriptedTaps::Parse(const std::string& text) {
    const std::size_t at = text.rfind('@');
    Tap tap;
    tap.name = text.substr(0, at);
    if (tap.name.empty()) return std::nullopt;
    if (at == std::string::npos) return tap;
    const std::string seconds = text.substr(at + 1);
    auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), tap.seconds);
    // The number must use up the whole rest of the text: "A@5s" and "A@" are both refused, as is a
    // negative time.
    if (error != std::errc() || end != seconds.data() + seconds.size() || tap.seconds < 0.0f) return std::nullopt;
    return tap;
}

std::optional<ScriptedTaps::Tap> ScriptedTaps::ParseTyping(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    std::string typed = text.substr(equals + 1);
    float seconds = 0.0f;
    if (const std::size_t at = typed.rfind('@'); at != std::string::npos) {
        // Reuses Parse for the time alone; the "x" stands for the name Parse insists on.
        // "Field=Ann@5" becomes "x@5", giving 5 seconds, and the text is cut to "Ann". Text
        // holding an '@' therefore needs a time after it, as in "Field=a@b@5".
        std::optional<Tap> timed = Parse("x" + typed.substr(at));
        if (!timed) return std::nullopt;
        seconds = timed->seconds;
        typed.resize(at);
    }
    return Tap {text.substr(0, equals), seconds, typed};
}

std::vector<ScriptedTaps::Tap> ScriptedTaps::Merge(std::vector<Tap> taps, const std::vector<Tap>& typings) {
    for (const Tap& typing : typings) {
        // Finds the first tap not earlier than the typing: with taps at 5, 10 and 20, a typing at
        // 10 lands between 5 and 10.
        auto later = std::find_if(taps.begin(), taps.end(), [&](const Tap& tap) { return tap.seconds >= typing.seconds; });
        taps.insert(later, typing);
    }
    return taps;
}

std::optional<engine::Vector2> ScriptedTaps::ScreenCentreOf(const std::string& name) {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes) return std::nullopt;
    for (engine::Scene* scene : scenes->LoadedScenes()) {
        for (engine::Transform* root : scene->RootTransforms()) {
            engine::GameObject* found = FindActive(*root, name);
            auto* rect = found ? dynamic_cast<engine::RectTransform*>(found->transform()) : nullptr;
            if (!rect) continue;
            engine::Canvas* canvas = engine::CanvasGeometry::RootCanvas(*rect);
            const engine::Vector2 centre = rect->CanvasRect().Center();
            // The rectangle is in canvas units while touches are in screen units, so the centre
            // goes through the canvas scaler.
            return canvas ? canvas->Scaler().CanvasToScreen(centre, engine::Screen::Size()) : centre;
        }
    }
    return std::nullopt;
}

void ScriptedTaps::Update() {
    // The release comes first and takes a frame of its own, so down and up are never injected in
    // the same update.
    if (releaseAt) {
        engine::Input::InjectTouchUp(*releaseAt);
        releaseAt.reset();
        return;
    }
    if (typeNext) {
        // The tap before focused the field; the text arrives as typed text does.
        engine::EventSystem::QueueText(*typeNext);
        typeNext.reset();
        return;
    }
    const double now = engine::Time::UnscaledTime();
    if (UpdateOrderedTaps(now)) UpdateEveryTimeTaps(now);
}

void ScriptedTaps::Press(const Tap& tap, engine::Vector2 centre) {
    engine::Log::Info("Tapping " + tap.name + ".");
    engine::Input::InjectTouchDown(centre);
    releaseAt = centre;
    // Copied even when empty, so a plain tap leaves no text to type.
    typeNext = tap.text;
}

bool ScriptedTaps::UpdateOrderedTaps(double now) {
    done.resize(taps.size(), false);
    // In the order given: a tap waits for the one before it.
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (done[i] || taps[i].everyTime) continue;
        // A tap that is not due also holds back those after it, even ones with an earlier time.
        if (now < taps[i].seconds) return false;
        if (std::optional<engine::Vector2> centre = ScreenCentreOf(taps[i].name)) {
            Press(taps[i], *centre);
            done[i] = true;
        } else if (now > taps[i].seconds + MAX_WAIT) {
            engine::Log::Error("--tap " + taps[i].name + ": no active object of that name appeared.");
            done[i] = true;
        }
        // One ordered tap is handled per call, whether it was pressed, given up or is still
        // waiting.
        return false;
    }
    return true;
}

void ScriptedTaps::UpdateEveryTimeTaps(double now) {
    pressableSince.resize(taps.size(), -1.0);
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (!taps[i].everyTime) continue;
        std::optional<engine::Vector2> centre = ScreenCentreOf(taps[i].name);
        if (!centre) {
            // Losing sight of the object restarts its wait, so a button that flickers is not
            // pressed early.
            pressableSince[i] = -1.0;
            continue;
        }
        if (pressableSince[i] < 0.0) pressableSince[i] = now;
        if (now - pressableSince[i] < PRESS_AFTER) continue;
        Press(taps[i], *centre);
        // The next press needs a full PRESS_AFTER again. Returning at once keeps to one touch,
        // since releaseAt holds a single point.
        pressableSince[i] = -1.0;
        return;
    }
}
