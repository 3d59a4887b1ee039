#pragma once
// A folder of a test's own under the system's temporary folder, for the files a test writes.

#include <filesystem>
#include <string_view>

namespace varnok::test {

// Made empty when constructed, under a name no other test uses at the same time, and removed
// with everything in it when the value goes.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix = "varnok-test-");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace varnok::test
