#pragma once

#include "activity_format.h"
#include "tornavela/activity_language.h"
#include "tornavela/names_count.h"
#include "tornavela/package_builder.h"

#include <string>
#include <vector>

namespace tornavela {

// "0" to "N - 1", one number a line: the cells of the grid in reading order.
std::vector<std::string> cellOrderList(int count);

// N lines of "0" with "1" on line `name` (counted from 1): the cell the per-name activity asks
// the child to find.
std::vector<std::string> targetMarkerLines(int name, int count);

// "a" for name 1 up to "l" for name 12.
char perNameLetter(int name);

struct PackageActivity
{
    std::string fileName;
    ActivityValues values;
};

// The 2N + 6 activity files of a package, in the order they are written and indexed, their
// texts in the language. The lists must hold at least row.count entries each. Their names are
// the same in every language.
std::vector<PackageActivity> activityCatalogue(const NamesCountRow &row, const PackageLists &lists,
                                               ActivityLanguage language);

} // namespace tornavela
