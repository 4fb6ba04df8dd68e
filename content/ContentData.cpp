/*
 * Finds the text of a data table, in the tuning folder first and then among the built-in tables,
 * and holds the cache of parsed assets that Load fills. The folder and the texts read from it live
 * in one static object.
 */
#include "content/ContentData.h"

#include <fstream>
#include <sstream>

namespace game {

namespace {

struct Tuning {
    std::filesystem::path directory;
    std::map<std::string, std::string, std::less<>> texts;  // read once, kept for the run
};

Tuning& TuningData() {
    static Tuning tuning;
    return tuning;
}

// The file's text, or nullptr when the folder has no such readable file.
const std::string* ReadTuningFile(std::string_view name) {
    Tuning& tuning = TuningData();
    if (tuning.directory.empty()) return nullptr;
    if (auto found = tuning.texts.find(name); found != tuning.texts.end()) return &found->second;
    std::ifstream in(tuning.directory / std::string(name), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    // Map nodes do not move, so the pointer stays good while other tables are added.
    return &tuning.texts.emplace(std::string(name), text.str()).first->second;
}

}  // namespace

void ContentData::SetDataDirectory(std::filesystem::path directory) {
    // Drops the texts read so far, which ends any view of them.
    TuningData() = Tuning{std::move(directory), {}};
    Loaded().clear();
}

std::string_view ContentData::Text(std::string_view name) {
    if (const std::string* tuned = ReadTuningFile(name)) return *tuned;
    return EmbeddedText(name);
}

std::string_view ContentData::EmbeddedText(std::string_view name) {
    for (const File& file : Embedded())
        if (file.name == name) return file.text;
    return {};
}

std::map<std::string, std::shared_ptr<void>, std::less<>>& ContentData::Loaded() {
    // The type is erased here and Load casts it back unchecked, so a table must always be loaded
    // as the same Asset.
    static std::map<std::string, std::shared_ptr<void>, std::less<>> loaded;
    return loaded;
}

}  // namespace game
