/*
 * Registers a textured mesh builder for each wing of gacha.json, copying name and look into the
 * builder because the table is released on return.
 */
#include "content/templates/GachaTemplates.h"

#include <string>

#include "content/ContentData.h"
#include "economy/DataGacha.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"

namespace game {

void RegisterGachaTemplates() {
    const auto gacha = ContentData::Load<DataGacha>("gacha.json");
    if (!gacha) return;
    for (const ItemGacha& wing : gacha->itemGachaWings) {
        // A path that already resolves is left alone, so a wing listed twice keeps its first look.
        if (engine::Resources::Load(wing.obj)) continue;
        // The name is what follows the last slash: "Wings/Wing00" gives "Wing00".
        const std::string name = wing.obj.substr(wing.obj.find_last_of('/') + 1);
        const std::string look = wing.icon.name;
        engine::Resources::Register(wing.obj, [name, look] {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->AddComponent<engine::MeshRenderer>()->materials.emplace_back().SetTexture("_BaseMap", {look});
            return object;
        });
    }
}

}  // namespace game
