#pragma once

#include "tornavela/activity_language.h"
#include "tornavela/package_builder.h"

#include <array>
#include <string>
#include <string_view>

namespace tornavela {

// The thirteen lines that open the package index, each with its CR LF, its title in the
// language. UTF-8.
std::string packageHeader(const NamesCountRow &row, ActivityLanguage language);

struct WordList
{
    std::string_view fileName;
    std::string text; // UTF-8, one line per name, each with its CR LF
};

// "Imagtxt.txt", "Imasotxt.txt", "Sonitxt.txt", "Nombrtxt.txt", in the order they are written.
// The lists must hold at least `count` entries each.
std::array<WordList, 4> wordLists(const PackageLists &lists, int count);

} // namespace tornavela
