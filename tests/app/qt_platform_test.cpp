// The desktop side of the platform seam on Linux: whether a package index is handed to a
// program, with a scripted xdg-mime standing in for the desktop's answer and a URL handler
// standing in for the launcher.

#include "app/qt_platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tornavela;

namespace {

// Takes the URLs that would go to the launcher.
class Launcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class QtPlatformTest : public QObject
{
    Q_OBJECT
private slots:
    void openDocumentAsksForAProgram_data();
    void openDocumentAsksForAProgram();
};

void QtPlatformTest::openDocumentAsksForAProgram_data()
{
    QTest::addColumn<bool>("xdgMime");   // whether the desktop can be asked at all
    QTest::addColumn<QString>("answer"); // its default program for the kind
    QTest::addColumn<bool>("launched");
    QTest::newRow("a program for packages") << true << "zuvo.desktop" << true;
    QTest::newRow("no program for packages") << true << "" << false;
    QTest::newRow("nobody to ask: the launcher decides") << false << "" << true;
}

void QtPlatformTest::openDocumentAsksForAProgram()
{
    QFETCH(bool, xdgMime);
    QFETCH(QString, answer);
    QFETCH(bool, launched);

    QTemporaryDir bin;
    const QString asked = bin.filePath(QStringLiteral("asked"));
    if (xdgMime) {
        QFile script(bin.filePath(QStringLiteral("xdg-mime")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" > '" + asked.toLocal8Bit() + "'\n");
        if (!answer.isEmpty())
            script.write("echo " + answer.toLocal8Bit() + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    Launcher launcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &launcher, "open");

    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("Nombres.pac"));
    QFile file(index);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("120\r\n");
    file.close();
    QtPlatform platform;
    const bool opened = platform.openDocument(QDir::toNativeSeparators(index));

    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qputenv("PATH", path);
    QCOMPARE(opened, launched);
    QCOMPARE(launcher.opened, launched ? QList<QUrl>{QUrl::fromLocalFile(index)} : QList<QUrl>{});
    if (xdgMime) {
        QFile question(asked);
        QVERIFY(question.open(QIODevice::ReadOnly));
        QVERIFY(question.readAll().startsWith("query default "));
    }
}

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
