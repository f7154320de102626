// The builder against the least any program could do: writing the same bytes with plain
// std::ofstream writes. The ratio of the two is the cost of checking the inputs, laying out the
// activities and writing through temporary files.

#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tornavela;

struct Fixture
{
    fs::path root = fs::temp_directory_path() / "tornavela-bench";
    fs::path stock = root / "serie";
    fs::path destination = root / "paquete";
    WizardState state;
    PackageLists lists;

    Fixture()
    {
        fs::remove_all(root);
        fs::create_directories(stock);
        fs::create_directories(destination);
        // Sizes of a short cue sound and a small picture.
        const std::pair<const char *, std::size_t> sizes[] = {{"Bien3.wav", 20000},
                                                              {"Estupend.wav", 30000},
                                                              {"Clipbrd.gif", 3000},
                                                              {"Blkbrd.gif", 3000}};
        for (const auto &[name, size] : sizes)
            std::ofstream(stock / name, std::ios::binary) << std::string(size, 'x');
        state.DestinationFolder() = PathToUtf8(destination);
        state.NamesCountWord() = "doce";
        state.NamesCount = 12;
        for (int k = 1; k <= 12; ++k) {
            lists.ImageFiles.push_back("imagen" + std::to_string(k) + ".gif");
            lists.SoundFiles.push_back("sonido" + std::to_string(k) + ".wav");
            lists.NameTexts.push_back("NOMBRE " + std::to_string(k));
        }
    }
    ~Fixture() { fs::remove_all(root); }
};

void BM_PackageBuilder(benchmark::State &run)
{
    Fixture fixture;
    for (auto _ : run) {
        WizardState state = fixture.state;
        benchmark::DoNotOptimize(PackageBuilder(state, fixture.lists, fixture.stock));
    }
}
BENCHMARK(BM_PackageBuilder)->Unit(benchmark::kMicrosecond);

// Every file of a package as the builder writes it.
std::map<fs::path, std::string> PackageFiles(Fixture &fixture)
{
    WizardState state = fixture.state;
    PackageBuilder(state, fixture.lists, fixture.stock);
    std::map<fs::path, std::string> files;
    for (const auto &entry : fs::directory_iterator(fixture.destination)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path()] = bytes.str();
    }
    return files;
}

void BM_PlainWritesOfTheSameBytes(benchmark::State &run)
{
    Fixture fixture;
    const auto files = PackageFiles(fixture);
    for (auto _ : run) {
        for (const auto &[path, bytes] : files) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
}
BENCHMARK(BM_PlainWritesOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// Plain writes to a temporary file renamed over the target: what replacing files safely costs
// the file system by itself, apart from the builder's own work.
void BM_PlainWritesThroughRename(benchmark::State &run)
{
    Fixture fixture;
    const auto files = PackageFiles(fixture);
    for (auto _ : run) {
        for (const auto &[path, bytes] : files) {
            fs::path temporary = path;
            temporary += ".tmp";
            {
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
            fs::rename(temporary, path);
        }
    }
}
BENCHMARK(BM_PlainWritesThroughRename)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
