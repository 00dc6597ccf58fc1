#include "engine/app/FrameLoop.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/services/HttpClient.h"
#include "engine/tweens/TweenManager.h"

namespace engine {

void RunFrame(SceneManager& scenes, const FrameServices& services) {
    if (services.backend) {
        Input::BeginFrame(*services.backend);
    } else {
        Input::BeginFrame();
    }
    for (bool hasFocus : Input::FocusChanges()) scenes.SendApplicationFocus(hasFocus);
    Assets::Update();
    // Finished web requests reach their owners here, on the main thread.
    HttpClient::DeliverShared();
    scenes.RunStarts();
    scenes.RunUpdates();
    RoutineRunner::ResumeAll(RoutineRunner::Phase::Update);
    TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    scenes.RunLateUpdates();
    if (services.audio) services.audio->Update();
    if (services.backend && services.render) {
        RenderSystem::Render(*services.backend);
        // An unchanged frame on a backend that still shows the last one is not presented.
        if (!RenderSystem::LastFrame().skipped) services.backend->Present();
    }
    RoutineRunner::ResumeAll(RoutineRunner::Phase::EndOfFrame);
    scenes.ProcessDestroys();
    scenes.ProcessLoads();
}

} // namespace engine
