/*
 * Finds rows of NamesCountTable by word or by count, and lists every row's word or number as
 * Spanish text for messages.
 */
#include "tornavela/names_count.h"

#include <algorithm>

namespace tornavela {

const NamesCountRow *findNamesCount(std::string_view word)
{
    const auto found = std::find_if(NamesCountTable.begin(), NamesCountTable.end(),
                                    [word](const NamesCountRow &row) { return row.word == word; });
    // Returns the first matching row, or nullptr when none matches.
    return found == NamesCountTable.end() ? nullptr : &*found;
}

const NamesCountRow *findNamesCount(int count)
{
    const auto found =
        std::find_if(NamesCountTable.begin(), NamesCountTable.end(),
                     [count](const NamesCountRow &row) { return row.count == count; });
    return found == NamesCountTable.end() ? nullptr : &*found;
}

namespace {

template <typename Text> std::string listed(Text text)
{
    std::string list;
    for (std::size_t k = 0; k < NamesCountTable.size(); ++k) {
        if (k > 0)
            list += k + 1 == NamesCountTable.size() ? " o " : ", ";
        list += text(NamesCountTable[k]);
    }
    return list;
}

} // namespace

std::string namesCountWords()
{
    return listed([](const NamesCountRow &row) { return std::string(row.word); });
}

std::string namesCountNumbers()
{
    return listed([](const NamesCountRow &row) { return std::to_string(row.count); });
}

} // namespace tornavela
