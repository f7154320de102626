#pragma once

// The list a web version keeps of its own files. A folder or zip holding a list of ours is a
// version this program wrote; the writer replaces or removes only the files the list names,
// so that whatever the teacher put beside them stays.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tornavela {

inline constexpr const char *VersionListName = ".tornavela-web";
// A version names a few dozen files: far less than this.
inline constexpr std::uintmax_t LargestVersionList = 64 * 1024;

// The list's text: a heading, one UTF-8 name a line, and the checksum of everything before.
std::string versionListText(const std::vector<std::string> &names);

// The names of a list read back, or nothing unless it is whole, its checksum holds and it
// names only bare file names of the folder, each once, none of them the writer's own files.
std::optional<std::vector<std::string>> parseVersionList(std::string_view text);

// Whether a name can be one of a version's files.
bool isVersionFileName(std::string_view name);

} // namespace tornavela
