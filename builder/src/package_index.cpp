/*
 * Builds the text of a package index's header and of its four word lists, every line ending in CR
 * LF. packageHeader places the title for the row and language among fixed lines, and wordLists
 * writes one line per entry, for the first `count` entries, into each list.
 */
#include "package_index.h"

#include "activity_texts.h"

namespace tornavela {
namespace {

// Wraps the text in braces: "perro.gif" becomes "{perro.gif}".
std::string braced(std::string_view text)
{
    std::string braced;
    braced.reserve(text.size() + 2);
    braced += '{';
    braced += text;
    braced += '}';
    return braced;
}

} // namespace

std::string packageHeader(const NamesCountRow &row, ActivityLanguage language)
{
    return "120\r\n" + indexTitle(activityTexts(language), row) +
           "\r\n"
           "‡\r\n"
           "0\r\n"
           "3\r\n"
           "0\r\n"
           "\r\n"
           "\r\n"
           "\r\n"
           "75\r\n"
           "0\r\n"
           "25\r\n"
           "0\r\n";
}

std::array<WordList, 4> wordLists(const PackageLists &lists, int count)
{
    std::array<WordList, 4> wordLists{{
        {"Imagtxt.txt", {}},
        {"Imasotxt.txt", {}},
        {"Sonitxt.txt", {}},
        {"Nombrtxt.txt", {}},
    }};
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
        const std::string &image = lists.pictureFiles[k];
        const std::string &sound = lists.soundFiles[k];
        wordLists[0].text += braced(image) + "\r\n";
        // Joins both braced names on one line, as in "{perro.gif}{perro.wav}".
        wordLists[1].text += braced(image) + braced(sound) + "\r\n";
        wordLists[2].text += braced(sound) + "\r\n";
        // Names are written bare, without braces.
        wordLists[3].text += lists.names[k] + "\r\n";
    }
    return wordLists;
}

} // namespace tornavela
