#include "ScratchFolder.h"

#include <random>
#include <string>
#include <system_error>

namespace varnok::test {

ScratchFolder::ScratchFolder(std::string_view prefix) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / (std::string(prefix) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored; // a destructor must not throw; a leftover folder harms no test
    std::filesystem::remove_all(path_, ignored);
}

} // namespace varnok::test
