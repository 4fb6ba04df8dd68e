/*
 * Keeps templates by path in a map built on first use, so registration works even during static
 * initialisation.
 */
#include "engine/core/Resources.h"

#include <map>
#include <memory>

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> registry;
    return registry;
}
}  // namespace

const Prefab* Resources::Register(std::string path, std::function<GameObject*()> build) {
    auto& slot = Registry()[path];
    // Registering a path again refills the same Prefab, so pointers handed out earlier stay valid
    // and see the new builder.
    if (!slot) slot = std::make_unique<Prefab>();
    slot->path = std::move(path);
    slot->build = std::move(build);
    return slot.get();
}

const Prefab* Resources::Load(std::string_view path) {
    auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : found->second.get();
}


}  // namespace engine
