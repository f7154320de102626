// The wizard's draft file, whatever an earlier run, a damaged disk or someone else left in it:
// read into a state or refused, and a state read from it writes a file that reads back the same.

#include "app/draft_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace tornavela;

bool sameDraft(const WizardState &a, const WizardState &b)
{
    return a.destinationFolder == b.destinationFolder && a.namesCountWord == b.namesCountWord &&
           a.namesCount == b.namesCount && a.packageName == b.packageName &&
           a.openedIndexPath == b.openedIndexPath && a.foldersMade == b.foldersMade &&
           a.foldersMadeIdentity == b.foldersMadeIdentity && a.lastPage == b.lastPage &&
           a.rows == b.rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<ParsedDraft> read = parseDraft(bytes);
    if (!read)
        return 0;
    if (read->state.rows.size() > MaxDraftRows ||
        read->state.foldersMade.size() != read->state.foldersMadeIdentity.size())
        std::abort();
    // A foreign draft is never written again; any other is, on the next move.
    if (read->foreign)
        return 0;
    // Text the JSON writer cannot keep (a lone surrogate) is replaced once: from then on a
    // draft written and read back is the same.
    const std::optional<ParsedDraft> once = parseDraft(draftBytes(read->state));
    if (!once || once->foreign || once->state.rows.size() != read->state.rows.size())
        std::abort();
    const std::optional<ParsedDraft> twice = parseDraft(draftBytes(once->state));
    if (!twice || twice->foreign || !sameDraft(once->state, twice->state))
        std::abort();
    return 0;
}
