// The WAV files of the Windows sound module, written here: libsndfile, which writes them on
// other systems, is not built for Windows.

#include "media_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tornavela::media {
namespace {

// Writes the low size bytes of value, least significant first.
void putLittleEndian(std::string &bytes, std::uint32_t value, int size)
{
    for (int k = 0; k < size; ++k)
        bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

} // namespace

// Builds a 16-bit mono PCM WAV in memory: a 44-byte header, then the samples.
std::string pcmWave(std::span<const short> samples, int sampleRate)
{
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // RIFF chunk size: the whole file minus the 8 bytes of "RIFF" and this field.
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2); // PCM
    putLittleEndian(bytes, 1, 2); // mono
    putLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second; with one channel of two bytes, this is twice the rate.
    putLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * BytesPerSample, 4);
    putLittleEndian(bytes, BytesPerSample, 2);
    putLittleEndian(bytes, 16, 2);
    bytes += "data";
    putLittleEndian(bytes, dataSize, 4);
    for (const short sample : samples)
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

std::string pcmWave(std::span<const float> samples, int sampleRate)
{
    std::vector<short> whole(samples.size());
    std::transform(samples.begin(), samples.end(), whole.begin(), [](float sample) {
        // Clamps first, so ±1 maps to ±32767 and a louder sample cannot wrap around; lrint rounds
        // to nearest.
        return static_cast<short>(std::lrint(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
    });
    return pcmWave(std::span<const short>(whole), sampleRate);
}

} // namespace tornavela::media
