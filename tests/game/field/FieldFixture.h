#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationComponents.h"
#include "engine/content/Resources.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/WidgetComponents.h"
#include "foundation/FoundationComponents.h"
#include "game/field/FieldComponents.h"
#include "ui/UiComponents.h"

/// An engine on a manual clock with the game's content, its layer names and no gravity: the
/// play field's world as the game scene has it, without a window.
class FieldTest : public EngineTest {
protected:
    FieldTest() {
        engine::ComponentTypes& types = engine::ComponentTypes::Shared();
        engine::gfx::RegisterGraphicsComponents(types);
        engine::RegisterPhysicsComponents(types);
        engine::RegisterAnimationComponents(types);
        engine::widgets::RegisterWidgetComponents(types);
        Tavik::RegisterFoundationComponents(types);
        Tavik::RegisterUiComponents(types);
        RegisterFieldComponents(types);
        engine::Resources::SetRoot(GORPY_CONTENT_DIR);
        struct LayerNames : engine::Settings {
            std::vector<std::string> names;
            void Describe(engine::Fields& f) override { f("names", names); }
        } layers;
        engine::Resources::ReadSettings("Layers", layers);
        for (std::size_t i = 0; i < layers.names.size(); ++i)
            engine::Layers::SetName(static_cast<int>(i), layers.names[i]);
        engine::Physics::setGravity({0, 0, 0});
        engine::Log::AddListener(
            engine::Log::Listener(&listening, [this](engine::LogLevel level, const std::string& line) {
                if (level != engine::LogLevel::Info)
                    problems.push_back(line);
            }));
    }

    /// Warnings and errors logged so far.
    std::vector<std::string> problems;
    engine::Tracked listening;  // ends the log listener with the test
};
