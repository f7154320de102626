#pragma once

#include "app/page.h"
#include "app/platform.h"
#include "tornavela/package_builder.h"

#include <optional>

class QListWidget;

namespace tornavela {

// The resources page: one picture, one sound and one written name per name of the package.
// Pictures and sounds are copied into the destination folder as they are picked. A passed
// forward check only hides the page, so the build page can still read its lists.
class Form5 : public Page
{
    Q_OBJECT
public:
    explicit Form5(Wizard &wizard);

    void load() override;

    // ImageFiles, SoundFiles and NameTexts as they stand, for the package builder.
    PackageLists lists() const;

private:
    void addPicture();
    void addSound();
    void addName();
    void removePicture();
    void removeSound();
    void removeName();
    void forward();

    void addFile(QListWidget *list, const QString &filter);
    bool copyToDestination(const QString &source, const QString &name);
    bool holdsRequiredCount(const QListWidget *list, const char *things, const char *title,
                            Platform::Icon icon);
    static std::optional<QString> removeSelected(QListWidget *list);

    QListWidget *const List1; // ImageFiles
    QListWidget *const List2; // SoundFiles
    QListWidget *const List3; // NameTexts
};

} // namespace tornavela
