#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class RichText;
}

// The version label: "v" and the application's version when it starts.
class ApplicationVersionBehaviour : public engine::Component {
public:
    // Settings.
    engine::RichText* versionText = nullptr;

    static std::string Version();

    void Start() override;
};
