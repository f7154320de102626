#pragma once

#include "app/wizard_state.h"

#include <optional>
#include <QByteArray>
#include <QtGlobal>

namespace tornavela {

// The text of the draft file, apart from the files around it: written from a state, and read
// back from whatever bytes the file holds.

// Far beyond any real draft; a file larger than this is not one of ours.
inline constexpr qint64 MaxDraftBytes = 4 * 1024 * 1024;
inline constexpr int MaxDraftRows = 1000;

QByteArray draftBytes(const WizardState &state);

struct ParsedDraft
{
    WizardState state;
    // It holds what this program never writes: a picture or sound named by a path rather than
    // a bare name of the media folder, a folder made that is not a full clean path, an identity
    // that is not one. Such a draft was made or changed by someone else: it is never acted on.
    bool foreign = false;
};

// The draft in the bytes; nothing when they are damaged, too many or of another version. A folder
// made recorded without its identity (an older draft) is left out: it is no longer the wizard's
// to remove.
std::optional<ParsedDraft> parseDraft(const QByteArray &bytes);

} // namespace tornavela
