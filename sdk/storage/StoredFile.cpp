/*
 * Replaces a whole file by writing a temporary sibling and renaming it over the target, and reads
 * a whole file back as one string.
 */
#include "sdk/storage/StoredFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace sdk {

std::string StoredFile::Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) return "";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool StoredFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::error_code error;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write that fails only at the flush is still caught by
        // the check below.
        file.close();
        if (!file) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace sdk
