/*
 * Lets panel tests write YAML content, build a scene from it and watch the panels' lifecycle
 * calls. A test writes templates and scenes into its own content folder, loads a scene, pushes
 * panels through the navigation controller and runs frames. The panels append their hooks to a
 * journal owned by the fixture and reached through a static pointer, so a test can compare the
 * order of calls across panels as well as within one. Content has to be written before the load or
 * push that needs it, and the controller is reachable only once a scene holding one is loaded.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetComponents.h"
#include "foundation/ContentFolder.h"
#include "foundation/FoundationComponents.h"
#include "ui/panels/PanelComponents.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

/// A panel that writes its hooks to a shared journal as "<label>.<hook>".
class JournalPanel : public Tavik::UIPanelController {
public:
    // Filled from the template, so two panels pushed from the same template share a label and
    // their entries cannot be told apart.
    std::string label;
    bool allowBack = true;
    // Static because panels are created from content, where no test can hand them a journal. The
    // fixture's constructor points it at its own vector; while it is null nothing is noted.
    static inline std::vector<std::string>* journal = nullptr;

    void Describe(engine::Fields& f) override {
        UIPanelController::Describe(f);
        f("label", label);
    }

    using UIPanelController::CatchFallThroughTouchEvent;
    using UIPanelController::Close;
    using UIPanelController::Open;
    using UIPanelController::SetCloseResult;

    // The switch can only take the back key away. With allowBack true the base still decides, so a
    // closing panel refuses the key all the same.
    bool CanGoBack() override { return allowBack && UIPanelController::CanGoBack(); }
    void OnBecameTopPanel() override { Note("OnBecameTopPanel"); }

protected:
    void Note(const std::string& hook) {
        if (journal)
            journal->push_back(label + "." + hook);
    }
    void OnCreated() override { Note("OnCreated"); }
    // Where a hook also calls its base, the note comes first, so entries that the base call causes
    // in turn land after it.
    void StartPanel() override {
        Note("StartPanel");
        UIPanelController::StartPanel();
    }
    void OnDisposed() override {
        Note("OnDisposed");
        UIPanelController::OnDisposed();
    }
    void OnBeforeOpenning() override { Note("OnBeforeOpenning"); }
    void OnStart() override { Note("OnStart"); }
    void OnBeforeClosing() override { Note("OnBeforeClosing"); }
    void OnClose() override { Note("OnClose"); }
    void OnAfterClosing() override {
        Note("OnAfterClosing");
        UIPanelController::OnAfterClosing();
    }
    void BeforeShow(bool visible) override {
        Note("BeforeShow");
        UIPanelController::BeforeShow(visible);
    }
    // The flag becomes part of the entry, so expecting a plain "OnShow" also checks that changed
    // was false.
    void OnShow(bool changed) override { Note(changed ? "OnShow(changed)" : "OnShow"); }
    void AfterShow(bool) override { Note("AfterShow"); }
    void BeforeHide(bool visible) override {
        Note("BeforeHide");
        UIPanelController::BeforeHide(visible);
    }
    void OnHide(bool changed) override { Note(changed ? "OnHide(changed)" : "OnHide"); }
    void AfterHide(bool) override { Note("AfterHide"); }
};

/// An engine on a manual clock with the panel framework's components and a content folder of its
/// own. `Template` writes a panel template; `LoadScene` builds a scene from content.
class PanelTest : public EngineTest {
protected:
    PanelTest() {
        engine::Log::SetEcho(false);
        // The backdrop checks build on this size: they expect 540 + 20 by 960 + 20.
        engine::Screen::SetSize(540, 960);
        // Content names components by string, so the types have to be registered before a scene or
        // template that uses them is built.
        auto& types = engine::ComponentTypes::Shared();
        engine::widgets::RegisterWidgetComponents(types);
        Tavik::RegisterFoundationComponents(types);
        Tavik::RegisterPanelComponents(types);
        // The name must match the "type: JournalPanel" that Template and Scene write.
        types.Add<JournalPanel>("JournalPanel");
        JournalPanel::journal = &journal;
        engine.SetSceneBuilder(&engine::Resources::BuildScene);
        // Info lines are left out, so Logged does not find a text that appears only at that level.
        engine::Log::AddListener({[this](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Info)
                logged.push_back(line);
        }});
    }

    /// A panel template "Panels/<name>" of label `name` and `config` (YAML map text): a toolkit
    /// panel (with `panelFields`) and a child "Body" whose disabled alpha tween takes `tweenSeconds`
    /// (none for 0), then `extraChildren`.
    void Template(const std::string& name, const std::string& config = "{}", float tweenSeconds = 0,
                  const std::string& extraChildren = "", const std::string& panelFields = "") {
        // The arguments are spliced into one-line YAML maps, so extra fields must bring their own
        // leading comma: panelFields ", alpha: 0.8" gives "{ type: WidgetPanel, alpha: 0.8 }".
        // Text after the closing brace of config likewise becomes further fields of the
        // JournalPanel. extraChildren must be indented by two spaces to be siblings of Body.
        std::string text = "name: " + name +
                           "\ncomponents:\n"
                           "  - { type: WidgetPanel" +
                           panelFields +
                           " }\n"
                           "  - { type: JournalPanel, label: " +
                           name + ", uiPanel: \"@\", config: " + config +
                           " }\n"
                           "children:\n"
                           "  - name: Body\n"
                           "    components:\n"
                           "      - { type: Widget }\n";
        if (tweenSeconds > 0)
            text += "      - { type: AlphaTween, enabled: false, from: 0, to: 1, duration: " +
                    std::to_string(tweenSeconds) + " }\n";
        text += extraChildren;
        content.Write("templates/Panels/" + name + ".yaml", text);
        // The table is rewritten whole on each call, so the rows pile up here to keep the
        // templates written earlier.
        rows += "  - { name: " + name + ", template: Panels/" + name + " }\n";
        content.Write("settings/PanelTemplates.yaml", "templates:\n" + rows);
    }

    /// A scene "<key>" whose UI root holds a navigation controller with the given extra fields, a
    /// blocker, a static root panel "Main" (a journal panel labelled "root", with `rootFields`) and
    /// `children` after them.
    void Scene(const std::string& key, const std::string& controllerFields = "", const std::string& children = "",
               const std::string& rootFields = "") {
        // sceneObjects is read at this moment and must be set before the call. controllerFields
        // and rootFields need a leading comma, and children an indent of six spaces to stand
        // beside Main.
        std::string text = "objects:\n" + sceneObjects +
                           "  - name: UI Root\n"
                           "    layer: 5\n"
                           "    components:\n"
                           "      - { type: WidgetRoot }\n"
                           "      - { type: UINavigationController, blockerPanel: \"@UI Root/Blocker\"" +
                           controllerFields +
                           " }\n"
                           "    children:\n"
                           "      - name: Blocker\n"
                           "        active: false\n"
                           "        components: [ { type: WidgetPanel, depth: 900 } ]\n"
                           "      - name: Main\n"
                           "        components:\n"
                           "          - { type: WidgetPanel }\n"
                           "          - { type: JournalPanel, label: root, uiPanel: \"@UI Root/Main\"" +
                           rootFields + " }\n" + children;
        content.Write("scenes/" + key + ".yaml", text);
    }

    void LoadScene(const std::string& key) { engine.LoadSceneNow(key); }

    // Asks for the instance on each call, so after a scene change it yields the arriving scene's
    // controller; a reference kept from before would not.
    Tavik::UINavigationController& nav() { return *Tavik::UINavigationController::instance(); }
    // Null when the pushed panel is not a JournalPanel.
    JournalPanel* Push(const std::string& type) { return dynamic_cast<JournalPanel*>(nav().PushPanel(type)); }
    bool blockerShown() { return nav().GetBlockerPanel()->activeSelf(); }

    /// The journal entries of one label, without the label.
    std::vector<std::string> Hooks(const std::string& label) {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.starts_with(label + "."))
                out.push_back(line.substr(label.size() + 1));
        return out;
    }
    bool Logged(const std::string& part) {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    ContentFolder content;
    /// Objects that `Scene` puts before the UI root, such as a scene controller.
    std::string sceneObjects;
    std::string rows;
    std::vector<std::string> journal;
    std::vector<std::string> logged;
};
