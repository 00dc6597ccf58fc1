// bench-deps: engine_ui
// One frame of a widget screen on the offscreen backend at 1920x1080: a vertical
// layout of 50 rows, each a horizontal layout of a button (image and label), a
// toggle, a slider and a filled bar (200 widgets), beside a panel of 2,000 characters
// of rich text with colour tags, bold, line breaks and inline icons. Measured: layout
// plus draw of an unchanged screen, and the same when the rich text changes every
// frame (parse, lay out and render again).
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Builds one screen of widgets and text, then times different parts of the work on it: layout with
// drawing, the same with new text each frame, text layout alone, and list layout alone. Each
// benchmark makes its own screen before its timed loop, so building it is not measured. The list
// and the paragraph are separate branches under one canvas, which lets a benchmark touch either
// without the other.
constexpr int ROWS = 50;

RectTransform* NewRect(GameObject* parent, const std::string& name, Vector2 size) {
    auto* rect = parent->CreateChild(name)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// Adds whole pieces until the length is reached, so no tag is cut in half and the result may run
// over: 2000 gives nine rounds of 227 characters, 2043 in all. Markup counts towards the length,
// so fewer characters are visible.
std::string RichParagraph(int characters) {
    const std::string pieces[] = {"Spend <color=#FFD700FF>10</color> <sprite=\"TextEmoji\" name=\"Diamond\"> to open ",
                                  "the <b>locked</b> choice, or earn <color=red>250</color> <sprite name=\"Coin\"> in the motel. ",
                                  "<br>", "The evening rain kept falling over the quiet street. "};
    std::string out;
    for (int i = 0; static_cast<int>(out.size()) < characters; ++i) out += pieces[i % 4];
    return out;
}

struct WidgetScreen {
    SceneManager scenes;
    Scene* scene = nullptr;
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create(1920, 1080);
    RectTransform* list = nullptr;
    RichText* paragraph = nullptr;

    WidgetScreen() {
        Log::SetStderrEnabled(false);
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->Add("Diamond", Sprite::Create(Texture::CreateSolid(48, 48, {0.3f, 0.9f, 1.0f, 1.0f})));
        atlas->Add("Coin", Sprite::Create(Texture::CreateSolid(48, 48, {1.0f, 0.8f, 0.1f, 1.0f})));
        // The paragraph's sprite tags ask for Diamond and Coin by name, so a name changed here
        // must change in RichParagraph too.
        SpriteAtlas::Register(SpriteAtlas::DEFAULT_ATLAS, atlas);
        scenes.RegisterScene("Bench", [](Scene&) {});
        scene = scenes.LoadScene("Bench");
        GameObject* root = scene->CreateGameObject("Canvas");
        root->AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
        root->AddComponent<Canvas>();
        auto white = Sprite::Create(Texture::CreateSolid(16, 16, Color::White()));

        list = NewRect(root, "List", {1100, 1060});
        list->SetAnchoredPosition({-390, 0});
        auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        // 50 rows of 19 with 49 gaps of 2 come to 1048, which fits the list's height of 1060. More
        // rows or wider gaps need a new sum.
        column->SetSpacing(2);
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(true);
        for (int i = 0; i < ROWS; ++i) {
            RectTransform* row = NewRect(list->gameObject(), "Row", {1100, 19});
            auto* line = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            line->SetSpacing(8);
            line->SetChildControlWidth(true);
            line->SetChildControlHeight(true);

            RectTransform* button = NewRect(row->gameObject(), "Button", {200, 19});
            button->gameObject()->AddComponent<Image>(white)->SetColor({0.2f, 0.3f, 0.6f, 1.0f});
            button->gameObject()->AddComponent<Button>();
            auto* label = NewRect(button->gameObject(), "Label", {200, 19})->gameObject()->AddComponent<RichText>();
            label->SetText("Button " + std::to_string(i));
            label->SetFontSize(14);
            label->SetRaycastTarget(false);

            RectTransform* toggle = NewRect(row->gameObject(), "Toggle", {19, 19});
            toggle->gameObject()->AddComponent<Image>(white);
            toggle->gameObject()->AddComponent<Toggle>();

            RectTransform* slider = NewRect(row->gameObject(), "Slider", {300, 19});
            slider->gameObject()->AddComponent<Image>(white)->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
            auto* fill = NewRect(slider->gameObject(), "Fill", {0, 0});
            fill->gameObject()->AddComponent<Image>(white)->SetColor({0.4f, 0.8f, 0.4f, 1.0f});
            auto* s = slider->gameObject()->AddComponent<Slider>();
            s->SetFillRect(fill);
            // Runs from 0 in the first row to 0.98 in the last, so the fills differ from row to
            // row.
            s->SetValue(static_cast<float>(i) / ROWS);

            RectTransform* bar = NewRect(row->gameObject(), "Bar", {300, 19});
            auto* image = bar->gameObject()->AddComponent<Image>(white);
            image->SetType(Image::Type::Filled);
            // Even rows fill radially and odd rows horizontally, 25 of each. The amounts run from
            // 0.3 to 0.79, so no bar is empty or full and each needs a partial shape.
            image->SetFillMethod(i % 2 ? FillMethod::Horizontal : FillMethod::Radial360);
            image->SetFillAmount(0.3f + 0.01f * static_cast<float>(i));
        }

        RectTransform* panel = NewRect(root, "Paragraph", {760, 1040});
        // Measured from their centres, the list spans -940 to 160 and this panel 180 to 940, so
        // they stay 20 apart and inside the 1920 width.
        panel->SetAnchoredPosition({560, 0});
        paragraph = panel->gameObject()->AddComponent<RichText>();
        paragraph->SetFontSize(26);
        paragraph->SetText(RichParagraph(2000));
        // One frame is drawn here, once all content is in place, so that work needed only the
        // first time stays out of the timed loops.
        Frame();
    }

    // Layout comes before drawing so that the frame shows the rects just computed. The rebuild
    // starts at the list, and the paragraph is not under it. Without the invalidation an unchanged
    // screen could be drawn for less than its full cost.
    void Frame() {
        LayoutRebuilder::Rebuild(*list);
        RenderSystem::Invalidate(); // draw every frame in full, as if something moved
        RenderSystem::Render(*backend);
        backend->Present();
    }
};

void BM_UiScreenFrame(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) screen.Frame();
    // BENCH_UI_SCREENSHOT=ui.png keeps the frame to look at.
    if (const char* path = std::getenv("BENCH_UI_SCREENSHOT")) screen.backend->SaveLastFrame(path);
}
BENCHMARK(BM_UiScreenFrame)->Unit(benchmark::kMillisecond);

