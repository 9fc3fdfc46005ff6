/*
 * Shows a promoted app as a looping step from data to clip to tap: fetch the promotion data, pick
 * an entry, get its clip, play it, and open the app's page when tapped. Created hides the widget,
 * and with autoStart the chain runs from AutoStart through Init and OnStarted to Show. PlayVideo
 * then uses the loaded clip, the stored file or a download, and the widget becomes active only
 * once a clip is prepared. The flags for waiting, loaded media and visibility carry the state
 * between these asynchronous steps, so their order matters.
 */
#include "game/screens/widgets/WidgetCrossPromotion.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "platform/video/VideoPlayer.h"
#include "services/analytics/AnalyticControl.h"
#include "services/http/RequestManager.h"
#include "services/http/RequestUtil.h"
#include "services/promotion/PromotionControl.h"
#include "services/providers/AssetFolders.h"
#include "services/providers/PersistentAssetProvider.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/device/EngineUtil.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace {

constexpr std::string_view kCounter = "common";

// Waits for a download wherever the widget is (it stays inactive until its clip is there), then
// hands the result back; the callback does nothing once the widget is gone.
engine::Routine AwaitDownload(Tavik::ByteTaskPtr task, engine::Callback<const Tavik::ByteTaskPtr&> then) {
    co_await *task;
    then(task);
}

// The comparison is case-sensitive and accepts just these two schemes; OnClick_Open refuses other
// links.
bool IsWebLink(const std::string& link) {
    return link.starts_with("http://") || link.starts_with("https://");
}

}  // namespace

void WidgetCrossPromotion::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("autoStart", autoStart)("usePanelName", usePanelName)("location", location)(
        "useBlockerPanel", useBlockerPanel)("lblTitle", lblTitle)("btnOpen", btnOpen)("mediaType", type)(
        "video", video)("texVideo", texVideo);
}

// The name depends only on what follows the last slash: "a/b/clip.mp4" and "c/clip.mp4" both hash
// "clip.mp4" and share one stored file. A URL that ends in a slash has no file name and gives an
// empty path, which PlayVideo treats as having no clip.
std::string WidgetCrossPromotion::VideoCachePath(const std::string& clipUrl) {
    const auto slash = clipUrl.rfind('/');
    const std::string fileName = slash == std::string::npos ? clipUrl : clipUrl.substr(slash + 1);
    if (fileName.empty())
        return {};
    return Tavik::AssetFolders::persistentDataPath().string() + "/" + Tavik::ConvertUtil::MD5(fileName) + ".mp4";
}

void WidgetCrossPromotion::Created() {
    SetTitle("");
    if (auto* button = btnOpen.TryGet())
        button->onClick.Add(engine::Callback<>(this, &WidgetCrossPromotion::OnClick_Open));
    ToggleContents(false);
    object().setActive(false);
    if (!autoStart)
        return;
    panel = object().GetComponentInParent<Tavik::UIPanelController>();
    // Without a panel, or with one that is already open, there is no start event to wait for, so
    // the widget starts at once.
    Tavik::UIPanelController* owner = panel.TryGet();
    if (!owner || owner->isOpened())
        AutoStart();
    else
        owner->onStart.Add(engine::Callback<>(this, &WidgetCrossPromotion::AutoStart), true);
}

void WidgetCrossPromotion::AutoStart() {
    // Counted before the data is requested, so an attempt that shows nothing counts too. AfterShow
    // resets the count after a successful show.
    GameData::instance().IncrCrossPromotionCount(kCounter);
    Tavik::UIPanelController* owner = panel.TryGet();
    const std::string text =
        usePanelName && owner ? owner->GetPanelType() : std::string(AnalyticHelper::Name(location));
    Init(text, Answer(this, &WidgetCrossPromotion::OnStarted));
}

void WidgetCrossPromotion::Init(Location locationName, Answer onLoad) {
    Init(std::string(AnalyticHelper::Name(locationName)), std::move(onLoad));
}

void WidgetCrossPromotion::Init(const std::string& locationText, Answer onLoad) {
    // A call during a pending request is dropped together with its callback; the first caller gets
    // the answer.
    if (isWatingData)
        return;
    currentLocation = locationText;
    if (isFetchedData) {
        onLoad(Tavik::PromotionControl::hasData());
        return;
    }
    // The flag and the callback are set before the request, so an answer that comes straight back
    // finds them ready.
    isWatingData = true;
    onLoaded = std::move(onLoad);
    if (useBlockerPanel)
        if (auto* navigation = Tavik::UINavigationController::instance())
            navigation->ToggleBlockerPanel(true);
    Tavik::PromotionControl::CheckData(GameSettings::instance().crossPromotionDataUrl(),
                                       Answer(this, &WidgetCrossPromotion::OnInitialized));
}

