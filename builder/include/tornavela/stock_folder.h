#pragma once

#include <filesystem>

namespace tornavela {

// Where the four stock files are: beside the executable in the build tree, in the installed
// data folder (share/tornavela beside bin/) once installed. When neither holds them all, the
// executable's folder, so that the build's message names a missing file there.
std::filesystem::path defaultStockFolder(const std::filesystem::path &executableFolder);

// The installed data folder (share/tornavela), seen from the installed executable's folder.
std::filesystem::path installedDataFolder(const std::filesystem::path &executableFolder);

} // namespace tornavela
