#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tornavela {

// Characters that Windows refuses in a file name (besides control characters).
inline constexpr std::string_view WindowsForbiddenCharacters = "<>:\"/\\|?*";
// The lists of a package write each file name between braces.
inline constexpr std::string_view ListBraces = "{}";

// Windows opens a device instead of a file for these, whatever the extension.
bool isReservedDeviceName(std::string_view name);

// The stem Windows looks at to tell a device name: up to the first dot, trailing blanks off.
std::string_view deviceStem(std::string_view name);

} // namespace tornavela
