#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The PK challenge's short status notice: shown for 2 s; a new text over a shown one replaces it
// after 0.2 s, and stays 2 s from then.
class NotifyStatusPk : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kChangeSeconds = 0.2f;

    engine::Ref<engine::Text> txtContent;
    float timer = 0;

    void ShowContent(const std::string& text);
    bool IsChanging() const { return changing; }

    void Update() override;
    void OnDisable() override;

private:
    void Show(const std::string& text);
    engine::Routine Change(std::string text);

    engine::Coroutine pending;
    bool changing = false;
};

}  // namespace game
