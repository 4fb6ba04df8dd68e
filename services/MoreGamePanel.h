#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "screens/UICanvas.h"
#include "services/AppInfoItem.h"
#include "services/AppPromotion.h"
#include "services/TypeMoreGamePanel.h"

namespace game {

// The cross-promotion panel: tiles that advertise other applications. The promotion record is
// fetched once per run from the cross-promotion server (or read from its cache in the store when
// the fetch cannot be made or fails), the applications already installed are dropped, and the
// tiles are filled in random order without repeats, again every timeToLoadPromo seconds of real
// time while the panel is shown.
class MoreGamePanel : public UICanvas {
public:
    static constexpr const char* kCacheKey = "BriskPromoJsonCache";
    static constexpr int kDefaultPort = 2688;
    static constexpr std::size_t kMaxRecordBytes = 256u << 10;
    static engine::WebRequestLimits recordLimits;
    // The cross-promotion server, a setting: its host (by default the build setting
    // GYM_PROMO_HOST) and port.
    static std::string serverHost;
    static int serverPort;

    enum class FetchState { None, Sent, Received, Failed, Offline };

    std::vector<engine::Ref<AppInfoItem>> listGames;
    std::string PromoteDefault;  // the cache's default
    TypeMoreGamePanel type = TypeMoreGamePanel::SceneMainHome;
    float timeToLoadPromo = 10;  // seconds of real time between reshuffles
    engine::Ref<engine::Button> btnBack;   // does nothing, as the panel's own back button never did
    engine::Ref<engine::Button> btnClose;  // closes the panel

    // The promotion record of this run, shared by every panel; none until one was read.
    static const std::optional<AppPromotion>& data();
    static FetchState fetchState();
    static const std::string& fetchError();  // why the run's fetch failed
    // "http://{host}:{port}/api/cross_promotion?PackageName={package}&Platform=0"
    static std::string RequestUrl();
    // Forgets the run's record and fetch, as a new run starts.
    static void ResetRun();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnClickBack() {}
    void OnClickClose();
    // Fills the tiles from the run's record.
    void HandleData();

private:
    void SendFetch();
    // Reads the cached record (PromoteDefault without one) into the run's record and fills the tiles.
    void LoadCache();
    std::int64_t Tick() const;

    double timerStart = 0;
    std::int64_t lastTick = 0;
    bool started = false;
};

}  // namespace game
