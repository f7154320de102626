#pragma once

#include <QString>

namespace tornavela {

// The part of a path after its last native separator: the bare file name the resources
// page lists and copies under. Empty when the path has no separator or ends in one.
QString fileNameOf(const QString &path);

} // namespace tornavela
