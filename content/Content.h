#pragma once
#include <filesystem>

namespace game {

struct ContentOptions {
    // A folder of data tables to read in place of the built-in ones (for tuning); empty for none.
    std::filesystem::path dataDirectory;
};

// Registers every scene builder and object template of the game with the engine.
void RegisterContent(const ContentOptions& options = {});

}  // namespace game
