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

// Whether a name read from outside (a package's lists, a journal) can only be a file of the
// folder it is joined to, on every platform: no folder, no drive, no device.
bool isBareFileName(std::string_view name);

// The stem Windows looks at to tell a device name: up to the first dot, trailing blanks off.
std::string_view deviceStem(std::string_view name);

} // namespace tornavela
