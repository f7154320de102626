#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tornavela {

// Texts are UTF-8 throughout the program. A path built from a narrow string would be read in
// the ANSI code page on Windows and lose letters such as "ñ", so paths cross over only here.
std::filesystem::path pathFromUtf8(std::string_view utf8);
// With the platform's own separators only, as paths are shown to the user.
std::string pathToUtf8(const std::filesystem::path &path);
// A path as a message shows it: as pathToUtf8, with any byte that is not UTF-8 (a Latin-1 name
// on a Linux disk) written "\xF1", so that the message stays text and still names the file.
std::string shownPath(const std::filesystem::path &path);
// The same between Spanish quotation marks, as messages name a file or folder: «…».
std::string quotedPath(const std::filesystem::path &path);
// Text that may not be UTF-8, escaped the same way.
std::string escapedUtf8(std::string_view text);

// Whether text read from outside (a file the user wrote) is UTF-8, strictly: no overlong forms,
// no surrogates.
bool isValidUtf8(std::string_view text);

} // namespace tornavela