void WidgetCrossPromotion::OnInitialized(bool success) {
    if (useBlockerPanel)
        if (auto* navigation = Tavik::UINavigationController::instance())
            navigation->ToggleBlockerPanel(false);
    isWatingData = false;
    // A failed request leaves this false, so a later Init asks again, while a successful one lets
    // it answer from the loaded data.
    isFetchedData = success;
    // Emptied before the call, so the callback may start another Init without losing its new
    // handler.
    Answer callback = std::move(onLoaded);
    onLoaded = {};
    callback(success && Tavik::PromotionControl::hasData());
}

void WidgetCrossPromotion::OnStarted(bool) {
    try {
        Tavik::UIPanelController* owner = panel.TryGet();
        // A reference with an identity that no longer resolves belongs to a panel that is gone, so
        // the widget stays hidden. A widget that never had a panel passes this test.
        if ((panel.identity() && !owner) || (owner && (owner->isClosing() || owner->isClosed())))
            return;
        if (!IsAlive() || object().IsBeingDestroyed() || !Tavik::UINavigationController::instance() || disposed)
            return;
        if (GameData::instance().CanShowCrossPromotion(kCounter))
            Show(Answer(this, &WidgetCrossPromotion::AfterShow), false);
    } catch (const std::exception& e) {
        engine::Log::Error("[WidgetCrossPromotion] OnStarted:: {}", e.what());
    }
}

void WidgetCrossPromotion::AfterShow(bool shown) {
    if (shown)
        GameData::instance().ResetCrossPromotionCount(kCounter);
    onInitialized.Dispatch(shown);
}

void WidgetCrossPromotion::Show(Answer onShow, bool useLastData) {
    visible = true;
    if (type == MediaType::image)
        return;
    // A fresh show drops the old pick and its media state. With useLastData the pick stays, so a
    // widget that comes back continues with the same clip.
    if (!useLastData) {
        isWatingMedia = false;
        hasMedia = false;
        viewReported = false;
        data = Tavik::PromotionControl::Get(false);
        ToggleContents(false);
    }
    PlayVideo(Answer(this, [this, onShow](bool shown) {
        if (shown && data) {
            engine::Log::Info("    [WidgetCrossPromotion] Show:: onFetched:: success={0} , {1}", shown, data->appName);
            SetTitle(data->appName);
            // A view is reported once for each pick, however often the widget comes back.
            if (!viewReported) {
                viewReported = true;
                AnalyticHelper::ReportCrossPromotionView(currentLocation, data->appBundleId);
            }
        }
        onShow(shown);
    }));
}

// Takes the cheapest source that is ready: the clip already loaded, then the stored file, then a
// download. The answer may thus come at once or much later.
void WidgetCrossPromotion::PlayVideo(Answer onShow) {
    if (!Tavik::PromotionControl::hasData() || !data) {
        onShow(false);
        return;
    }
    // A download is already under way and will answer its own caller; this call's onShow does not
    // run.
    if (isWatingMedia)
        return;
    if (hasMedia) {
        platform::video::VideoPlayer* player = video.TryGet();
        // Activating the object can run Enabled, which would call Show again from inside this one.
        // The flag blocks that.
        showing = true;
        object().setActive(true);
        showing = false;
        ToggleContents(true);
        if (player && !player->isPlaying())
            player->Play();
        onShow(player && player->isPlaying());
        return;
    }
    const std::string path = VideoCachePath(data->vidClip);
    if (path.empty() || data->vidClip.empty()) {
        engine::Log::Error("[WidgetCrossPromotion] PlayVideo:: the entry {} has no clip", data->appBundleId);
        onShow(false);
        return;
    }
    if (!Tavik::PersistentAssetProvider::impl().IsExists(path)) {
        isWatingMedia = true;
        if (!IsAlive() || object().IsBeingDestroyed())
            return;
        // The token ties the download to the widget, since Destroyed cancels it.
        auto task = Tavik::RequestUtil::ByteAsync(data->vidClip, cancel.token());
        Tavik::RequestManager::instance().StartRoutine(AwaitDownload(
            task,
            engine::Callback<const Tavik::ByteTaskPtr&>(
                this, [this, path, onShow](const Tavik::ByteTaskPtr& done) { OnVideoFetched(done, path, onShow); })));
        return;
    }
    StartVideo(path, onShow);
}

