/*
 * Shows one promoted application's creative from the cache when its copy is current, and from the
 * network otherwise. LoadInfo resets the tile and hands over to LoadData, which does nothing until
 * the tile is active and idle; OnEnable calls it again for a tile filled while inactive. An
 * uncached image is downloaded before it shows, while an uncached video streams at once and is
 * downloaded when it begins to play. nowState guards against a second load, and entry ties a
 * download's answer to the entry that asked for it.
 */
#include "services/AppInfoItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/WebUrl.h"
#include "engine/platform/Application.h"
#include "engine/render/ImageData.h"
#include "services/BriskConfig.h"
#include "services/CreativeCache.h"

namespace game {

engine::WebRequestLimits AppInfoItem::imageLimits{30, AppInfoItem::kMaxImageBytes};
engine::WebRequestLimits AppInfoItem::videoLimits{60, AppInfoItem::kMaxVideoBytes};

namespace {

std::string& LastLink() {
    static std::string link;
    return link;
}

// The texture a cached or downloaded creative shows as: its file's name in the cache.
std::string TextureOf(const std::filesystem::path& file) { return "AppPromotion/" + file.parent_path().filename().string() + "/" + file.filename().string(); }

// Why the bytes cannot be shown as the creative; empty when they can.
std::string CreativeProblem(std::string_view bytes, bool isVideo) {
    // Judges the content itself, so an error page delivered as a successful response is neither
    // kept nor shown.
    if (isVideo) return engine::VideoPlayer::IsMp4(bytes) ? "" : "not an MP4 video";
    return engine::ImageData::Read(bytes) ? "" : "not a PNG or JPEG image";
}

// The store's own scheme or a web page; nothing that could start another program or read a file.
bool IsOpenableLink(std::string_view link) {
    constexpr std::string_view kStore = "market://";
    if (!link.starts_with(kStore)) return engine::WebUrl::IsWebUrl(link);
    // Needs something after the scheme and no spaces or control characters: the bare scheme is
    // refused.
    return link.size() > kStore.size() && std::none_of(link.begin(), link.end(), [](char c) {
               // Where char is signed, a byte such as 0xC3 is -61 and would count as <= 0x20
               // without the cast, refusing a link for a non-ASCII letter.
               const auto byte = static_cast<unsigned char>(c);
               return byte <= 0x20 || byte == 0x7f;
           });
}

// A file that cannot be written is downloaded again next time: its version is not stored.
void Keep(const PromotionConfig& config, const std::filesystem::path& file, std::string_view bytes) {
    std::string error;
    if (!CreativeCache::Write(config, file, bytes, error))
        engine::Debug::LogError("cannot keep the creative of " + config.PackageName + ": " + error);
}

void SetShown(const engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

const std::string& AppInfoItem::LastOpenedLink() { return LastLink(); }

void AppInfoItem::Awake() {
    // A reference set beforehand wins; otherwise the tile's own component is used, and a video
    // player is added when there is none.
    if (!Icon) Icon = GetComponent<engine::RawImage>();
    if (!videoPlayer) videoPlayer = GetComponent<engine::VideoPlayer>();
    if (!videoPlayer) videoPlayer = gameObject()->AddComponent<engine::VideoPlayer>();
    // The listeners hold a Ref and test it on each call, so an event arriving after the tile has
    // gone does nothing.
    engine::Ref<AppInfoItem> self(this);
    videoPlayer->prepareCompleted.Add([self](engine::VideoPlayer&) {
        if (AppInfoItem* tile = self.get()) tile->OnVideoReady();
    });
    videoPlayer->errorReceived.Add([self](engine::VideoPlayer&, const std::string& message) {
        if (AppInfoItem* tile = self.get()) tile->OnVideoError(message);
    });
    if (btnOpen) btnOpen->onClick.AddListener([self] {
        if (AppInfoItem* tile = self.get()) tile->OnOpenButtonClick();
    });
}

void AppInfoItem::OnEnable() { LoadData(); }

void AppInfoItem::LoadInfo(const PromotionConfig& info, TypeMoreGamePanel type) {
    config = info;
    ++entry;
    // A flag left by the previous entry's stream would otherwise start a download when the new
    // video is ready.
    downloadWhenPrepared = false;
    nowState = State::None;
    if (gAds) gAds->SetActive(false);
    // Server texts show as written: a tag in them is not markup.
    for (const auto& [label, text] : {std::pair{Name.get(), &info.Name}, std::pair{Des.get(), &info.Description}}) {
        if (!label) continue;
        label->richText = false;
        label->text = *text;
        SetShown(label, false);
    }
    SetShown(Icon.get(), false);
    typeMoreGamePanel = type;
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->playOnAwake = false;
    }
    LoadData();
}

void AppInfoItem::LoadData() {
    // Requires State::None, so enabling a tile again neither restarts a playing creative nor
    // starts a second load.
    if (!config || nowState != State::None || !gameObject()->activeInHierarchy()) return;
    if (config->Type == CreativeType::Video)
        LoadVideo();
    else if (config->Type == CreativeType::Image)
        LoadImage();
}

void AppInfoItem::LoadImage() {
    nowState = State::Loading;
    const std::filesystem::path file = CreativeCache::ImagePath(*config);
    // A current version is not enough: the file must also decode, or the image is downloaded as if
    // it had not been cached.
    if (CreativeCache::IsCurrent(*config, file) && ShowCachedImage(file)) return;
    if (!config->Creative.empty()) Download(file, false);
}

bool AppInfoItem::ShowCachedImage(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = CreativeCache::Read(file, kMaxImageBytes);
    if (bytes && engine::ImageData::Read(*bytes)) {
        ShowCreative(TextureOf(file));
        return true;
    }
    engine::Debug::LogError("cannot load the cached image " + file.string() + ": it is deleted and downloaded again");
    CreativeCache::Forget(file);
    return false;
}

void AppInfoItem::LoadVideo() {
    if (!videoPlayer || !config || nowState != State::None) {
        engine::Debug::LogError("AppInfoItem: no video to load");
        return;
    }
    nowState = State::Loading;
    const std::filesystem::path file = CreativeCache::VideoPath(*config);
    if (CreativeCache::IsCurrent(*config, file)) {
        videoPlayer->SetFile(file);
        videoPlayer->Prepare();
        return;
    }
    StreamVideo();
}

void AppInfoItem::StreamVideo() {
    if (config->Creative.empty()) return;
    videoPlayer->SetUrl(config->Creative);
    videoPlayer->Prepare();
    downloadWhenPrepared = true;
}

void AppInfoItem::OnVideoReady() {
    if (gAds) gAds->SetActive(true);
    nowState = State::Playing;
    videoPlayer->playOnAwake = true;
    videoPlayer->Play();
    ShowCreative(videoPlayer->texture());
    // The exchange clears the flag as it reads it, so a further prepared event does not download
    // the same video again.
    if (std::exchange(downloadWhenPrepared, false)) Download(CreativeCache::VideoPath(*config), true);
}

void AppInfoItem::OnVideoError(const std::string& message) {
    engine::Debug::LogError("AppInfoItem: " + message);
    // An empty file() is taken as a failed stream and only logged; streaming it again here could
    // repeat the failure endlessly.
    if (!config || videoPlayer->file().empty()) return;
    // The cached file does not play: it goes, and the video streams and is downloaded again.
    CreativeCache::Forget(videoPlayer->file());
    StreamVideo();
}

void AppInfoItem::ShowCreative(const std::string& texture) {
    if (gAds) gAds->SetActive(true);
    SetShown(Des.get(), true);
    SetShown(Name.get(), true);
    if (engine::RawImage* icon = Icon.get()) {
        icon->gameObject()->SetActive(true);
        icon->color = engine::Color::white();
        icon->texture = texture;
    }
    nowState = State::Playing;
}

void AppInfoItem::Download(const std::filesystem::path& file, bool isVideo) {
    engine::Ref<AppInfoItem> self(this);
    // Copied for the callback, which may run after LoadInfo has moved on: when a request sent at
    // entry 3 is answered at entry 4, a good file is still cached for the old configuration but
    // the tile is left alone.
    const std::uint64_t expected = entry;
    const PromotionConfig wanted = *config;
    engine::WebRequest::Get(wanted.Creative, isVideo ? videoLimits : imageLimits,
                            [self, expected, wanted, file, isVideo](const engine::WebResponse& response) {
                                const std::string problem = response.ok ? CreativeProblem(response.body, isVideo) : response.error;
                                if (problem.empty())
                                    Keep(wanted, file, response.body);
                                else
                                    engine::Debug::LogError("cannot download the creative of " + wanted.PackageName + ": " + problem);
                                AppInfoItem* tile = self.get();
                                // A tile that took another entry meanwhile keeps it; a video already plays from its stream.
                                if (!tile || tile->entry != expected || isVideo) return;
                                // A failure goes back to None, so the next LoadData, such as the
                                // one from OnEnable, tries again.
                                if (problem.empty())
                                    tile->ShowCreative(TextureOf(file));
                                else
                                    tile->nowState = State::None;
                            });
}

std::string AppInfoItem::StoreLink() const {
    if (!config) return "";
    // The parameters are joined with & and no ?, so Url is expected to carry a query already: one
    // ending in ?id=a continues as ?id=a&c= and the package name.
    return config->Url + "&c=" + BriskConfig::package_name() + "&af_adset=" + NameOf(typeMoreGamePanel) +
           "&af_ad=" + NameOf(config->Type);
}

void AppInfoItem::OnOpenButtonClick() {
    if (!config) return;
    // Tests the configured Url, not the finished link: the added parameters would make a bare
    // store scheme long enough to pass.
    if (!IsOpenableLink(config->Url)) {
        engine::Debug::LogError("AppInfoItem: the link '" + config->Url + "' is not a store or web link; not opened");
        return;
    }
    LastLink() = StoreLink();
    engine::Application::OpenURL(LastLink());
}

}  // namespace game
