#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/AnalyticHelper.h"
#include "services/http/ByteTask.h"
#include "services/promotion/PromotionInfo.h"

namespace engine {
class ComponentTypes;
}
namespace engine::widgets {
class Button;
class Label;
class TextureWidget;
}  // namespace engine::widgets
namespace platform::video {
class VideoPlayer;
}
namespace Tavik {
class UIPanelController;
}

/// Advertises one of the maker's other apps on a panel: loads the promotion list, picks an
/// entry, downloads its clip once into the persistent data folder, plays it with the app's name
/// and opens the app's store page, or its web link, when tapped. A stored counter decides whether
/// it shows at a given start; each view and click is reported. Whatever the server does, the worst
/// the player meets is a widget that stays hidden.
class WidgetCrossPromotion : public engine::Component {
public:
    enum class MediaType { video = 0, image = 1 };
    using Location = AnalyticHelper::CrossPromotionLocations;
    using Answer = engine::Callback<bool>;

    bool autoStart = true;
    /// Report the enclosing panel's type name as the location, when there is a panel.
    bool usePanelName = true;
    Location location = Location::title;
    bool useBlockerPanel = false;
    engine::Ref<engine::widgets::Label> lblTitle;
    engine::Ref<engine::widgets::Button> btnOpen;
    /// Only `video` shows anything. Content names it "mediaType", since "type" names the component.
    MediaType type = MediaType::video;
    engine::Ref<platform::video::VideoPlayer> video;
    engine::Ref<engine::widgets::TextureWidget> texVideo;

    engine::Ref<Tavik::UIPanelController> panel;
    std::string currentLocation;
    std::optional<Tavik::PromotionInfo> data;
    bool isWatingData = false;
    bool isFetchedData = false;
    bool isWatingMedia = false;
    bool hasMedia = false;
    bool visible = false;
    Answer onLoaded;
    bool disposed = false;
    /// Hears the show result of the automatic start, once.
    engine::Relay<bool> onInitialized;

    void Describe(engine::Fields& fields) override;

    /// Checks the list once; `onLoad` hears whether entries are available. Ignored while a check
    /// of this widget runs.
    void Init(const std::string& locationText, Answer onLoad);
    void Init(Location locationName, Answer onLoad);
    /// Shows a new pick, or the current entry with `useLastData`; `onShow` hears whether
    /// something is shown (it is not called while the clip downloads, nor after a failed one).
    void Show(Answer onShow, bool useLastData);
    void Hide();
    /// The same as tapping the button, when something is shown.
    void Click();
    void DestroyWithScene();
    /// Forgets the clip and picks a new entry, without showing it.
    void ResetVideo();

    /// The cache file of a clip address: the persistent data folder, "/", the MD5 of the clip's
    /// file name and ".mp4". Empty for an address without a file name.
    static std::string VideoCachePath(const std::string& clipUrl);

protected:
    void Created() override;
    void Enabled() override;
    void Destroyed() override;

private:
    void AutoStart();
    void OnInitialized(bool success);
    void OnStarted(bool success);
    void AfterShow(bool shown);
    void PlayVideo(Answer onShow);
    void StartVideo(const std::string& path, const Answer& onShow);
    void OnVideoFetched(const Tavik::ByteTaskPtr& task, const std::string& path, const Answer& onShow);
    void OnClick_Open();
    void ToggleContents(bool enabled);
    void StopVideo();
    void SetTitle(const std::string& text);

    engine::CancelSource cancel;
    bool showing = false;
    bool viewReported = false;
};

/// Lists the widget for content.
void RegisterCrossPromotionComponents(engine::ComponentTypes& types);
