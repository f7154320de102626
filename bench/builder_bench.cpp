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
    PackageRequest request;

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
        request.folder = destination;
        request.count = *findNamesCount("doce");
        request.stockFolder = stock;
        for (int k = 1; k <= 12; ++k) {
            request.lists.pictureFiles.push_back("imagen" + std::to_string(k) + ".gif");
            request.lists.soundFiles.push_back("sonido" + std::to_string(k) + ".wav");
            request.lists.names.push_back("NOMBRE " + std::to_string(k));
        }
    }
    ~Fixture() { fs::remove_all(root); }
};

void bmBuildPackage(benchmark::State &run)
{
    Fixture fixture;
    for (auto _ : run)
        benchmark::DoNotOptimize(buildPackage(fixture.request));
}
BENCHMARK(bmBuildPackage)->Unit(benchmark::kMicrosecond);

// Every file of a package as the builder writes it.
std::map<fs::path, std::string> packageFiles(Fixture &fixture)
{
    buildPackage(fixture.request);
    std::map<fs::path, std::string> files;
    for (const auto &entry : fs::directory_iterator(fixture.destination)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path()] = bytes.str();
    }
    return files;
}

void bmPlainWritesOfTheSameBytes(benchmark::State &run)
{
    Fixture fixture;
    const auto files = packageFiles(fixture);
    for (auto _ : run) {
        for (const auto &[path, bytes] : files) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
}
BENCHMARK(bmPlainWritesOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// Plain writes to a temporary file renamed over the target: what replacing files safely costs
// the file system by itself, apart from the builder's own work.
void bmPlainWritesThroughRename(benchmark::State &run)
{
    Fixture fixture;
    const auto files = packageFiles(fixture);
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
BENCHMARK(bmPlainWritesThroughRename)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
