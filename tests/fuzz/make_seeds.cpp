// Writes the seed corpus of the project-file fuzz target: a few whole connections saved by our
// own writer. Run by hand when the file layout changes:
//   build/bin/make_project_seeds data tests/fuzz/seeds
#include "Model.h"
#include "StartedState.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

using namespace varnok;
namespace fs = std::filesystem;

namespace {

// One seed: `name` is the file name put under the output folder, `language` goes into the setup of
// a fresh state, and `change` edits that state before it is calculated and saved.
struct Seed {
    const char* name;
    const char* language;
    std::function<void(GlobalParameter&)> change;
};

const Seed kSeeds[] = {
    {"start-eng.vrnkp", "Eng", [](GlobalParameter&) {}},
    {"start-nor.vrnkp", "Nor", [](GlobalParameter&) {}},
    {"connectors-member1-doubled.vrnkp", "Eng",
     [](GlobalParameter& g) {
         // The change writes straight into the state, so flags that exclude each other are set as
         // a pair here and again for member 1.
         g.UseConnectors = kTrue;
         g.BoltsOnly = kFalse;
         g.ConnectorIndex = 4;
         g.ConnectorDiameter = 117;
         g.BoltSizeIndex = 7;
         g.BoltCountIndex = 3;
         g.ConnectionType = 5;
         g.Alpha = 90;
         g.Member1Double = kTrue;
         g.Member1Single = kFalse;
         g.LoadDurationClass = 4;
         g.ServiceClass = 3;
         g.MaterialIndex = 20;
     }},
    {"typed-sizes-tension-manual-he.vrnkp", "Nor",
     [](GlobalParameter& g) {
         test::UseTypedSizesInTension(g);
         g.SpacingIndex = 3;
     }},
    {"short-tables-no-language.vrnkp", "",
     [](GlobalParameter& g) {
         g.Setup.Language = FixedText<3>{};
         CopySetupRecordToWorking(g);
         // Both tables are cut just past the last index set below: 6 follows MaterialLast 5, and 8
         // follows the profile limit 7. Move a start index and its limit together.
         for (int i = 6; i <= kMaterialTableLast; ++i)
             g.MaterialTable[i] = {};
         for (int i = 8; i <= kProfileTableLast; ++i)
             g.ProfileTable[i] = {};
         g.MaterialLast = 5;
         g.Profile1Last = g.Profile2Last = 7;
         g.ConnectionType = 2;
         g.BoltCountIndex = 2;
         g.ArrangementLetter = "a";
     }},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_project_seeds DATA_FOLDER SEED_FOLDER\n";
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);
    // Each seed starts from a state of its own, so no change carries over into the next file.
    for (const Seed& seed : kSeeds) {
        auto g = test::StartedState({.dataFolder = data, .setupLanguage = seed.language});
        seed.change(*g);
        // A seed must calculate completely before it is written. The first failure ends the run
        // with 1, leaving the seeds already saved in place.
        if (!CalculateConnection(*g).complete()) {
            std::cerr << seed.name << ": the connection does not calculate\n";
            return 1;
        }
        if (!SaveProject(*g, test::RecordOf(*g), out / seed.name)) {
            std::cerr << seed.name << ": could not be written\n";
            return 1;
        }
    }
    return 0;
}
