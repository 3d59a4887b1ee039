// varnok_figgen: writes the figure set into a folder (the repository's figures/ folder, or a
// scratch folder that the build's check compares with it).
//
//   varnok_figgen <folder>

#include "Catalogue.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

bool WriteFile(const fs::path& path, const std::string& content) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) {
        std::cerr << "varnok_figgen: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: varnok_figgen <folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const auto entries = varnok::figgen::Catalogue();
    bool ok = true;
    for (const auto& e : entries)
        ok = WriteFile(root / e.store / (e.picture + ".svg"), e.svg()) && ok;
    ok = WriteFile(root / "figures.qrc", varnok::figgen::ResourceList(entries)) && ok;
    if (!ok) return 1;
    std::cout << "varnok_figgen: wrote " << entries.size() << " figures to " << root.string() << "\n";
    return 0;
}
