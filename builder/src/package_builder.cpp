#include "tornavela/package_builder.h"

#include "activity_format.h"
#include "catalogue.h"
#include "encoding.h"
#include "package_index.h"
#include "tornavela/file_writer.h"
#include "tornavela/names_count.h"
#include "tornavela/utf8_path.h"

namespace tornavela {
namespace fs = std::filesystem;

fs::path PackageBuilder(WizardState &state, const PackageLists &lists, const fs::path &stockFolder)
{
    CheckPackageInputs(state, lists, stockFolder);

    const NamesCountRow &row = *FindNamesCount(state.NamesCountWord());
    const fs::path folder = PathFromUtf8(state.DestinationFolder());
    const ActivityFormat format;

    // One entry per activity file, in the order written; the index is their concatenation.
    std::vector<std::string> packageEntries;
    packageEntries.reserve(static_cast<std::size_t>(2 * row.count + 6));
    for (const PackageActivity &activity : ActivityCatalogue(row, lists)) {
        WriteFileAtomically(folder / activity.fileName, format.Assemble(activity.values));
        packageEntries.push_back(activity.fileName + "\r\n");
    }
    packageEntries.front().insert(0, PackageHeader(row.word));

    if (state.PackageName().empty())
        state.PackageName() = "Nombres";
    const fs::path index = folder / PathFromUtf8(state.PackageName() + ".pac");
    std::string indexText;
    for (const std::string &entry : packageEntries)
        indexText += entry;
    WriteFileAtomically(index, ToWindows1252(indexText));

    for (const WordList &wordList : WordLists(lists, row.count))
        WriteFileAtomically(folder / wordList.fileName, ToWindows1252(wordList.text));

    for (const char *name : StockFiles)
        CopyFileAtomically(stockFolder / name, folder / name);
    return index;
}

} // namespace tornavela
