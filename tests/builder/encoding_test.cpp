#include "encoding.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tornavela {
namespace {

struct ByteCase
{
    char32_t codePoint;
    std::optional<unsigned char> byte;
};

// Windows-1252 as its code chart gives it: ASCII and 0xA0-0xFF as in Latin-1, printable
// characters at 0x80-0x9F except five unassigned bytes, nothing beyond.
const ByteCase ByteCases[] = {
    {U'A', 0x41},
    {U'\r', 0x0D},
    {U'\u00A0', 0xA0},
    {U'\u00D1', 0xD1},
    {U'\u00F1', 0xF1},
    {U'\u00FF', 0xFF},
    {U'\u20AC', 0x80},
    {U'\u201A', 0x82},
    {U'\u0192', 0x83},
    {U'\u201E', 0x84},
    {U'\u2026', 0x85},
    {U'\u2020', 0x86},
    {U'\u2021', 0x87},
    {U'\u02C6', 0x88},
    {U'\u2030', 0x89},
    {U'\u0160', 0x8A},
    {U'\u2039', 0x8B},
    {U'\u0152', 0x8C},
    {U'\u017D', 0x8E},
    {U'\u2018', 0x91},
    {U'\u2019', 0x92},
    {U'\u201C', 0x93},
    {U'\u201D', 0x94},
    {U'\u2022', 0x95},
    {U'\u2013', 0x96},
    {U'\u2014', 0x97},
    {U'\u02DC', 0x98},
    {U'\u2122', 0x99},
    {U'\u0161', 0x9A},
    {U'\u203A', 0x9B},
    {U'\u0153', 0x9C},
    {U'\u017E', 0x9E},
    {U'\u0178', 0x9F},
    {0x81, std::nullopt},
    {0x8D, std::nullopt},
    {0x8F, std::nullopt},
    {0x90, std::nullopt},
    {0x9D, std::nullopt},
    {0x80, std::nullopt},
    {0x9F, std::nullopt},
    {U'\u0100', std::nullopt},
    {U'\u2192', std::nullopt},
    {U'\U0001F600', std::nullopt},
};

TEST(Windows1252, MapsEveryCharacterOfTheChartAndNothingElse)
{
    for (const ByteCase &c : ByteCases)
        EXPECT_EQ(windows1252Byte(c.codePoint), c.byte)
            << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
}

TEST(Windows1252, ConvertsUtf8TextByteForByte)
{
    EXPECT_EQ(toWindows1252("Señala ‡ «€» PÚLSAME ¡BIEN!"), "Se\xF1"
                                                            "ala \x87 \xAB\x80\xBB P\xDALSAME \xA1"
                                                            "BIEN!");
    EXPECT_EQ(toWindows1252(""), "");
}

TEST(Windows1252, ReportsTheFirstCharacterItCannotHold)
{
    const auto fault = findWindows1252Fault("año→más☃");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->offset, 4u);
    EXPECT_EQ(fault->codePoint, U'\u2192');
    EXPECT_FALSE(fault->malformed);
    EXPECT_FALSE(findWindows1252Fault("Ñandú {gato} ‰"));
    EXPECT_THROW(toWindows1252("a→b"), std::invalid_argument);
}

TEST(Windows1252, ReportsBytesThatAreNotUtf8)
{
    struct Case
    {
        const char *text;
        std::size_t offset;
    };
    const Case cases[] = {
        {"ab\xC3", 2},           // cut short at the end
        {"a\xC3(", 1},           // continuation missing
        {"\x80", 0},             // continuation without a lead
        {"x\xC0\xAF", 1},        // overlong "/"
        {"\xE0\x80\xAF", 0},     // overlong, three bytes
        {"\xED\xA0\x80", 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
        {"ok\xFF", 2},           // never a UTF-8 byte
    };
    for (const Case &c : cases) {
        const auto fault = findWindows1252Fault(c.text);
        ASSERT_TRUE(fault) << c.text;
        EXPECT_TRUE(fault->malformed) << c.text;
        EXPECT_EQ(fault->offset, c.offset) << c.text;
        EXPECT_THROW(toWindows1252(c.text), std::invalid_argument);
    }
}

TEST(Windows1252, ReadsEveryDefinedByteBackAsTheCharacterItStandsFor)
{
    std::vector<int> undefined;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string text = fromWindows1252(one);
        if (!windows1252Character(static_cast<unsigned char>(byte))) {
            undefined.push_back(byte);
            EXPECT_EQ(text, "\uFFFD");
            continue;
        }
        EXPECT_EQ(toWindows1252(text), one) << byte;
    }
    EXPECT_EQ(undefined, (std::vector<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
    EXPECT_EQ(fromWindows1252("Se\xF1"
                              "ala \x87 \xAB\x80\xBB P\xDALSAME"),
              "Señala ‡ «€» PÚLSAME");
}

} // namespace
} // namespace tornavela
