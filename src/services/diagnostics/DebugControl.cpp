#include "services/diagnostics/DebugControl.h"

#include "engine/core/Log.h"
#include "foundation/time/TimeUtil.h"
#include "platform/Device.h"
#include "services/http/RequestUtil.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/device/EngineUtil.h"

namespace Tavik {
namespace {

DebugControl::HistorySource& HistorySlot() {
    static DebugControl::HistorySource source;
    return source;
}

constexpr const char* kEngineVersion = "0.1.0";

std::string SystemLanguage() {
    const auto language = platform::Device::CurrentLocale().language;
    return language.empty() ? "Unknown" : language;
}

}  // namespace

void DebugControl::SetHistorySource(HistorySource source) {
    HistorySlot() = std::move(source);
}

void DebugControl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("gameId", gameId)("url", url)("captureTool", captureTool);
}

void DebugControl::Created() {
    current = this;
}

void DebugControl::Destroyed() {
    cancel.Cancel();
}

std::shared_ptr<DebugControl::Form> DebugControl::MakeReportForm(const std::string& data) const {
    auto form = std::make_shared<Form>();
    form->AddField("game_id", gameId);
    form->AddField("uid", EngineUtil::GetUniqueIdentifier());
    form->AddField("aid", EngineUtil::GetAdvertisingIdentifier());
    form->AddField("engine_ver", kEngineVersion);
    form->AddField("engine_build_guid", ConvertUtil::MD5(std::string(__DATE__ " " __TIME__)));
    form->AddField("platform", "LinuxPlayer");
    form->AddField("identifier", EngineUtil::GetApplicationID());
    form->AddField("installer_name", "");
    form->AddField("product_name", EngineUtil::GetApplicationName());
    form->AddField("version", EngineUtil::GetApplicationVersion());
    form->AddField("install_mode", "NonPackaged");
    form->AddField("sandbox_type", "NotSandboxed");
    form->AddField("app_id", EngineUtil::GetApplicationID());
    form->AddField("app_name", EngineUtil::GetApplicationName());
    form->AddField("app_ver", EngineUtil::GetApplicationVersion());
    form->AddField("country", EngineUtil::GetCountryCode(false));
    form->AddField("sys_language", SystemLanguage());
    form->AddField("usr_language", EngineUtil::GetLanguageCode(false));
    form->AddField("currency", EngineUtil::GetCurrencyCode(false));
    form->AddField("timezone", EngineUtil::GetTimeZoneId(false));
    form->AddField("time", TimeUtil::GetTimeStamp());
    if (HistorySlot()) {
        if (auto histories = HistorySlot()()) {
            form->AddField("history_ui_nav", histories->navigation);
            form->AddField("history_ui_scene", histories->scene);
            form->AddField("history_ui_panel", histories->panel);
        }
    }
    form->AddField("data", data);
    return form;
}

void DebugControl::Report(const std::string& data, bool withScreen, ReportCallback callback) {
    auto form = MakeReportForm(data);
    ScreenShotMaker* tool = captureTool.TryGet();
    if (!withScreen || !tool || !tool->isEnabled()) {
        Report(form, std::move(callback));
        return;
    }
    tool->TakeScreenShot(ScreenShotMaker::ShotCallback(this, [this, form, callback](const ScreenShotMaker::Shot& shot) {
        if (shot) {
            try {
                form->AddBinaryData("screen", shot->EncodePng(),
                                    "screen_" + std::to_string(TimeUtil::GetTimeStamp()) + ".png", "image/png");
            } catch (const std::exception& e) {
                engine::Log::Info("[TAVIK::DebugControl] Report:: the screenshot is left out: {}", e.what());
            }
        }
        if (ScreenShotMaker* maker = captureTool.TryGet())
            maker->Clear();
        Report(form, callback);
    }));
}

void DebugControl::Report(std::shared_ptr<Form> form, ReportCallback callback) {
    if (url.empty()) {
        engine::Log::Info("[TAVIK::DebugControl] Report:: no upload address, nothing sent");
        return;
    }
    StartRoutine(Post(std::move(form), std::move(callback)));
}

engine::Routine DebugControl::Post(std::shared_ptr<Form> form, ReportCallback callback) {
    auto task = RequestUtil::ByteAsync(url, cancel.token(), std::move(form));
    co_await *task;
    if (task->IsFaulted()) {
        engine::Log::Info("[TAVIK::DebugControl] Report:: {}", task->error());
        co_return;
    }
    callback(!task->result().empty());
}

void DebugControl::Log(const std::string& type, const std::string& data) {
    auto form = std::make_shared<Form>();
    form->AddField("_SL_", 1);
    form->AddField("game_id", gameId);
    form->AddField("uid", EngineUtil::GetUniqueIdentifier());
    form->AddField("aid", EngineUtil::GetAdvertisingIdentifier());
    form->AddField("time", TimeUtil::GetTimeStamp());
    form->AddField("data", type + ": " + data);
    Report(form, {});
}

void DebugControl::Log(const std::string& data) {
    engine::Log::Info(data);
    if (auto* control = instance())
        control->Log("L", data);
}

void DebugControl::LogWarning(const std::string& data) {
    engine::Log::Warning(data);
    if (auto* control = instance())
        control->Log("W", data);
}

void DebugControl::LogError(const std::string& data) {
    engine::Log::Error(data);
    if (auto* control = instance())
        control->Log("E", data);
}

}  // namespace Tavik
