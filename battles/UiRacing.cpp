#include "battles/UiRacing.h"

#include "engine/tween/TransformTweens.h"

namespace game {

void UiRacing::TapTapTap(bool isZoomIn) {
    engine::GameObject* hint = objTextTap.get();
    if (!hint) return;
    if (isZoomIn) {
        tween.Rewind();
        engine::TransformTweens::DOScale(hint->transform(), 1.0f, kPressSeconds);
        return;
    }
    engine::Ref<UiRacing> self(this);
    engine::TransformTweens::DOScale(hint->transform(), kReleaseScale, kReleaseSeconds).OnComplete([self] {
        if (UiRacing* hud = self.get()) {
            hud->tween.Rewind();
            hud->tween.Play();
        }
    });
}

}  // namespace game
