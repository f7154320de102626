#pragma once

#include "tornavela/utf8_path.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace tornavela::test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::random_device seed;
        for (;;) {
            path_ = fs::temp_directory_path() / ("tornavela-test-" + std::to_string(seed()));
            if (fs::create_directory(path_))
                break;
        }
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

// A file's bytes; empty when it cannot be read.
inline std::string readBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes a file, making its folder; true when every byte was written.
inline bool writeBytes(const fs::path &file, const std::string &bytes)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    return !out.fail();
}

// A file time `age` ago, in whole seconds: Windows' C library keeps file times in whole
// seconds, so a time with a fraction would read back different from the one set.
inline fs::file_time_type pastFileTime(std::chrono::hours age)
{
    return std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - age);
}

// Names and contents of everything in a folder, to compare a folder before and after a run.
inline std::map<std::string, std::string> snapshot(const fs::path &folder)
{
    std::map<std::string, std::string> snapshot;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = pathToUtf8(fs::relative(entry.path(), folder));
        snapshot[name] = entry.is_regular_file() ? readBytes(entry.path()) : "<carpeta>";
    }
    return snapshot;
}

inline std::string littleEndianBytes(std::uint32_t value, int size)
{
    std::string bytes;
    for (int k = 0; k < size; ++k)
        bytes.push_back(static_cast<char>(value >> (8 * k) & 0xFF));
    return bytes;
}

// A whole GIF of the screen size given, its one frame a pixel, carrying `tail` in comment blocks
// so that files can be told apart.
inline std::string gifBytes(int width, int height, const std::string &tail = "")
{
    std::string gif = "GIF89a" + littleEndianBytes(static_cast<std::uint32_t>(width), 2) +
                      littleEndianBytes(static_cast<std::uint32_t>(height), 2) +
                      std::string("\0\0\0"                    // no colour table of the screen's
                                  ",\0\0\0\0\x01\0\x01\0\x80" // a 1 × 1 frame with two colours
                                  "\xFF\xFF\xFF\0\0\0"        // white, black
                                  "\x02\x02\x44\x01\0",       // its pixel
                                  24);
    if (!tail.empty()) {
        gif += "\x21\xFE"; // a comment
        for (std::size_t at = 0; at < tail.size(); at += 255) {
            const std::string block = tail.substr(at, 255);
            gif += static_cast<char>(block.size()) + block;
        }
        gif += '\0';
    }
    return gif + ";";
}

// A RIFF WAVE file: the format chunk as given (tag 1 is PCM, 3 floating point), then `data`.
inline std::string waveBytes(int formatTag, int channels, int bits, const std::string &data = "")
{
    const std::uint32_t rate = 22050;
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    const std::string format =
        littleEndianBytes(static_cast<std::uint32_t>(formatTag), 2) +
        littleEndianBytes(static_cast<std::uint32_t>(channels), 2) + littleEndianBytes(rate, 4) +
        littleEndianBytes(rate * blockAlign, 4) + littleEndianBytes(blockAlign, 2) +
        littleEndianBytes(static_cast<std::uint32_t>(bits), 2);
    const std::string chunks = "fmt " + littleEndianBytes(16, 4) + format + "data" +
                               littleEndianBytes(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + littleEndianBytes(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" +
           chunks;
}

// A whole MIDI file: one track holding its end alone.
inline std::string midiBytes()
{
    return std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60"
                       "MTrk\0\0\0\x04\0\xFF\x2F\0",
                       26);
}

// An uncompressed 24-bit BMP's headers for the size given, then `tail`.
inline std::string bmpBytes(int width, int height, const std::string &tail = std::string(16, '\0'))
{
    const std::string info =
        littleEndianBytes(40, 4) + littleEndianBytes(static_cast<std::uint32_t>(width), 4) +
        littleEndianBytes(static_cast<std::uint32_t>(height), 4) + littleEndianBytes(1, 2) +
        littleEndianBytes(24, 2) + std::string(24, '\0');
    return "BM" + littleEndianBytes(static_cast<std::uint32_t>(54 + tail.size()), 4) +
           std::string(4, '\0') + littleEndianBytes(54, 4) + info + tail;
}

// A whole one-pixel GIF carrying `tail`: a picture that decodes, told apart from another by
// its tail.
inline std::string pixelGifBytes(const std::string &tail)
{
    return gifBytes(1, 1, tail);
}

// A teacher's file that the player takes as it is, of the kind its name says (GIF, BMP or PCM
// WAV), carrying `tail` so that copies can be told apart; any other name holds `tail` alone.
inline std::string playerMediaBytes(const std::string &name, const std::string &tail)
{
    const auto endsWith = [&name](std::string_view extension) {
        if (name.size() < extension.size())
            return false;
        for (std::size_t k = 0; k < extension.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(
                    name[name.size() - extension.size() + k])) != extension[k])
                return false;
        return true;
    };
    if (endsWith(".gif"))
        return pixelGifBytes(tail);
    if (endsWith(".bmp"))
        return bmpBytes(100, 60, tail);
    if (endsWith(".wav")) {
        // Whole 16-bit samples, at least one: a WAV that stops inside a sample is damaged.
        std::string samples = tail.empty() ? std::string(2, '\0') : tail;
        if (samples.size() % 2 != 0)
            samples += '\0';
        return waveBytes(1, 1, 16, samples);
    }
    return tail;
}

} // namespace tornavela::test
