#include "tornavela/package_builder.h"

#include "activity_format.h"
#include "catalogue.h"
#include "encoding.h"
#include "package_index.h"
#include "tornavela/file_writer.h"
#include "tornavela/utf8_path.h"

namespace tornavela {
namespace fs = std::filesystem;

std::string effectivePackageName(const PackageRequest &request)
{
    return request.packageName.empty() ? std::string(DefaultPackageName) : request.packageName;
}

PackageResult buildPackage(const PackageRequest &request)
{
    checkDestinationFolder(request.folder);
    checkPackageContents(request);

    const NamesCountRow &row = request.count;
    const ActivityFormat format;
    PackageResult result;
    const auto write = [&result](const fs::path &target, std::string_view bytes) {
        writeFileAtomically(target, bytes);
        result.filesWritten.push_back(target);
    };

    // One entry per activity file, in the order written; the index is their concatenation.
    std::string indexText = packageHeader(row.word);
    for (const PackageActivity &activity : activityCatalogue(row, request.lists)) {
        write(request.folder / activity.fileName, format.assemble(activity.values));
        indexText += activity.fileName + "\r\n";
    }

    result.indexPath = request.folder / pathFromUtf8(effectivePackageName(request) + ".pac");
    write(result.indexPath, toWindows1252(indexText));

    for (const WordList &wordList : wordLists(request.lists, row.count))
        write(request.folder / wordList.fileName, toWindows1252(wordList.text));

    for (const char *name : StockFiles) {
        copyFileAtomically(request.stockFolder / name, request.folder / name);
        result.filesWritten.push_back(request.folder / name);
    }
    return result;
}

} // namespace tornavela
