#pragma once

#include "app/cue.h"
#include "app/page.h"
#include "app/wizard.h"
#include "app/wizard_state.h"
#include "fake_platform.h"

#include <memory>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace tornavela::test {

// Writes a file (making its folder), true when every byte was written.
bool writeFile(const QString &path, const QByteArray &content = {});
// A file's bytes, or nothing when it cannot be read.
QByteArray readFile(const QString &path);

// A wizard with every page registered, the fake platform, and helpers to press things.
struct WizardFixture
{
    FakePlatform platform;
    WizardState state;
    std::unique_ptr<Wizard> wizard;

    WizardFixture();
    ~WizardFixture();

    // A sound package of two names (CASA and ÁRBOL, the samples' pictures and sounds) built as
    // the wizard builds one, in a new folder of that name inside the given one; returns its
    // index, native form.
    QString makePackage(const QString &parent, const QString &folderName,
                        const QString &packageName,
                        ActivityLanguage language = ActivityLanguage::Spanish) const;

    // Adds a complete row, its picture and sound kept in the draft as the resources page keeps
    // them, wanted in the package under their own file names.
    void addRow(const QString &picture, const QString &sound, const QString &name);
    // The rows' names, in order.
    QStringList rowNames() const;

    // Opens and shows a page (its load routine runs) and forgets the cues so far.
    Page *openAt(PageId id);
    Page *page(PageId id) const { return wizard->page(id); }

    template <typename T = QWidget> T *control(PageId id, const char *name) const
    {
        Page *p = page(id);
        return p ? p->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    // A press (button down and up) in the middle of a control, or at a point of it.
    static void press(QWidget *widget);
    static void press(QWidget *widget, QPoint at);
    // Lets deferred deletions of closed pages happen.
    static void settle();

    // The file name of the last cue asked for.
    QString lastCueName() const;
    // Whether the last cue asked for was this one, in whatever letter case its file has.
    bool lastCueIs(Cue cue) const;
};

} // namespace tornavela::test
