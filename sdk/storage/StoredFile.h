#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace sdk {

// A stand-in's record in the save folder, read and written whole.
class StoredFile {
public:
    StoredFile() = delete;

    // The file's text; "" when it is missing or cannot be read.
    static std::string Read(const std::filesystem::path& path);
    // Written beside and renamed over the old record, so a kill leaves one whole record; false
    // when it could not be written (the old record stays, and nothing is left beside it).
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace sdk
