#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tornavela {

// The wizard's pictures, drawn from vector sources built into the program. Each is
// rendered once at its natural size (and the screen's pixel ratio) and then reused.
// Words on a picture are set in the pages' own typeface, whichever stands in for it.
class Pictures
{
public:
    // name is the file name without ".svg", e.g. "background".
    static QPixmap pixmap(const QString &name);
    // The same picture rendered to another size, e.g. the icon at 49 × 46.
    static QPixmap pixmap(const QString &name, QSize size);
    static QIcon icon();
    // The words painted on a picture, in reading order; empty when it has none.
    static QString words(const QString &name);
};

// The property of a picture control that names the picture it shows.
inline constexpr char PictureProperty[] = "picture";

} // namespace tornavela
