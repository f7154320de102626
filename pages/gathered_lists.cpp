#include "pages/gathered_lists.h"

#include "app/platform.h"
#include "app/wizard.h"

namespace tornavela {

bool mayDiscardGatheredLists(Wizard &wizard, QWidget *page, DiscardingMove move)
{
    const WizardState &state = wizard.state();
    if (state.pictureFiles.isEmpty() && state.soundFiles.isEmpty() && state.names.isEmpty())
        return true;
    const QString question =
        move == DiscardingMove::Back
            ? QStringLiteral("Si vuelves atrás perderás las listas. ¿Quieres volver atrás?")
            : QStringLiteral("Si terminas ahora perderás las listas. ¿Quieres terminar?");
    return wizard.platform().ask(page, question, QStringLiteral("Tornavela"));
}

} // namespace tornavela
