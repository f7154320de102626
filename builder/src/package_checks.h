#pragma once

#include "tornavela/package_builder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tornavela {

// Whether a file name ends in ".pac", in any letter case: a package index.
bool hasIndexEnding(std::string_view name);

// The requested package name composed and without a ".pac" ending (any letter case).
std::string packageBaseName(std::string_view requested);

// Refuses a name that, with its temporary name, would not fit in the folder's file system.
// `shown` opens the message: "El nombre del paquete («...»)".
void checkNameFits(const std::filesystem::path &folder, std::string_view name,
                   const std::string &shown);

// The lists' copies are in the folder and readable, and no two of them are one file for Windows.
void checkCopiesInFolder(const std::filesystem::path &folder, const PackageLists &lists);

bool hasIncomingFiles(const PackageRequest &request);

} // namespace tornavela
