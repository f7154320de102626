#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tornavela {

struct DecodedCharacter
{
    char32_t codePoint;
    std::size_t length; // bytes taken in the UTF-8 text
};

// Strict decoding: overlong forms, surrogates and values past U+10FFFF count as malformed.
std::optional<DecodedCharacter> decodeUtf8At(std::string_view text, std::size_t offset);

// The byte that stands for the character in Windows-1252, if there is one. The five byte values
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for nothing.
std::optional<unsigned char> windows1252Byte(char32_t codePoint);

// The character a Windows-1252 byte stands for; nothing for the five undefined bytes.
std::optional<char32_t> windows1252Character(unsigned char byte);

void appendUtf8(std::string &out, char32_t codePoint);

// Windows-1252 bytes as UTF-8 text. An undefined byte becomes U+FFFD: callers that must tell
// one apart look with windows1252Character first.
std::string fromWindows1252(std::string_view bytes);

struct EncodingFault
{
    std::size_t offset; // of the offending sequence in the UTF-8 text
    char32_t codePoint; // the character; for malformed text, the first offending byte
    bool malformed;     // the bytes are not UTF-8 at all
};

std::optional<EncodingFault> findWindows1252Fault(std::string_view utf8);

// Throws std::invalid_argument at the first fault; the builder checks its inputs beforehand,
// so a throw here is a fault of the program, not of the user's data.
void appendWindows1252(std::string &out, std::string_view utf8);
std::string toWindows1252(std::string_view utf8);

} // namespace tornavela
