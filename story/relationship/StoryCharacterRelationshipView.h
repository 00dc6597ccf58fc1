#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
}
class CharacterRelationshipRecordAsset;
class StoryCharacterUIModel;
class UICharacterRelationshipStatusBehaviour;
class UIOverlay;

// The two relationship panels of the story: one lists every character's common sum, the
// other the individual sum, one row per character UI model (row i shows model i). A
// character without a relationship of that kind yet shows a disabled row. Each panel is
// an overlay opened by its button, refreshed as it opens, and closed by its close button
// or the back key.
//
// References are non-owning: the record asset lives for the run, the models belong to
// the asset system, the rows, buttons and overlays to the scene.
class StoryCharacterRelationshipView : public engine::Component {
public:
    static constexpr const char* ROW_COUNT_WARNING =
        "StoryCharacterUIModel count is not equal to UI_CharacterRelationshipStatusBehaviour count, the "
        "character relationship UI may not be properly shown.";

    // Settings.
    CharacterRelationshipRecordAsset* characterRelationshipRecordAsset = nullptr;
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> commonCharacterUIModel;
    std::vector<UICharacterRelationshipStatusBehaviour*> uICommonRelationshipStatusBehaviours;
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> individualCharacterUIModel;
    std::vector<UICharacterRelationshipStatusBehaviour*> uiIndividualRelationshipStatusBehaviours;
    engine::Button* commonRelationshipButton = nullptr;
    UIOverlay* commonRelationshipUIOverlay = nullptr;
    engine::Button* individualRelationshipButton = nullptr;
    UIOverlay* individualRelationshipUIOverlay = nullptr;

    void UpdateCommonRelationshipUI();
    void UpdateIndividualRelationshipUI();
    void OpenCommmonRelationshipPanel();
    void OpenIndividualRelationshipPanel();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind { Common, Individual };

    engine::Routine UpdateOnFirstFrame();
    void UpdatePanel(Kind kind, const std::vector<std::shared_ptr<const StoryCharacterUIModel>>& models,
                     const std::vector<UICharacterRelationshipStatusBehaviour*>& rows);
    int Sum(Kind kind, int characterID) const;

    engine::Connection commonClick_;
    engine::Connection individualClick_;
};
