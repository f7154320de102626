#pragma once

#include <QString>

namespace tornavela {

// The three sounds a move may play.
enum class Cue
{
    None,
    Forward,
    Back,
    Begin, // Atrás on the completion page
};

// The cue's file in the program's data folder, where it is found whatever its letter case.
QString cueFileName(Cue cue);

} // namespace tornavela
