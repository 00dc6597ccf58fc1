#pragma once

#include <string>

#include "engine/core/Component.h"

// Loads a scene without the loading screen: the short hops buttons make (the designer
// panel, the motel button) go through it.
class SceneLoadTrigger : public engine::Component {
public:
    void LoadScene(const std::string& sceneName);
};
