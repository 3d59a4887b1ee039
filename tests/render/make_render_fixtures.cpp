// Writes the project files of the renderer's tests with the program's own writer: the shipped
// tables and setup, the start values, and the changes each connection makes to them. Run by
// hand when the project file's layout changes; the files are committed beside the tests:
//   make_render_fixtures tests/render/fixtures
#include "GlobalParameter.h"
#include "ProjectFile.h"
#include "StartedState.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace varnok;

struct Fixture {
    const char* file;
    const char* language;
    std::function<void(GlobalParameter&)> change;
};

const Fixture kFixtures[] = {
    // The start connection: type 1, both members single, two M20 bolts of grade 8.8.
    {"single-shear-eng.vrnkp", "Eng", [](GlobalParameter&) {}},
    // Beam and column with the beam doubled, four bolts and 62 mm toothed-plate connectors.
    {"double-shear-connectors-nor.vrnkp", "Nor",
     [](GlobalParameter& g) {
         g.ConnectionType = 2;
         g.Member1Single = kFalse;
         g.Member1Double = kTrue;
         g.BoltCountIndex = 3; // four bolts
         g.UseConnectors = kTrue;
         g.BoltsOnly = kFalse;
         g.ConnectorIndex = 1; // D62
         g.ConnectorDiameter = 62;
         g.LoadP = -18; // kN, tension
     }},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (const Fixture& f : kFixtures) {
        auto g = test::StartedState({.setupLanguage = f.language});
        f.change(*g);
        const std::filesystem::path out = std::filesystem::path(argv[1]) / f.file;
        if (!SaveProject(*g, test::RecordOf(*g), out)) {
            std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
            return 1;
        }
    }
    return 0;
}
