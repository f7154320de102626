#pragma once

// The entries of a package given as a text file (--entries): one a line, picture, sound and
// name separated by tabs.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tornavela::cli {

struct Entry
{
    std::string image;
    std::string sound;
    std::string name;
};

// A SOUND given as this is the name said by the computer's voice.
inline constexpr std::string_view SpokenSound = "-";

// The entries of a file's text: comments and blank lines skipped, CR LF and a byte-order mark
// taken, relative paths taken from `base`. Throws BuildError naming the file (`shown`, quoted)
// and the line.
std::vector<Entry> parseEntries(std::string_view text, const std::filesystem::path &base,
                                const std::string &shown);

// The same from the file, its paths taken from its own folder.
std::vector<Entry> readEntriesFile(const std::string &fileName);

} // namespace tornavela::cli
