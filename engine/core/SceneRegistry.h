#pragma once
#include <string>

#include "engine/core/SceneManager.h"

namespace engine {

// The scene builders registered by build index; shared by every runtime of the process.
class SceneRegistry {
public:
    struct Entry {
        int buildIndex;
        std::string name;
        SceneManager::Builder builder;
    };
    static void Add(Entry entry);
    static const Entry* Find(int buildIndex);
};

}  // namespace engine
