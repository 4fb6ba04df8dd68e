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

bool StoredFile::Write(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << text;
        if (!file) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace sdk
