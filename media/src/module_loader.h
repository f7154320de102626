#pragma once

// The media intake's heavy libraries live in modules loaded on first use (sound_module.h,
// heif_module.h), so that the wizard's start and a build of ready files load none of them.

#include <string>
#include <string_view>

namespace tornavela::media {

// The module's file name on this platform ("tornavela-media-sound.so").
std::string moduleFileName(std::string_view name);

// The address of the module's exported symbol, the module taken from beside the executable in
// the build tree or from the installed module folder; nothing when it cannot be loaded. A module
// once loaded stays until the program ends.
void *moduleSymbol(std::string_view name, const char *symbol);

// The refusal when a module is missing: what cannot be done, then the module's name.
std::string missingModuleMessage(std::string_view whatCannotBeDone, std::string_view name);

} // namespace tornavela::media
