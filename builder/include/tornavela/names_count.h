#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tornavela {

// The two grid numbers of every grid activity; their product is the number of names.
struct GridShape
{
    int first;
    int second;
};

struct NamesCountRow
{
    std::string_view word;
    int count;
    GridShape grid;
};

// The eight sizes a package can have, in the order the wizard offers them.
inline constexpr std::array<NamesCountRow, 8> NamesCountTable{{
    {"dos", 2, {2, 1}},
    {"tres", 3, {3, 1}},
    {"cuatro", 4, {4, 1}},
    {"seis", 6, {3, 2}},
    {"ocho", 8, {4, 2}},
    {"nueve", 9, {3, 3}},
    {"diez", 10, {5, 2}},
    {"doce", 12, {4, 3}},
}};

// "dos, tres, … o doce" and "2, 3, … o 12", as messages list the sizes.
std::string namesCountWords();
std::string namesCountNumbers();

// nullptr when the word or number is not one of the eight.
const NamesCountRow *findNamesCount(std::string_view word);
const NamesCountRow *findNamesCount(int count);

} // namespace tornavela
