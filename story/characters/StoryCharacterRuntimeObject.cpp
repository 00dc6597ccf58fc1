/*
 * Drives one story character from its model: looks are picked by name, and movement, blinking and
 * talking run over time on top of them. The chosen expression's eye and mouth pictures are kept,
 * because blinking and talking paint over them and need something to return to. Each seat method
 * opens a fresh sequence through NewMoveSequence, then appends turns and a walk to it. The facing
 * changes while the sequence is being built, so a later step is chosen from the facing that the
 * earlier steps will leave. Pictures and fades are passed on to the visual behaviour.
 */
#include "story/characters/StoryCharacterRuntimeObject.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"

using engine::Vector3;

void StoryCharacterRuntimeObject::Awake() {
    // A visual given earlier through SetVisualBehaviour is kept; the search runs only when there
    // is none.
    if (!storyCharacterVisualBehaviour) {
        storyCharacterVisualBehaviour = gameObject()->GetComponentInChildren<StoryCharacterVisualBehaviour>(true);
    }
    // The turn rules compare this value with LEFT and RIGHT, so a CENTER default matches neither
    // and the character walks without turning.
    currentFaceDirection = defaultFaceDirection;
}

void StoryCharacterRuntimeObject::Start() {
    Initialise();
    if (!storyCharacterModel) return;
    // The names are "main" and "Normal_01" unless a change arrived before the first
    // frame (a dialogue-panel character woken late keeps what the story gave it).
    std::string outlook = currentOutlookName;
    // Both names are copied because the setters take string views and overwrite these very
    // members.
    std::string expression = currentExpressionName;
    SetOutlook(outlook);
    SetExpression(expression);
    // Started after SetExpression, so the first blink already has that expression's eyes to go
    // back to.
    if (blinkSprite) blinkRoutine = StartRoutine(BlinkRoutine());
}

void StoryCharacterRuntimeObject::OnDisable() {
    // Dropping the handles comes before the pictures are restored below. Nothing in this class
    // starts blinking again after this, while a talk can be restarted with SetTalking.
    blinkRoutine = {};
    talkRoutine = {};
    if (storyCharacterVisualBehaviour && initialised) {
        if (currentEyeSprite) storyCharacterVisualBehaviour->SetEyeSprite(currentEyeSprite);
        if (currentMouthSprite) storyCharacterVisualBehaviour->SetMouthSprite(currentMouthSprite);
    }
}

void StoryCharacterRuntimeObject::OnDestroy() {
    // The sequence's callbacks hold this object and raw pointers to its parts, so they must not
    // run once it is gone.
    if (moveSequence) moveSequence->Kill();
    if (visualTween) visualTween->Kill();
}

void StoryCharacterRuntimeObject::Initialise() {
    if (!storyCharacterModel) {
        engine::Log::Error(engine::Format("Character {0} 's StoryCharacterModel is null", gameObject()->Name()));
        return;
    }
    // The maps store addresses of the model's entries, not copies, so they have to be rebuilt for
    // each new model. Emplace keeps the first entry when two share a name.
    outlookModelDict.clear();
    expressionModelsDict.clear();
    for (const auto& expression : storyCharacterModel->ExpressionModels()) {
        expressionModelsDict.emplace(expression.ExpressionName(), &expression);
    }
    for (const auto& outlook : storyCharacterModel->OutlookModels()) {
        outlookModelDict.emplace(outlook.OutlookName(), &outlook);
    }
    blinkSprite = storyCharacterModel->BlinkSprite();
    talkSprite = storyCharacterModel->TalkSprites();
    if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->AssignFigureSprites(storyCharacterModel->CharacterPrefab());
    initialised = true;
}

// Lets an outlook or expression be set before the first frame, when Start has not filled the maps
// yet. Without a model it does nothing and logs nothing, unlike Initialise.
void StoryCharacterRuntimeObject::EnsureInitialised() {
    if (!initialised && storyCharacterModel) Initialise();
}

void StoryCharacterRuntimeObject::SetCharacterModel(std::shared_ptr<const StoryCharacterModel> model) {
    storyCharacterModel = std::move(model);
    // Only marks the loaded data as stale. The maps and the blink and talk pictures are refilled
    // by the next Initialise, which SetOutlook and SetExpression reach through EnsureInitialised;
    // the picture on screen stays until then.
    initialised = false;
}

int StoryCharacterRuntimeObject::CharacterID() const { return storyCharacterModel ? storyCharacterModel->Id() : -1; }