void WidgetCrossPromotion::OnVideoFetched(const Tavik::ByteTaskPtr& task, const std::string& path,
                                          const Answer& onShow) {
    if (task->IsFaulted()) {
        // Not tried again until a show with a new pick.
        engine::Log::Info("[WidgetCrossPromotion] FetchVideo:: {}", task->error());
        return;
    }
    if (task->result().empty()) {
        onShow(false);
        return;
    }
    if (!Tavik::PersistentAssetProvider::impl().WriteBytes(path, task->result())) {
        isWatingMedia = false;
        onShow(false);
        return;
    }
    // Cleared once the file is stored, because a set flag makes PlayVideo return early.
    isWatingMedia = false;
    StartVideo(path, onShow);
}

void WidgetCrossPromotion::StartVideo(const std::string& path, const Answer& onShow) {
    platform::video::VideoPlayer* player = video.TryGet();
    if (!player) {
        onShow(false);
        return;
    }
    player->url = Tavik::PersistentAssetProvider::impl().GetRealPath(path);
    // Without the video module, or with a file that is no clip, the widget stays hidden.
    if (!player->Prepare()) {
        onShow(false);
        return;
    }
    // The object is activated before playback starts, with the same guard against Enabled as in
    // PlayVideo.
    showing = true;
    object().setActive(true);
    showing = false;
    ToggleContents(true);
    player->Play();
    // Set only after the clip was prepared. Click, StopVideo and later shows rely on it to mean
    // that the player has something to play.
    hasMedia = true;
    onShow(true);
}

void WidgetCrossPromotion::Click() {
    if (visible && hasMedia)
        OnClick_Open();
}

void WidgetCrossPromotion::OnClick_Open() {
    if (!data)
        return;  // nothing is shown, so a tap does nothing
    AnalyticHelper::ReportCrossPromotionClick(currentLocation, data->appBundleId);
    // The app id takes precedence and the link stands in when it is empty, the same choice that
    // decides below between the market and the browser.
    Tavik::AnalyticControl::TrackPromotionClickDownload(!data->appId.empty() ? data->appId : data->appLink);
    if (data->appId.empty()) {
        if (IsWebLink(data->appLink))
            Tavik::EngineUtil::OpenUrl(data->appLink);
        else
            engine::Log::Warning("[WidgetCrossPromotion] OnClick_Open:: refused the link {}", data->appLink);
    } else {
        Tavik::EngineUtil::OpenMarket(data->appId);
    }
}

// Clearing the flag first keeps Enabled from bringing the clip back when the object is next
// activated.
void WidgetCrossPromotion::Hide() {
    visible = false;
    if (type == MediaType::video)
        StopVideo();
}

void WidgetCrossPromotion::DestroyWithScene() {
    engine::Destroy(object());
}

// Picks another entry without showing it. With the media flag cleared, the next PlayVideo looks
// for the new entry's clip.
void WidgetCrossPromotion::ResetVideo() {
    isWatingMedia = false;
    hasMedia = false;
    viewReported = false;
    if (auto* player = video.TryGet())
        player->Stop();
    data = Tavik::PromotionControl::Get(false);
}

void WidgetCrossPromotion::ToggleContents(bool enabled) {
    if (auto* texture = texVideo.TryGet())
        texture->object().setActive(enabled);
    if (!enabled)
        SetTitle("");
}

void WidgetCrossPromotion::StopVideo() {
    // Pauses instead of stopping and keeps hasMedia set, so a later show takes the short path in
    // PlayVideo.
    if (auto* player = video.TryGet(); player && hasMedia && player->isPlaying())
        player->Pause();
    ToggleContents(false);
}

void WidgetCrossPromotion::SetTitle(const std::string& text) {
    if (auto* label = lblTitle.TryGet())
        label->text = text;
}

// Brings the clip back when the object is activated from outside, with the last pick. Before the
// first Show, and after Hide, the visible flag is false and nothing happens.
void WidgetCrossPromotion::Enabled() {
    if (visible && !showing)
        Show({}, true);
}

// Drops the pending callback and marks the widget as disposed, which OnStarted checks before it
// shows anything. Visibility is cleared before the clip is paused, and a running download is
// cancelled.
void WidgetCrossPromotion::Destroyed() {
    onLoaded = {};
    disposed = true;
    visible = false;
    cancel.Cancel();
    if (type == MediaType::video)
        StopVideo();
}

void RegisterCrossPromotionComponents(engine::ComponentTypes& types) {
    types.Add<WidgetCrossPromotion>("WidgetCrossPromotion");
}
