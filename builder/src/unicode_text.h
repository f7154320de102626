#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tornavela {

// The composed form (NFC) of a UTF-8 text: a letter typed or named as a base letter followed by
// a combining accent becomes the one accented letter that Windows-1252 can hold. Nothing when
// the bytes are not UTF-8.
std::optional<std::string> composedUtf8(std::string_view utf8);

// A key under which two file names are equal when Windows takes them for one file: composed,
// and without regard to letter case. Bytes that are not UTF-8 are kept as they are. Keys are
// only compared with keys: Windows maps letters to capitals, the other platforms to small ones.
std::string caseFoldedKey(std::string_view utf8);

// How a character that cannot go into a package is named to the teacher: most are shown as
// they are, but one that shows nothing by itself is described instead.
enum class CharacterLook
{
    Visible,
    LoneAccent, // a combining mark left over after composing
    Invisible,  // a format character: zero-width spaces, direction marks ...
    Space,      // a blank other than the plain space
    Unknown,    // unassigned or private use
};

CharacterLook characterLook(char32_t codePoint);

// A plain or special blank, as the trimming of a name sees it.
bool isBlank(char32_t codePoint);

} // namespace tornavela
