/*
 * Switches a notice's object on and off by a countdown. A hidden notice gets its text at once; a
 * visible one goes through the Change routine, and a newer text cancels one still waiting.
 */
#include "battles/NotifyStatusPk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/Yielders.h"

namespace game {

void NotifyStatusPk::ShowContent(const std::string& text) {
    if (!gameObject()->activeInHierarchy()) {
        Show(text);
        return;
    }
    if (changing) StopCoroutine(pending);
    changing = true;
    pending = StartCoroutine(Change(text));
}

void NotifyStatusPk::Show(const std::string& text) {
    if (txtContent) txtContent->text = text;
    gameObject()->SetActive(true);
    timer = kShowSeconds;
}

engine::Routine NotifyStatusPk::Change(std::string text) {
    co_await Yielders::Get(kChangeSeconds);
    // Cleared before the object is switched off, or OnDisable would call StopCoroutine on this
    // very routine before Show has run.
    changing = false;
    gameObject()->SetActive(false);
    Show(text);
}

// The old text's time running out during a change does not drop the new one.
void NotifyStatusPk::Update() {
    timer -= engine::Time::deltaTime();
    if (timer < 0 && !changing) gameObject()->SetActive(false);
}

void NotifyStatusPk::OnDisable() {
    if (changing) StopCoroutine(pending);
    changing = false;
}

}  // namespace game