void StoryCharacterRuntimeObject::SetDepth(float depth) {
    if (!visualRoot) return;
    Vector3 position = visualRoot->LocalPosition();
    // Only z is replaced, so the figure's sideways and vertical offset under the root object is
    // kept.
    position.z = depth;
    visualRoot->SetLocalPosition(position);
}

// An unknown name logs a warning and leaves both the picture and the current name as they were, so
// CurrentOutlook names the last outlook that was found.
void StoryCharacterRuntimeObject::SetOutlook(std::string_view outlookName) {
    EnsureInitialised();
    const StoryCharacterOutlookModel* model = GetOutlookModel(outlookName);
    if (!model) {
        engine::Log::Warning(
            engine::Format("Cannot find {0} outlook model with name: {1}.", gameObject()->Name(), outlookName));
        return;
    }
    if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->AssignOutlookSprite(*model);
    currentOutlookName = std::string(outlookName);
}

void StoryCharacterRuntimeObject::SetExpression(std::string_view expressionName) {
    EnsureInitialised();
    const StoryCharacterExpressionModel* model = GetExpressionModel(expressionName);
    if (!model) {
        const std::string& name = storyCharacterModel ? storyCharacterModel->CharacterName() : gameObject()->Name();
        engine::Log::Warning(engine::Format("Cannot find {0} expression model with name: {1}.", name, expressionName));
        return;
    }
    if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->AssignExpressionSprite(*model);
    currentExpressionName = std::string(expressionName);
    // BlinkRoutine and TalkRoutine read these two at the end of a blink or a mouth cycle, so an
    // expression changed in the middle of one is picked up without restarting the routine.
    currentEyeSprite = model->Eyes();
    currentMouthSprite = model->Mouth();
}

void StoryCharacterRuntimeObject::ResetOutlook() {
    SetOutlook(StoryCharacterModel::MAIN_OUTLOOK);
    SetExpression(StoryCharacterModel::DEFAULT_EXPRESSION);
}

const StoryCharacterOutlookModel* StoryCharacterRuntimeObject::GetOutlookModel(std::string_view key) const {
    // The maps compare with std::less<>, so a string view is looked up without building a string.
    // The match is exact, including upper and lower case.
    auto found = outlookModelDict.find(key);
    return found == outlookModelDict.end() ? nullptr : found->second;
}

const StoryCharacterExpressionModel* StoryCharacterRuntimeObject::GetExpressionModel(std::string_view key) const {
    auto found = expressionModelsDict.find(key);
    return found == expressionModelsDict.end() ? nullptr : found->second;
}

// Reads the model and not the map, so it works before Initialise and keeps the model's order and
// any repeated names, where the map would sort the names and drop repeats.
std::vector<std::string> StoryCharacterRuntimeObject::GetOutlookList() const {
    std::vector<std::string> names;
    if (!storyCharacterModel) return names;
    for (const auto& outlook : storyCharacterModel->OutlookModels()) names.push_back(outlook.OutlookName());
    return names;
}

std::vector<std::string> StoryCharacterRuntimeObject::GetExpressionList() const {
    std::vector<std::string> names;
    if (!storyCharacterModel) return names;
    for (const auto& expression : storyCharacterModel->ExpressionModels()) names.push_back(expression.ExpressionName());
    return names;
}

bool StoryCharacterRuntimeObject::ObjectActive() const { return gameObject()->ActiveInHierarchy(); }

// ---- blinking and talking -------------------------------------------------------------

engine::Routine StoryCharacterRuntimeObject::BlinkRoutine() {
    while (true) {
        if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->SetEyeSprite(blinkSprite);
        co_await engine::WaitForSeconds(BLINK_DURATION);
        if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->SetEyeSprite(currentEyeSprite);
        // The random part spans the whole mean: with 3 seconds the pause falls between 0 and 6
        // seconds.
        co_await engine::WaitForSeconds(blinkFrequency + engine::Random::Range(-blinkFrequency, blinkFrequency));
        // Checked after the pause, when the open eyes are already back, so ending here leaves no
        // closed eyes behind.
        if (!ObjectActive()) co_return;
    }
}

