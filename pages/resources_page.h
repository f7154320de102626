#pragma once

#include "app/page.h"
#include "app/platform.h"

#include <optional>

class QListWidget;

namespace tornavela {

// The resources page: one picture, one sound and one written name per name of the package.
// Pictures and sounds are copied into the destination folder as they are picked. A passed
// forward check only hides the page, so that going back from the build page shows it as it was.
// The lists themselves live in the wizard's state, where the build page reads them.
class ResourcesPage : public Page
{
    Q_OBJECT
public:
    explicit ResourcesPage(Wizard &wizard);

    void load() override;

private:
    void addPicture();
    void addSound();
    void addName();
    void removePicture();
    void removeSound();
    void removeName();
    void forward();
    void back();
    void stop();

    void addFile(QListWidget *list, QStringList &entries, const QString &filter);
    // The name the copy got, or the empty text when there is none (the teacher was told why).
    QString copyToDestination(const QString &source, const QString &name);
    bool holdsRequiredCount(const QListWidget *list, const char *things, const char *title,
                            Platform::Icon icon);
    static std::optional<QString> removeSelected(QListWidget *list, QStringList &entries);

    // Views of the state's lists, row for row.
    QListWidget *const pictureList_;
    QListWidget *const soundList_;
    QListWidget *const nameList_;
};

} // namespace tornavela
