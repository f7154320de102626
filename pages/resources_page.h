#pragma once

#include "app/page.h"
#include "app/platform.h"
#include "pages/picked_media.h"

#include <optional>
#include <string>

class QAction;
class QListWidget;
class QListWidgetItem;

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

    // Several files at once, made into what the player takes, in the order given.
    void addFiles(MediaKind kind);
    // The list entry of a copy in the package folder, its tooltip saying what was done to it.
    void showEntry(MediaKind kind, const QString &copy, const QString &note);
    void showPicture(QListWidgetItem *item);
    void playSound(QListWidgetItem *item);
    // The first name whose row has no sound yet.
    std::optional<QString> nameWithoutSound() const;
    void updateVoiceActions();
    void speakNextName();
    void recordNextName();
    void addMadeSound(const QString &source, const QString &name,
                      const std::optional<std::string> &bytes, const QString &note);
    // The source copied, or the bytes written, under the name or a safe one; returns the name
    // the copy got, or the empty text when there is none (the teacher was told why).
    QString placeInDestination(const QString &source, const QString &name,
                               const std::optional<std::string> &bytes);
    bool holdsRequiredCount(const QListWidget *list, const char *things, const char *title,
                            Platform::Icon icon);
    static std::optional<QString> removeSelected(QListWidget *list, QStringList &entries);

    // Views of the state's lists, row for row.
    QListWidget *const pictureList_;
    QListWidget *const soundList_;
    QListWidget *const nameList_;
    QAction *const speakAction_;
    QAction *const recordAction_;
};

} // namespace tornavela
