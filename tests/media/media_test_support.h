#pragma once

#include "test_files.h"
#include "tornavela/build_error.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tornavela::test {

// Whether this Windows program runs under Wine (whose own DLLs say so), for the tests that say
// by name what Wine cannot do (under_wine.cpp; <windows.h> stays out of the tests).
#ifdef _WIN32
bool underWine();
#else
inline bool underWine()
{
    return false;
}
#endif

inline fs::path fixture(const char *name)
{
    return fs::path(TORNAVELA_MEDIA_FIXTURES) / name;
}

inline std::uint32_t littleEndian(const std::string &bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(k)));
    return value;
}

// The samples of a 16-bit mono PCM WAV file, read by walking its chunks; a file of any other
// kind fails the calling test.
struct Wave
{
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;

    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

inline Wave readWave(const std::string &bytes)
{
    Wave wave;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << "not a RIFF WAVE file";
        return wave;
    }
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        if (id == "fmt ") {
            EXPECT_EQ(littleEndian(bytes, at + 8, 2), 1u) << "format tag: not PCM";
            wave.channels = static_cast<int>(littleEndian(bytes, at + 10, 2));
            wave.rate = littleEndian(bytes, at + 12, 4);
            wave.bits = static_cast<int>(littleEndian(bytes, at + 22, 2));
        } else if (id == "data") {
            EXPECT_LE(at + 8 + size, bytes.size()) << "data chunk runs past the end";
            for (std::size_t k = at + 8; k + 1 < at + 8 + size && k + 1 < bytes.size(); k += 2)
                wave.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, k, 2)));
            return wave;
        }
        at += 8 + size + (size & 1);
    }
    ADD_FAILURE() << "no data chunk";
    return wave;
}

// A file the media intake must refuse.
struct RefusedCase
{
    const char *name;
    std::string bytes; // written to a file of that name; "<none>": no file at all
};

// The message `prepare` refuses the case's file with; a file it takes fails the calling test.
template <typename Prepare> std::string refusalOf(Prepare prepare, const RefusedCase &test)
{
    TempFolder folder;
    const fs::path file = folder.path() / test.name;
    if (test.bytes != "<none>")
        writeBytes(file, test.bytes);
    try {
        prepare(file);
    } catch (const BuildError &error) {
        return error.what();
    }
    ADD_FAILURE() << "accepted " << test.name;
    return {};
}

#ifndef _WIN32
// Standard error goes to a file while this lives, for a test to read what reached it.
class StandardErrorCapture
{
public:
    explicit StandardErrorCapture(const fs::path &file) : file_(file)
    {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(descriptor, 2);
        ::close(descriptor);
    }
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;
    ~StandardErrorCapture() { restore(); }

    // Ends the capture and gives what was written.
    std::string text() const
    {
        restore();
        return readBytes(file_);
    }

private:
    void restore() const
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }

    fs::path file_;
    mutable int saved_ = -1;
};
#endif

} // namespace tornavela::test
