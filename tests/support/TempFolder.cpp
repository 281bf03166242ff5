#include "TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace varno_test {

std::string MakeTempFolder(const char* prefix) {
    const std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    std::string path = pattern;  // mkdtemp fills in the X's even when it fails
    if (::mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder " + pattern);
    }
    return path;
}

}  // namespace varno_test
