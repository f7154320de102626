#include "media_common.h"
#include "sound_module.h"
#include "tornavela/executable_folder.h"
#include "tornavela/media_intake.h"
#include "tornavela/midi_render.h"
#include "tornavela/spoken_name.h"

#ifdef _WIN32
#include "tornavela/windows_header.h"
#else
#include <dlfcn.h>
#endif

namespace tornavela {
namespace {

namespace fs = std::filesystem;

// The module's entry from a module file, or nothing when it cannot be loaded.
media::SoundModuleEntry entryOf(const fs::path &file)
{
#ifdef _WIN32
    HMODULE module = LoadLibraryW(file.c_str());
    // Through the generic function pointer type, which GCC lets any function pointer become.
    return module ? reinterpret_cast<media::SoundModuleEntry>(reinterpret_cast<void (*)()>(
                        GetProcAddress(module, media::SoundModuleEntrySymbol)))
                  : nullptr;
#else
    void *module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<media::SoundModuleEntry>(
                        dlsym(module, media::SoundModuleEntrySymbol))
                  : nullptr;
#endif
}

// Beside the executable in the build tree, in the installed module folder otherwise. Loaded
// once, by the first caller, whatever the thread; the module stays until the program ends.
const media::SoundModule *loadSoundModule()
{
    const fs::path bin = executableFolder();
    const std::string fileName = std::string(media::SoundModuleName) + TORNAVELA_MODULE_SUFFIX;
    for (const fs::path &folder : {bin, (bin / TORNAVELA_MODULES_FROM_BINDIR).lexically_normal()}) {
        std::error_code error;
        if (fs::is_regular_file(folder / fileName, error))
            if (const media::SoundModuleEntry entry = entryOf(folder / fileName))
                return entry();
    }
    return nullptr;
}

const media::SoundModule &soundModule()
{
    static const media::SoundModule *const module = loadSoundModule();
    if (!module)
        throw BuildError("No se pueden convertir sonidos ni decir nombres: falta el módulo «" +
                         std::string(media::SoundModuleName) + TORNAVELA_MODULE_SUFFIX +
                         "» junto al programa; vuelve a instalar Tornavela.");
    return *module;
}

} // namespace

PreparedMedia prepareSound(const std::filesystem::path &source)
{
    if (std::optional<PreparedMedia> asIs = media::soundAsIs(source))
        return *std::move(asIs);
    return soundModule().convertSound(source);
}

std::string synthesizeName(std::string_view utf8Name)
{
    return soundModule().speakName(utf8Name);
}

std::optional<std::string> renderMidi(const std::filesystem::path &midiFile,
                                      const std::filesystem::path &soundFont)
{
    return soundModule().renderMidi(midiFile, soundFont);
}

std::vector<std::string> soundExtensions()
{
#ifdef _WIN32
    // What Media Foundation decodes on every Windows 10 and 11.
    return {"wav", "mp3", "m4a", "aac", "wma", "flac", "mid", "midi"};
#else
    return {"wav", "mp3", "ogg", "oga", "opus", "flac", "mid", "midi"};
#endif
}

} // namespace tornavela
