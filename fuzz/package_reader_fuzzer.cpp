// A package folder from the input: its pieces, split at FileSeparator, become the files named in
// PackageFiles, in order, in a folder of the fuzzer's own. The reader must report, never crash,
// hang or read outside the folder.

#include "tornavela/package_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileSeparator = "\n--8<--\n";

constexpr std::array<const char *, 25> PackageFiles = {
    "Nombres.pac",  "Imagtxt.txt", "Imasotxt.txt", "Sonitxt.txt", "Nombrtxt.txt",
    "Presen.ass",   "Acti1.ass",   "Acti2a.ass",   "Acti2b.ass",  "Acti3.ass",
    "Acti4.ass",    "Acti5a.ass",  "Acti5b.ass",   "Acti6.ass",   "Fin.ass",
    "sol.gif",      "luna.gif",    "sol.wav",      "luna.mid",    "Bien3.wav",
    "Estupend.wav", "Clipbrd.gif", "Blkbrd.gif",   "Otro.pac",    ".tornavela-journal"};

const fs::path &folder()
{
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "tornavela-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return fs::path(pattern);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const fs::path &here = folder();
    for (const auto &entry : fs::directory_iterator(here))
        fs::remove_all(entry.path());
    std::size_t start = 0;
    for (const char *name : PackageFiles) {
        if (start > input.size())
            break;
        const std::size_t end = std::min(input.find(FileSeparator, start), input.size());
        std::ofstream(here / name, std::ios::binary)
            .write(input.data() + start, static_cast<std::streamsize>(end - start));
        start = end + FileSeparator.size();
    }
    try {
        for (const tornavela::PackageReport &report : tornavela::checkPackageFolder(here))
            if (report.problems.empty() && !report.request)
                std::abort(); // a sound package always gives the request that builds it again
    } catch (const tornavela::BuildError &) {
    }
    return 0;
}
