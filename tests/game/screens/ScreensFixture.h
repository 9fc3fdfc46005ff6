#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetComponents.h"
#include "foundation/FoundationComponents.h"
#include "game/data/GameData.h"
#include "game/data/GameDataFixture.h"
#include "game/field/FieldComponents.h"
#include "game/screens/ScreensComponents.h"
#include "platform/Files.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ServicesComponents.h"
#include "services/analytics/RecordingAnalytics.h"
#include "storage/StorageComponents.h"
#include "ui/UiComponents.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

/// The game's panels in a scene of their own: the player's state on a fresh store, the local ad
/// network with nobody watching (an interstitial closes after a second, a video is watched to its
/// end after four), and a scene "Main" whose UI root holds a navigation controller, a blocker and
/// a plain static root panel. `Panel` writes a panel template and its row of the template table.
class ScreensTest : public GameDataTest {
protected:
    ScreensTest() {
        engine::Log::SetEcho(false);
        engine::Screen::SetSize(540, 960);
        auto& types = engine::ComponentTypes::Shared();
        engine::gfx::RegisterGraphicsComponents(types);
        engine::RegisterAnimationComponents(types);
        engine::widgets::RegisterWidgetComponents(types);
        Tavik::RegisterFoundationComponents(types);
        Tavik::RegisterStorageComponents(types);
        Tavik::RegisterUiComponents(types);
        Tavik::RegisterServicesComponents(types);
        RegisterFieldComponents(types);
        RegisterScreensComponents(types);
        engine.SetSceneBuilder(&engine::Resources::BuildScene);
        input.Attach(engine);
        platform::ads::AdNetwork::Install(network);
        network->Attach(engine);
        engine::Log::AddListener({[this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error)
                errors.push_back(line);
        }});
        Write("settings/SceneInfos.yaml",
              "titleSceneType: Title\n"
              "scenes:\n"
              "  - { name: Main, sceneName: Main }\n"
              "  - { name: Title, sceneName: Title }\n"
              "  - { name: Game, sceneName: Game }\n");
        for (const char* key : {"Main", "Title", "Game"})
            Scene(key);
        // The shipped achievement items, so that the calendar's day counter is tracked.
        std::filesystem::copy_file(std::string(GORPY_CONTENT_DIR) + "/settings/AchieveItems.yaml",
                                   content / "settings/AchieveItems.yaml");
    }
    ~ScreensTest() override { platform::ads::AdNetwork::Install(nullptr); }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((content / relative).parent_path());
        platform::WriteFileAtomic(content / relative, text);
    }

    /// A scene whose UI root carries a navigation controller with a blocker and a static root
    /// panel "Root" of `rootComponents` (YAML list items, after its toolkit panel).
    void Scene(const std::string& key,
               const std::string& rootComponents = "- { type: PanelBase, uiPanel: \"@UI Root/Root\" }",
               const std::string& rootChildren = "") {
        std::string root = "          " + rootComponents + "\n";
        Write("scenes/" + key + ".yaml",
              "objects:\n"
              "  - name: UI Root\n"
              "    layer: 5\n"
              "    components:\n"
              "      - { type: WidgetRoot }\n"
              "      - { type: UINavigationController, blockerPanel: \"@UI Root/Blocker\" }\n"
              "    children:\n"
              "      - name: Blocker\n"
              "        active: false\n"
              "        components: [ { type: WidgetPanel, depth: 900 } ]\n"
              "      - name: Root\n"
              "        components:\n"
              "          - { type: WidgetPanel }\n" +
                  root + (rootChildren.empty() ? "" : "        children:\n" + rootChildren));
    }

    /// A panel template for `type`: a toolkit panel and the component line `panel` (a YAML map
    /// without braces, "uiPanel" added), then `children` (YAML list items at the template's
    /// children level).
    void Panel(const std::string& type, const std::string& panel, const std::string& children = "") {
        Write("templates/Panels/" + type + ".yaml", "name: " + type +
                                                        "\n"
                                                        "components:\n"
                                                        "  - { type: WidgetPanel }\n"
                                                        "  - { " +
                                                        panel + ", uiPanel: \"@\" }\n" +
                                                        (children.empty() ? "" : "children:\n" + children));
        rows += "  - { name: " + type + ", template: Panels/" + type + " }\n";
        Write("settings/PanelTemplates.yaml", "templates:\n" + rows);
    }

    void Load(const std::string& key = "Main") {
        engine.LoadSceneNow(key);
        Frames(2);
    }
    Tavik::UINavigationController& nav() { return *Tavik::UINavigationController::instance(); }
    /// The panel on top, as T (null when it is not one).
    template <class T = Tavik::UIPanelController>
    T* Top() {
        return dynamic_cast<T*>(nav().topPanel());
    }
    std::string TopType() {
        auto* top = nav().topPanel();
        return top ? top->GetPanelType() : std::string();
    }
    template <class T = Tavik::UIPanelController>
    T* Push(const std::string& type) {
        return dynamic_cast<T*>(nav().PushPanel(type));
    }
    /// Pushes and lets the panel open.
    template <class T = Tavik::UIPanelController>
    T* Open(const std::string& type) {
        T* panel = Push<T>(type);
        Frames(3);
        return panel;
    }
    engine::Object* Find(const std::string& path) { return scene().Find(path); }
    /// The object at `path` below a panel's object.
    static engine::Object* Child(engine::Component& panel, const std::string& path) {
        return panel.object().Find(path);
    }
    static void Click(engine::Component& panel, const std::string& path) {
        engine::Object* object = Child(panel, path);
        ASSERT_TRUE(object) << path;
        object->GetComponent<engine::widgets::Button>()->OnClick();
    }
    static std::string Text(engine::Component& panel, const std::string& path) {
        engine::Object* object = Child(panel, path);
        return object ? object->GetComponent<engine::widgets::Label>()->text : "<none>";
    }
    void Back() { input.Push(engine::WindowEvent{engine::WindowEvent::Type::Back}); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    bool blockerShown() { return nav().isOpenedBlocker(); }

    /// Whether an analytics event was recorded whose line ("NAME key=value ...") holds `part`.
    bool Reported(const std::string& part) {
        for (const auto& line : analytics->events)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    engine::Input input;
    std::shared_ptr<platform::ads::LocalAdNetwork> network = std::make_shared<platform::ads::LocalAdNetwork>();
    std::shared_ptr<RecordingAnalytics> analytics = RecordingAnalytics::Install();
    std::string rows;
    std::vector<std::string> errors;
};
