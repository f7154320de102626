#include "tornavela/names_count.h"

#include <algorithm>

namespace tornavela {

const NamesCountRow *findNamesCount(std::string_view word)
{
    const auto found = std::find_if(NamesCountTable.begin(), NamesCountTable.end(),
                                    [word](const NamesCountRow &row) { return row.word == word; });
    return found == NamesCountTable.end() ? nullptr : &*found;
}

const NamesCountRow *findNamesCount(int count)
{
    const auto found =
        std::find_if(NamesCountTable.begin(), NamesCountTable.end(),
                     [count](const NamesCountRow &row) { return row.count == count; });
    return found == NamesCountTable.end() ? nullptr : &*found;
}

} // namespace tornavela
