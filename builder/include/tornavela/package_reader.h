#pragma once

// Packages read back from their folder: to check one that was copied from a USB stick, and to
// take its entries again for a rebuild. The folder's contents are not trusted: every name read
// from its files must be a bare file name, and only files listed in the folder itself are
// opened, so nothing outside it is ever read. A damaged file is a problem to report, never a
// crash.

#include "tornavela/package_builder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tornavela {

struct PackageReport
{
    std::filesystem::path indexPath;
    // The entries, as the request that builds the package again: the folder, the count, the
    // index's name, the three lists and the language its activities speak (told by the
    // index's title, or by the activity files when the title is damaged), with the package's
    // own folder as the stock folder and the praise folder.
    // Present whenever the index gave the count and the four word lists agree with it, even
    // when other problems were found.
    std::optional<PackageRequest> request;
    // What is wrong, in Spanish (UTF-8), one line each; empty when the package is sound.
    std::vector<std::string> problems;
    // The pictures and sounds the package's files name, as they name them, each once: those
    // of its word lists and the sounds its activities ask for, the stock files left out. Read
    // from a damaged package too, as far as its files go.
    std::vector<std::string> mediaNames = {};
    // Worth telling, but no fault of the package, in Spanish, one line each: the pictures and
    // sounds in its folder that none of its files name. Only when its word lists could be read.
    std::vector<std::string> notes = {};
};

// The package indexes in a folder (regular files ending in ".pac", in any letter case), sorted
// by name. Throws BuildError when the folder cannot be read.
std::vector<std::filesystem::path> findPackageIndexes(const std::filesystem::path &folder);

// Reads the index and everything it leads to: the activity files it names, the four word lists,
// the pictures and sounds the lists name and the stock files. A package is sound when every
// file is there under its own name, its pictures and sounds are ones the player takes, and its
// texts are what this program writes for those entries, byte for byte.
PackageReport checkPackage(const std::filesystem::path &indexPath);

// checkPackage for every index in the folder. Throws BuildError when the folder is missing or
// unreadable, or holds no index.
std::vector<PackageReport> checkPackageFolder(const std::filesystem::path &folder);

// The request that builds the package again. Throws BuildError, its message the check's
// problems one a line, unless the package is sound.
PackageRequest readPackage(const std::filesystem::path &indexPath);

} // namespace tornavela
