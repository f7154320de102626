#pragma once

class QWidget;

namespace tornavela {

class Wizard;

enum class DiscardingMove
{
    Back, // Atrás on the resources page
    Stop, // STOP on the resources or the build page
};

// One click must not throw away every picture, sound and name the teacher gathered: asks first.
// True when the move may go on: nothing is gathered, or the teacher answered Sí.
bool mayDiscardGatheredLists(Wizard &wizard, QWidget *page, DiscardingMove move);

} // namespace tornavela
