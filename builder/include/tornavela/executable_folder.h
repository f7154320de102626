#pragma once

#include <filesystem>

namespace tornavela {

// The folder of the running executable; empty when the system will not say. Programs without
// Qt find their stock files and modules from it.
std::filesystem::path executableFolder();

} // namespace tornavela
