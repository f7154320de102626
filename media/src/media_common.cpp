/*
 * Writes 16-bit mono PCM WAV files into a string in memory through libsndfile's virtual I/O. The
 * five callbacks share one MemoryFile, the growing bytes and a single position used by reads,
 * writes and seeks alike. writeWave opens libsndfile on that MemoryFile, lets the caller's lambda
 * write every sample, closes the handle and only then moves the bytes out. Both pcmWave overloads
 * pass the sample count they expect, and a shorter write becomes a BuildError.
 */
#include "media_common.h"

#include "tornavela/build_error.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <cstring>
#include <sndfile.h>
#include <stdexcept>

namespace tornavela::media {

namespace {

// libsndfile writes through these callbacks into memory, so that nothing touches the disk
// and the caller decides where the file goes.
struct MemoryFile
{
    std::string bytes;
    sf_count_t position = 0;
};

MemoryFile &memory(void *data)
{
    return *static_cast<MemoryFile *>(data);
}

sf_count_t memoryLength(void *data)
{
    return static_cast<sf_count_t>(memory(data).bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void *data)
{
    MemoryFile &file = memory(data);
    // Any whence other than SEEK_SET or SEEK_CUR counts from the end: with 44 bytes held, SEEK_END
    // and offset -4 give position 40.
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? file.position
                                                 : static_cast<sf_count_t>(file.bytes.size());
    // Only a negative target is refused; a position past the end is kept, reads there return 0 and
    // the next write grows the string.
    if (base + offset < 0)
        return -1;
    file.position = base + offset;
    return file.position;
}

sf_count_t memoryRead(void *target, sf_count_t count, void *data)
{
    MemoryFile &file = memory(data);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    // Bytes left after the position, at most count and never negative: size 100, position 90,
    // count 32 gives 10.
    const sf_count_t available = std::clamp<sf_count_t>(size - file.position, 0, count);
    if (available == 0)
        return 0;
    std::memcpy(target, file.bytes.data() + file.position, static_cast<std::size_t>(available));
    file.position += available;
    return available;
}

sf_count_t memoryWrite(const void *source, sf_count_t count, void *data)
{
    MemoryFile &file = memory(data);
    const auto end = static_cast<std::size_t>(file.position + count);
    // resize fills any gap left by a seek past the end with zero bytes before the copy lands.
    if (end > file.bytes.size())
        file.bytes.resize(end);
    std::memcpy(file.bytes.data() + file.position, source, static_cast<std::size_t>(count));
    file.position += count;
    return count;
}

sf_count_t memoryTell(void *data)
{
    return memory(data).position;
}

} // namespace

// Opens a 16-bit mono WAV in memory, hands it to write, and returns the file's bytes.
template <typename Write> std::string writeWave(int sampleRate, sf_count_t count, Write write)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile file;
    SF_INFO format{};
    format.samplerate = sampleRate;
    format.channels = 1;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // The callbacks receive &file as their data, so file must outlive the handle.
    SNDFILE *sound = sf_open_virtual(&io, SFM_WRITE, &format, &file);
    if (!sound)
        throw BuildError(std::string("No se ha podido preparar el sonido: ") +
                         sf_strerror(nullptr) + ".");
    // The result is frames written; with one channel that equals the sample count.
    const sf_count_t written = write(sound);
    // Closed before the count is checked, so the handle is released even when the write came up
    // short.
    sf_close(sound);
    if (written != count)
        throw BuildError("No se ha podido preparar el sonido.");
    // Taken only after sf_close, which finishes the file's header.
    return std::move(file.bytes);
}

std::string pcmWave(std::span<const float> samples, int sampleRate)
{
    const auto count = static_cast<sf_count_t>(samples.size());
    return writeWave(sampleRate, count, [&](SNDFILE *sound) {
        // Samples beyond ±1 are clamped to full scale.
        sf_command(sound, SFC_SET_CLIPPING, nullptr, SF_TRUE);
        return sf_writef_float(sound, samples.data(), count);
    });
}

std::string pcmWave(std::span<const short> samples, int sampleRate)
{
    const auto count = static_cast<sf_count_t>(samples.size());
    return writeWave(sampleRate, count,
                     [&](SNDFILE *sound) { return sf_writef_short(sound, samples.data(), count); });
}

} // namespace tornavela::media
