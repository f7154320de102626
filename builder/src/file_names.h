#pragma once

#include <string>
#include <string_view>

namespace tornavela {

// Windows opens a device instead of a file for these, whatever the extension: "CON", "nul.gif",
// "COM1.wav" ...
bool isReservedDeviceName(std::string_view name);

// A UTF-8 file name with its letters made small as Windows compares names: ASCII and the
// accented Latin letters (so "ÑANDÚ.GIF" and "ñandú.gif" are one name). Bytes that are not
// UTF-8 pass as they are.
std::string foldLetterCase(std::string_view name);

} // namespace tornavela