engine::Routine StoryCharacterRuntimeObject::TalkRoutine() {
    while (true) {
        // With three pictures the order is 0, 1, 2, 1, 0: five steps of 0.1 seconds, so half a
        // second of movement. With no pictures both loops are skipped and only the resting mouth
        // and the pause remain.
        const int count = static_cast<int>(talkSprite.size());
        // Open up through every mouth picture, then close again: 0, 1, .., n-1, n-2, .., 0.
        for (int i = 0; i < count; ++i) {
            if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->SetMouthSprite(talkSprite[i]);
            co_await engine::WaitForSeconds(TALK_SWITCH_TIME);
        }
        // Starts at count - 2 so that the widest picture, already shown by the loop above, is not
        // held twice.
        for (int i = count - 2; i >= 0; --i) {
            if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->SetMouthSprite(talkSprite[i]);
            co_await engine::WaitForSeconds(TALK_SWITCH_TIME);
        }
        if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->SetMouthSprite(currentMouthSprite);
        co_await engine::WaitForSeconds(talkFrequency + engine::Random::Range(-talkFrequency, talkFrequency));
        if (!ObjectActive()) co_return;
    }
}

void StoryCharacterRuntimeObject::SetTalking(bool talk) {
    // The running talk is stopped first, so two routines never paint the mouth in turn. Calling
    // this with true during a talk therefore starts the mouth cycle again from the first picture.
    if (talkRoutine.Running()) StopRoutine(talkRoutine);
    talkRoutine = {};
    if (talk) {
        // A routine on an inactive character would never run: it ends at once.
        if (IsActiveAndEnabled()) talkRoutine = StartRoutine(TalkRoutine());
    } else if (storyCharacterVisualBehaviour) {
        // The talk may have been stopped on a half-open picture, so the expression's own mouth is
        // put back.
        storyCharacterVisualBehaviour->SetMouthSprite(currentMouthSprite);
    }
}

bool StoryCharacterRuntimeObject::IsTalking() const { return talkRoutine.Running(); }

// ---- showing ------------------------------------------------------------------------

void StoryCharacterRuntimeObject::Show(float fade) {
    // A walk still under way is brought to its end first, so the character fades at its
    // destination and not on the way there.
    if (moveSequence && moveSequence->IsActive()) moveSequence->Complete();
    if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->Show(fade);
    isShow = true;
}

void StoryCharacterRuntimeObject::Hide(float fade) {
    if (moveSequence && moveSequence->IsActive()) moveSequence->Complete();
    if (storyCharacterVisualBehaviour) storyCharacterVisualBehaviour->Hide(fade);
    isShow = false;
}

void StoryCharacterRuntimeObject::Vibrate(const VibrateArg& arg) {
    if (visualTween && visualTween->IsActive()) visualTween->Complete();
    // Cleared before the early return, so without a visual root no finished shake is kept.
    visualTween.reset();
    if (!visualRoot) return;
    visualTween = engine::Tweens::ShakePosition(*visualRoot, arg.duration, arg.strength, arg.vibrato, arg.randomness,
                                                true);
}

Vector3 StoryCharacterRuntimeObject::HeadOffset() const {
    const StoryCharacterVisualBehaviour* visual = storyCharacterVisualBehaviour;
    // Without a visual or a head layer the offset is zero, which places the head at the
    // character's own position.
    if (!visual || !visual->head) return {};
    return visual->head->Position() - transform()->Position();
}

// ---- walks and turns ----------------------------------------------------------------

engine::Sequence& StoryCharacterRuntimeObject::NewMoveSequence() {
    // Runs before the callers read the position or the facing, so they plan from where the old
    // walk ends. It also has to come before AppendWalk, because the old walk's callback clears
    // isMoving, which AppendWalk sets again.
    if (moveSequence && moveSequence->IsActive()) moveSequence->Complete();
    moveSequence = engine::Tweens::NewSequence();
    moveSequence->SetTarget(this);
    return *moveSequence;
}

void StoryCharacterRuntimeObject::AppendFaceSequence(engine::Sequence& sequence, FaceDirection direction,
                                                     float duration) {
    // The facing is left untouched here too, so it does not claim a turn that was never made.
    if (defaultFaceDirection == FaceDirection::CENTER || !visualRoot) return;
    const bool toDefault = direction == defaultFaceDirection;
    // The angle is relative to the way the art is drawn. With a LEFT default, turning to RIGHT
    // gives 180 and turning back to LEFT gives 0; with a RIGHT default it is the other way round.
    const float target = toDefault ? 0.0f : 180.0f;
    engine::Transform* root = visualRoot;
    StoryCharacterVisualBehaviour* visual = storyCharacterVisualBehaviour;
    // Captures copies of the local values, since the callback can run long after this method has
    // returned.
    auto flip = [visual, toDefault] {
        if (visual) visual->FlipFaceTransform(toDefault);
    };
    if (duration <= 0.0f) {
        auto turn = [root, target, flip] {
            root->SetLocalEulerAngles({0.0f, target, 0.0f});
            flip();
        };
        // Nothing before it on the timeline: the turn is due now.
        if (sequence.ItemCount() == 0) {
            turn();
        } else {
            sequence.AppendCallback(turn);
        }
    } else {
        // Both ways the figure passes edge-on (90 degrees) half-way, and that is where the
        // face layers swap sides of the head: they are never seen behind it.
        sequence.Append(engine::Tweens::LocalRotate(*root, {0.0f, EDGE_ON_ANGLE, 0.0f}, duration / 2.0f));
        sequence.AppendCallback(flip);
        sequence.Append(engine::Tweens::LocalRotate(*root, {0.0f, target, 0.0f}, duration / 2.0f));
    }
    currentFaceDirection = direction;
}

