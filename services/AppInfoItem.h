#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/VideoPlayer.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "services/PromotionConfig.h"
#include "services/TypeMoreGamePanel.h"

namespace game {

// One tile of the cross-promotion panel: a promoted application's name, description and
// creative (an image, or a video that streams until its file is cached), and its store link.
class AppInfoItem : public engine::Component {
public:
    enum class State { None = 0, Loading = 1, Playing = 2 };

    static constexpr std::size_t kMaxImageBytes = 8u << 20;
    static constexpr std::size_t kMaxVideoBytes = 32u << 20;
    static engine::WebRequestLimits imageLimits;  // a creative's download
    static engine::WebRequestLimits videoLimits;

    engine::Ref<engine::GameObject> gAds;  // the advert marker
    engine::Ref<engine::RawImage> Icon;    // shows the creative; the tile's own by default
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Des;         // may be absent
    engine::Ref<engine::Button> btnOpen;   // bound to OnOpenButtonClick
    std::optional<PromotionConfig> config;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    TypeMoreGamePanel typeMoreGamePanel = TypeMoreGamePanel::SceneMainHome;
    State nowState = State::None;

    void Awake() override;
    void OnEnable() override;

    // Takes a new entry: the labels and creative are hidden until it has loaded again.
    void LoadInfo(const PromotionConfig& info, TypeMoreGamePanel type);
    void LoadData();
    // Opens the entry's store link with the attribution parameters.
    void OnOpenButtonClick();
    // "{Url}&c={package}&af_adset={panel type}&af_ad={creative type}"; empty without an entry.
    std::string StoreLink() const;
    // The last link a tile opened; empty before the first.
    static const std::string& LastOpenedLink();

private:
    void LoadImage();
    void LoadVideo();
    // False (and the file deleted) when the cached image does not load.
    bool ShowCachedImage(const std::filesystem::path& file);
    void StreamVideo();
    void OnVideoReady();
    void OnVideoError(const std::string& message);
    void ShowCreative(const std::string& texture);
    // Downloads the creative into `file`; the answer reaches this tile only while it holds the same entry.
    void Download(const std::filesystem::path& file, bool isVideo);

    std::uint64_t entry = 0;  // counts LoadInfo calls: an answer for an older entry is dropped
    bool downloadWhenPrepared = false;  // the video streams; its file is downloaded once it plays
};

}  // namespace game
