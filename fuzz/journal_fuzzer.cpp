// A journal's text: read back, it is refused or names only what a build of ours would, and
// written again it reads back the same.

#include "package_folder.h"
#include "tornavela/file_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tornavela;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<Journal> journal = parseJournal(text);
    if (!journal)
        return 0;
    for (const JournalRename &rename : journal->renames)
        if (rename.target.find_first_of("/\\\n\t") != std::string::npos ||
            rename.temporary != temporaryName(rename.target, journal->buildId))
            std::abort();
    const std::optional<Journal> again = parseJournal(journalText(*journal));
    if (!again || again->buildId != journal->buildId ||
        again->renames.size() != journal->renames.size() || again->removals != journal->removals)
        std::abort();
    for (std::size_t k = 0; k < journal->renames.size(); ++k) {
        const JournalRename &a = journal->renames[k];
        const JournalRename &b = again->renames[k];
        if (a.temporary != b.temporary || a.target != b.target || a.size != b.size ||
            a.checksum != b.checksum)
            std::abort();
    }
    return 0;
}
