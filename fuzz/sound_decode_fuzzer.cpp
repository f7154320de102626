// A teacher's sound as FFmpeg's demuxers and decoders (and opencore-amr for AMR) read it in the
// sound module: a PCM WAV the player plays, no longer than a sound may be, or a refusal.

#include "media_common.h"
#include "sound_module.h"
#include "tornavela/build_error.h"
#include "tornavela/player_formats.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sanitizer/common_interface_defs.h>
#include <span>
#include <string>
#include <unistd.h>

namespace {

// The decoders open files by name, as the wizard's own.
const std::filesystem::path &soundFile()
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("tornavela-sound-fuzz-" + std::to_string(::getpid()) + ".m4a");
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The intake sends standard error to a file while it decodes, to hear what the decoders
    // say: the sanitizers' reports go to the real one.
    __sanitizer_set_report_fd(reinterpret_cast<void *>(std::uintptr_t(::dup(STDERR_FILENO))));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(soundFile(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tornavela;
    const std::filesystem::path &file = soundFile();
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
