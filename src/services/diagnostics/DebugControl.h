#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/http/Form.h"
#include "services/diagnostics/ScreenShotMaker.h"

namespace Tavik {

/// Sends debug reports: the game, user, device, application, locale and time fields, the
/// navigation histories, a free text and optionally a screenshot, as one form POST to `url`.
/// A post outlives nothing: it is cancelled with this component's object. With no address
/// nothing is sent.
class DebugControl : public engine::Component {
public:
    using Form = platform::http::Form;
    using ReportCallback = engine::Callback<bool>;

    /// The navigation, scene and panel history texts of the running scene.
    struct Histories {
        std::string navigation;
        std::string scene;
        std::string panel;
    };
    /// Answers the histories, or none when the scene has no navigation controller; connected
    /// by the program, since the panels live in another layer.
    using HistorySource = std::function<std::optional<Histories>()>;
    static void SetHistorySource(HistorySource source);

    /// The component of the running scene, or null.
    static DebugControl* instance() { return current.TryGet(); }

    std::string gameId;
    /// The upload address; empty as shipped.
    std::string url;
    engine::Ref<ScreenShotMaker> captureTool;

    void Describe(engine::Fields& fields) override;

    /// Builds the report and posts it, with a screenshot first when asked and a capture tool with
    /// cameras is set. The callback hears whether the server answered with any bytes; a failed
    /// or cancelled post is only logged.
    void Report(const std::string& data, bool withScreen, ReportCallback callback = {});
    /// Posts one log line: "_SL_", "game_id", "uid", "aid", "time" and "data" = type ": " data.
    void Log(const std::string& type, const std::string& data);
    /// Writes to the engine log, then posts the line as "L", "W" or "E" through the instance.
    static void Log(const std::string& data);
    static void LogWarning(const std::string& data);
    static void LogError(const std::string& data);
    void SetCaptureTool(engine::Ref<ScreenShotMaker> tool) { captureTool = std::move(tool); }
    /// Posts a form as a report.
    void Report(std::shared_ptr<Form> form, ReportCallback callback);

    /// The report's fields up to and including "data".
    std::shared_ptr<Form> MakeReportForm(const std::string& data) const;

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Routine Post(std::shared_ptr<Form> form, ReportCallback callback);
    static inline engine::Ref<DebugControl> current;
    engine::CancelSource cancel;
};

}  // namespace Tavik
