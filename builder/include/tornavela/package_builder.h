#pragma once

#include "tornavela/build_error.h"
#include "tornavela/names_count.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tornavela {

// The three lists of a package: entry i of each belongs to name i + 1.
struct PackageLists
{
    std::vector<std::string> pictureFiles; // bare file names, UTF-8
    std::vector<std::string> soundFiles;   // bare file names, UTF-8
    std::vector<std::string> names;        // names as typed, UTF-8
};

// Everything a package is made of. The pictures and sounds are already in the folder.
struct PackageRequest
{
    std::filesystem::path folder;
    NamesCountRow count;
    std::string packageName; // UTF-8, without ".pac"; empty means DefaultPackageName
    PackageLists lists;
    std::filesystem::path stockFolder; // holds StockFiles
};

struct PackageResult
{
    std::filesystem::path indexPath;
    std::vector<std::filesystem::path> filesWritten; // in the order written
};

inline constexpr std::string_view DefaultPackageName = "Nombres";

// The four files every package receives, copied from the stock folder in this order.
inline constexpr const char *StockFiles[] = {"Bien3.wav", "Estupend.wav", "Clipbrd.gif",
                                             "Blkbrd.gif"};

// The name the index is written under: the request's, or DefaultPackageName.
std::string effectivePackageName(const PackageRequest &request);

// Writes a complete package. Checks every input first and throws BuildError without writing
// anything when one is refused; an I/O failure while writing throws BuildError naming the file
// (files already written stay, none is left half-written).
PackageResult buildPackage(const PackageRequest &request);

// The checks buildPackage makes before writing anything; each throws BuildError naming the
// first culprit. Callers that write files of their own before the build (the command line
// copies the pictures and sounds) run checkPackageContents first so that a refused build
// leaves no trace, and checkDestinationFolder once the folder is there.
void checkDestinationFolder(const std::filesystem::path &folder);
void checkPackageContents(const PackageRequest &request);

} // namespace tornavela
