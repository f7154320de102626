#include "encoding.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tornavela {
namespace {

struct HighByte
{
    char32_t codePoint;
    unsigned char byte;
};

// Where Windows-1252 departs from Latin-1: the printable characters it puts at 0x80-0x9F,
// sorted by code point for the lookup.
constexpr auto HighBytes = [] {
    std::array<HighByte, 27> table{{
        {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84},
        {U'\u2026', 0x85}, {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88},
        {U'\u2030', 0x89}, {U'\u0160', 0x8A}, {U'\u2039', 0x8B}, {U'\u0152', 0x8C},
        {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92}, {U'\u201C', 0x93},
        {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
        {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B},
        {U'\u0153', 0x9C}, {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
    }};
    std::sort(table.begin(), table.end(),
              [](const HighByte &a, const HighByte &b) { return a.codePoint < b.codePoint; });
    return table;
}();

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<DecodedCharacter> decodeUtf8At(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80)
        return DecodedCharacter{lead, 1};

    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - offset < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte))
            return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{codePoint, length};
}

std::optional<unsigned char> windows1252Byte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    const auto found = std::lower_bound(
        HighBytes.begin(), HighBytes.end(), codePoint,
        [](const HighByte &entry, char32_t value) { return entry.codePoint < value; });
    if (found != HighBytes.end() && found->codePoint == codePoint)
        return found->byte;
    return std::nullopt;
}

std::optional<char32_t> windows1252Character(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const auto found = std::find_if(HighBytes.begin(), HighBytes.end(),
                                    [byte](const HighByte &entry) { return entry.byte == byte; });
    if (found == HighBytes.end())
        return std::nullopt;
    return found->codePoint;
}

void appendUtf8(std::string &out, char32_t codePoint)
{
    const auto byte = [&out](char32_t bits) {
        out.push_back(static_cast<char>(bits));
    };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | codePoint >> 6);
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | codePoint >> 12);
        byte(0x80 | (codePoint >> 6 & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | codePoint >> 18);
        byte(0x80 | (codePoint >> 12 & 0x3F));
        byte(0x80 | (codePoint >> 6 & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

std::string fromWindows1252(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes)
        appendUtf8(utf8, windows1252Character(static_cast<unsigned char>(byte)).value_or(0xFFFD));
    return utf8;
}

std::optional<EncodingFault> findWindows1252Fault(std::string_view utf8)
{
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const auto decoded = decodeUtf8At(utf8, offset);
        if (!decoded)
            return EncodingFault{offset, static_cast<unsigned char>(utf8[offset]), true};
        if (!windows1252Byte(decoded->codePoint))
            return EncodingFault{offset, decoded->codePoint, false};
        offset += decoded->length;
    }
    return std::nullopt;
}

void appendWindows1252(std::string &out, std::string_view utf8)
{
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        if (static_cast<unsigned char>(utf8[offset]) < 0x80) {
            out.push_back(utf8[offset++]);
            continue;
        }
        const auto decoded = decodeUtf8At(utf8, offset);
        const auto byte = decoded ? windows1252Byte(decoded->codePoint) : std::nullopt;
        if (!byte)
            throw std::invalid_argument("text cannot be written in Windows-1252");
        out.push_back(static_cast<char>(*byte));
        offset += decoded->length;
    }
}

std::string toWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    appendWindows1252(out, utf8);
    return out;
}

} // namespace tornavela
