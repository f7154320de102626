// A teacher's sound as FFmpeg's demuxers and decoders (and opencore-amr for AMR) read it in the
// sound module: a PCM WAV the player plays, no longer than a sound may be, or a refusal.

#include "media_common.h"
#include "sound_module.h"
#include "tornavela/build_error.h"
#include "tornavela/player_formats.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tornavela;
    // The decoders open files by name, as the wizard's own.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("tornavela-sound-fuzz-" + std::to_string(::getpid()) + ".m4a");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    try {
        const PreparedMedia prepared = media::convertSound(file);
        const auto bytes = std::span(reinterpret_cast<const unsigned char *>(prepared.bytes.data()),
                                     prepared.bytes.size());
        const SoundInfo info = readSoundInfo(bytes);
        if (!playerPlays(info) || info.channels != 1 ||
            info.sampleRate != std::uint32_t(PreparedSoundRate) ||
            info.dataSize > std::uint64_t(media::MaxSoundSeconds) * PreparedSoundRate * 2)
            std::abort();
    } catch (const BuildError &) {
    }
    return 0;
}
