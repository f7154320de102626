/*
 * Wires a Wizard to a FakePlatform and a WizardState that tests can inspect and script.
 * Construction adds the bundled fonts and then registers every page. Teardown destroys the wizard
 * and flushes deferred deletions. It then fails the running test if the platform recorded any
 * unanswered dialog. addRow and makePackage set up content through the same draft and builder the
 * wizard uses. openAt discards earlier cues, so the cue checks only see what happens after a page
 * opens.
 */
#include "wizard_fixture.h"

#include "app/app_folder.h"
#include "app/font_warm_up.h"
#include "pages/all_pages.h"
#include "test_files.h"
#include "tornavela/package_builder.h"
#include "tornavela/stock_folder.h"
#include "tornavela/utf8_path.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

namespace tornavela::test {

bool writeFile(const QString &path, const QByteArray &content)
{
    return writeBytes(pathFromUtf8(path.toStdString()), content.toStdString());
}

QByteArray readFile(const QString &path)
{
    return QByteArray::fromStdString(readBytes(pathFromUtf8(path.toStdString())));
}

WizardFixture::WizardFixture() : wizard(std::make_unique<Wizard>(platform, state))
{
    // The pages are measured in the typefaces the program brings where the system lacks them.
    addBundledFonts(wizard->appFolder());
    registerAllPages(*wizard);
}

WizardFixture::~WizardFixture()
{
    // Destroying the wizard before the check below means any dialog raised during teardown is
    // still recorded in platform.unexpected. platform and state are declared before wizard, so
    // they outlive it.
    wizard.reset();
    // Runs the pages' pending deleteLater calls while the fake platform still exists.
    settle();
    // A question, prompt or dialog no test answered fails the test that raised it, whether or
    // not that test looked.
    if (!platform.unexpected.isEmpty() && QTest::currentTestFunction() &&
        !QTest::currentTestFailed()) {
        // For example, one unanswered question and one prompt give "unexpected: question: …;
        // prompt: …".
        QTest::qFail(qPrintable(QStringLiteral("unexpected: ") +
                                platform.unexpected.join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
    }
}

void WizardFixture::addRow(const QString &picture, const QString &sound, const QString &name)
{
    // The kind passed to addMedia is the lowercased suffix, while the display name keeps its case:
    // "Casa.GIF" gives "gif" and "Casa.GIF".
    const auto keep = [this](const QString &source) {
        const QFileInfo info(source);
        return DraftMedia{.file = wizard->draft().addMedia(source, std::nullopt,
                                                           info.suffix().toLower(), nullptr),
                          .name = info.fileName(),
                          .note = {}};
    };
    state.rows.append({.picture = keep(picture), .sound = keep(sound), .name = name});
}

QStringList WizardFixture::rowNames() const
{
    QStringList names;
    for (const DraftRow &row : state.rows)
        names << row.name;
    return names;
}

Page *WizardFixture::openAt(PageId id)
{
    Page *opened = wizard->showPage(id);
    settle();
    // Cleared after settle, so cues played while the page loads are dropped as well.
    platform.cues.clear();
    return opened;
}

void WizardFixture::press(QWidget *widget)
{
    press(widget, widget->rect().center());
}

void WizardFixture::press(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void WizardFixture::settle()
{
    // deleteLater requests are not delivered by processEvents outside a running event loop, so
    // they are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString WizardFixture::lastCueName() const
{
    return platform.cues.isEmpty() ? QString() : QFileInfo(platform.cues.last()).fileName();
}

bool WizardFixture::lastCueIs(Cue cue) const
{
    // Compares only file names, ignoring letter case, so "CASA.WAV" matches "casa.wav".
    return lastCueName().compare(cueFileName(cue), Qt::CaseInsensitive) == 0;
}

QString WizardFixture::makePackage(const QString &parent, const QString &folderName,
                                   const QString &packageName, ActivityLanguage language) const
{
    const QDir samples(samplesFolder(wizard->appFolder()));
    QDir(parent).mkpath(folderName);
    const QString folder = QDir(parent).filePath(folderName);
    // QFile::copy does not overwrite, so a folder that already holds these names keeps its own
    // files.
    for (const char *name : {"casa.gif", "casa.wav", "arbol.gif", "arbol.wav"})
        QFile::copy(samples.filePath(QString::fromLatin1(name)),
                    QDir(folder).filePath(QString::fromLatin1(name)));
    // Entries at the same position in the three lists form one row: casa.gif, casa.wav and CASA
    // make the first.
    PackageRequest request{.folder = pathFromUtf8(folder.toStdString()),
                           .count = *findNamesCount(2),
                           .packageName = packageName.toStdString(),
                           .lists = {.pictureFiles = {"casa.gif", "arbol.gif"},
                                     .soundFiles = {"casa.wav", "arbol.wav"},
                                     .names = {"CASA", "ÁRBOL"}},
                           .stockFolder =
                               defaultStockFolder(pathFromUtf8(wizard->appFolder().toStdString()))};
    request.language = language;
    return QDir::toNativeSeparators(
        QString::fromStdString(pathToUtf8(buildPackage(request).indexPath)));
}

} // namespace tornavela::test