void BM_UiScreenFrameRichTextChanging(benchmark::State& state) {
    WidgetScreen screen;
    std::string base = RichParagraph(2000);
    int frame = 0;
    for (auto _ : state) {
        // The counter is added to the untouched base, not to the last text, so each text differs
        // from the one before while its length grows only with the digits of the number.
        screen.paragraph->SetText(base + std::to_string(frame++));
        screen.Frame();
    }
}
BENCHMARK(BM_UiScreenFrameRichTextChanging)->Unit(benchmark::kMillisecond);

// Laying out one line of N characters written as a single word (wrapped in an 800-wide
// rect): the time should grow with N, not with its square.
void BM_UiLongLineLayout(benchmark::State& state) {
    WidgetScreen screen;
    std::string line(static_cast<std::size_t>(state.range(0)), 'x');
    int frame = 0;
    for (auto _ : state) {
        // Frame 0 ends the line in a, frame 25 in z and frame 26 in a again, so the text changes
        // while its length stays N. The smallest N is 1000, so back() has a character to replace.
        line.back() = static_cast<char>('a' + frame++ % 26); // a new text each time
        screen.paragraph->SetText(line);
        // Width goes first because the wrapped height depends on it. Calling both directly keeps
        // drawing out of the time.
        screen.paragraph->CalculateLayoutInputHorizontal();
        screen.paragraph->CalculateLayoutInputVertical();
    }
    state.SetComplexityN(state.range(0));
}
// Runs N at 1000, 10000 and 100000. Complexity() fits a growth curve to those times, using the N
// that each run reports through SetComplexityN.
BENCHMARK(BM_UiLongLineLayout)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

// Nothing changes between rebuilds and nothing is drawn, so comparing this with BM_UiScreenFrame
// shows how much of a frame goes to the list's layout. Mind the units: microseconds here,
// milliseconds there.
void BM_UiLayoutOnly(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) LayoutRebuilder::Rebuild(*screen.list);
}
BENCHMARK(BM_UiLayoutOnly)->Unit(benchmark::kMicrosecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
