#include "wizard_fixture.h"

#include "pages/all_pages.h"
#include "test_files.h"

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
    registerAllPages(*wizard);
}

WizardFixture::~WizardFixture()
{
    wizard.reset();
    settle();
}

Page *WizardFixture::openAt(PageId id)
{
    Page *opened = wizard->showPage(id);
    settle();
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString WizardFixture::lastCueName() const
{
    return platform.cues.isEmpty() ? QString() : QFileInfo(platform.cues.last()).fileName();
}

bool WizardFixture::lastCueIs(Cue cue) const
{
    return lastCueName().compare(cueFileName(cue), Qt::CaseInsensitive) == 0;
}

} // namespace tornavela::test
