#include "services/PopupGDPR.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
constexpr const char* kShowGdpr = "showGDPR";
constexpr const char* kAgreeGdpr = "agreeGDPR";
constexpr int kAgreed = 1;
constexpr int kRefused = 2;
}  // namespace

bool PopupGDPR::IsChecked() {
    if (engine::PlayerPrefs::GetInt(kShowGdpr, 0) == 1) return true;
    engine::PlayerPrefs::SetInt(kShowGdpr, 1);
    Show(true, true);
    return false;
}

void PopupGDPR::OnClickAgree() {
    engine::PlayerPrefs::SetInt(kAgreeGdpr, kAgreed);
    Show(false, true);
}

void PopupGDPR::OnClikNoAgree() {
    engine::PlayerPrefs::SetInt(kAgreeGdpr, kRefused);
    Show(false, true);
}

}  // namespace game