// isMoving is set when the walk is appended, not when it begins, and cleared right after the walk.
// In Entry with a turn at each end and default times, it covers the first turn and the walk, 0.3 +
// 0.8 = 1.1 seconds, but not the closing turn.
void StoryCharacterRuntimeObject::AppendWalk(engine::Sequence& sequence, Vector3 destination) {
    isMoving = true;
    moveDestination = destination;
    sequence.Append(engine::Tweens::Move(*transform(), destination, moveSpeed));
    sequence.AppendCallback([this] { isMoving = false; });
}

// Turns the figure towards x = 0, with zero itself counted as the right-hand side. At x = 4 a
// figure facing RIGHT turns LEFT; at x = -4 one facing LEFT turns RIGHT; otherwise nothing is
// appended.
void StoryCharacterRuntimeObject::AppendFaceCentre(engine::Sequence& sequence, Vector3 destination, float duration) {
    if (destination.x >= 0.0f && currentFaceDirection == FaceDirection::RIGHT) {
        AppendFaceSequence(sequence, FaceDirection::LEFT, duration);
    } else if (destination.x < 0.0f && currentFaceDirection == FaceDirection::LEFT) {
        AppendFaceSequence(sequence, FaceDirection::RIGHT, duration);
    }
}

void StoryCharacterRuntimeObject::SetPosition(const engine::Transform& seat) {
    engine::Sequence& sequence = NewMoveSequence();
    const Vector3 destination = seat.Position();
    transform()->SetPosition(destination);
    isMoving = true;
    moveDestination = destination;
    // The sequence is still empty and the duration is zero, so a needed turn happens inside this
    // call and the character never shows the wrong way round on its new seat.
    AppendFaceCentre(sequence, destination, 0.0f);
    sequence.OnComplete([this] { isMoving = false; });
}

void StoryCharacterRuntimeObject::MoveTo(const engine::Transform& seat) {
    engine::Sequence& sequence = NewMoveSequence();
    const Vector3 destination = seat.Position();
    AppendWalk(sequence, destination);
    // The only turn comes after the walk, so the character keeps its old facing on the way, unlike
    // in Entry.
    AppendFaceCentre(sequence, destination, turnSpeed);
}

void StoryCharacterRuntimeObject::Entry(const engine::Transform& seat) {
    engine::Sequence& sequence = NewMoveSequence();
    const Vector3 destination = seat.Position();
    const float from = transform()->Position().x;
    // First face the way of the walk. Going from x = -10 to x = 4 while facing LEFT, the figure
    // turns RIGHT, walks, then turns LEFT towards the centre: 0.3 + 0.8 + 0.3 = 1.4 seconds. Going
    // to x = -3 instead, it already faces the centre on arrival and needs no second turn.
    if (destination.x > from && currentFaceDirection == FaceDirection::LEFT) {
        AppendFaceSequence(sequence, FaceDirection::RIGHT, turnSpeed);
    } else if (destination.x < from && currentFaceDirection == FaceDirection::RIGHT) {
        AppendFaceSequence(sequence, FaceDirection::LEFT, turnSpeed);
    }
    AppendWalk(sequence, destination);
    AppendFaceCentre(sequence, destination, turnSpeed);
}

void StoryCharacterRuntimeObject::Leave(const engine::Transform& seat) {
    engine::Sequence& sequence = NewMoveSequence();
    const Vector3 destination = seat.Position();
    // The reverse of AppendFaceCentre: the figure turns its back to x = 0 before walking out,
    // judged by the side of the destination and not by where it stands. No turn follows the walk.
    if (destination.x >= 0.0f && currentFaceDirection == FaceDirection::LEFT) {
        AppendFaceSequence(sequence, FaceDirection::RIGHT, turnSpeed);
    } else if (destination.x < 0.0f && currentFaceDirection == FaceDirection::RIGHT) {
        AppendFaceSequence(sequence, FaceDirection::LEFT, turnSpeed);
    }
    AppendWalk(sequence, destination);
}
