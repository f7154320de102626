#pragma once

#include <QString>

namespace tornavela {

// The desktop's name for the package index's type, as assets/desktop/tornavela.mime.xml
// declares it: what a player registers for, so that a package opens in it.
inline const QString PackageMimeType = QStringLiteral("application/x-tornavela-package");

} // namespace tornavela
