// The builder against the least any program could do that leaves the files on the disk: writing
// the same bytes with plain writes, each file flushed to the disk and the folder after them. The
// ratio of the two is the cost of checking the inputs, laying out the activities, the lock, the
// journal and the renames. Plain writes without any flush are measured too, for scale. And the
// check of a folder holding many copies of one index, which must grow with their number alone.

#include "test_files.h"
#include "tornavela/package_builder.h"
#include "tornavela/package_reader.h"
#include "tornavela/utf8_path.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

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
        // Whole files of the sizes of a short cue sound and a small picture.
        const std::pair<const char *, std::size_t> sizes[] = {{"Bien3.wav", 20000},
                                                              {"Estupend.wav", 30000},
                                                              {"Clipbrd.gif", 3000},
                                                              {"Blkbrd.gif", 3000}};
        for (const auto &[name, size] : sizes)
            std::ofstream(stock / name, std::ios::binary)
                << (std::string_view(name).ends_with(".gif")
                        ? test::gifBytes(148, 84, std::string(size, 'x'))
                        : test::waveBytes(1, 1, 16, std::string(size, 'x')));
        request.folder = destination;
        request.count = *findNamesCount("doce");
        request.stockFolder = stock;
        // The teacher's copies, already in the folder as the wizard leaves them.
        for (int k = 1; k <= 12; ++k) {
            request.lists.pictureFiles.push_back("imagen" + std::to_string(k) + ".gif");
            request.lists.soundFiles.push_back("sonido" + std::to_string(k) + ".wav");
            request.lists.names.push_back("NOMBRE " + std::to_string(k));
            std::ofstream(destination / request.lists.pictureFiles.back(), std::ios::binary)
                << std::string(3000, 'g');
            std::ofstream(destination / request.lists.soundFiles.back(), std::ios::binary)
                << std::string(20000, 'w');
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
    std::map<fs::path, std::string> files;
    for (const fs::path &path : buildPackage(fixture.request).filesWritten) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[path] = bytes.str();
    }
    return files;
}

void bmPlainWritesWithTheSameFlushes(benchmark::State &run)
{
    Fixture fixture;
    const auto files = packageFiles(fixture);
    for (auto _ : run) {
        for (const auto &[path, bytes] : files) {
            std::FILE *out = std::fopen(path.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fflush(out);
            ::fsync(fileno(out));
            std::fclose(out);
        }
        const int folder = ::open(fixture.destination.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(folder);
        ::close(folder);
    }
}
BENCHMARK(bmPlainWritesWithTheSameFlushes)->Unit(benchmark::kMicrosecond);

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

// A folder copied around until it holds thousands of indexes: each is checked, and the
// folder's listing is read once for all of them.
void bmCheckFolderOfManyIndexes(benchmark::State &run)
{
    Fixture fixture;
    buildPackage(fixture.request);
    for (int k = 0; k < run.range(0); ++k)
        fs::copy_file(fixture.destination / "Nombres.pac",
                      fixture.destination / ("Copia" + std::to_string(k) + ".pac"));
    for (auto _ : run)
        benchmark::DoNotOptimize(checkPackageFolder(fixture.destination));
    run.SetComplexityN(run.range(0));
}
BENCHMARK(bmCheckFolderOfManyIndexes)
    ->RangeMultiplier(4)
    ->Range(64, 4096)
    ->Iterations(1)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
