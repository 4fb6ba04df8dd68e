#include "services/PopupGDPR.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/PlayerDataManager.h"

namespace game {
namespace {
constexpr const char* kShowGdpr = "showGDPR";
constexpr const char* kAgreeGdpr = "agreeGDPR";
constexpr int kAgreed = 1;
constexpr int kRefused = 2;
}  // namespace

bool PopupGDPR::IsChecked() {
    if (engine::PlayerPrefs::GetInt(kShowGdpr, 0) == 1) return true;
    Show(true, true);
    return false;
}

void PopupGDPR::OnClickAgree() { Answer(kAgreed); }

void PopupGDPR::OnClikNoAgree() { Answer(kRefused); }

// Marked shown only with the answer, so that a game closed while the popup is up asks again.
void PopupGDPR::Answer(int consent) {
    {
        PlayerDataManager::Group group;
        engine::PlayerPrefs::SetInt(kAgreeGdpr, consent);
        engine::PlayerPrefs::SetInt(kShowGdpr, 1);
    }
    Show(false, true);
}

}  // namespace game
