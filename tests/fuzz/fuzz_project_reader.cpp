// libFuzzer target of the project-file reader: any bytes at all must be refused or read without
// a crash, and a file that reads must come out of the writer as the same bytes.
#include "ProjectFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace varnok;
    const std::span<const unsigned char> bytes(data, size);
    auto contents = std::make_unique<ProjectContents>();
    if (ParseProject(bytes, *contents) != ProjectReadResult::Ok) return 0;

    // Bytes after the last item are ignored, so the writer gives back a prefix of the input.
    const std::vector<unsigned char> written = SerializeProject(*contents);
    if (written.size() > size || !std::equal(written.begin(), written.end(), bytes.begin())) std::abort();

    auto g = std::make_unique<GlobalParameter>();
    if (OpenProjectFromBytes(*g, bytes) != ProjectReadResult::Ok) std::abort();
    return 0;
}
