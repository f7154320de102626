// Paths shown in a place too small for them: what is kept, what is dropped, and that the
// result fits.

#include "app/path_label.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTest>

using namespace tornavela;

namespace {

const QChar Ellipsis(0x2026);

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The width, in the test font, of a text given as the path it stands for.
int widthOf(const QString &text, const QFontMetrics &metrics)
{
    return metrics.horizontalAdvance(native(text));
}

} // namespace

class PathLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void fitted_data();
    void fitted();
    void wrappedLabelUsesItsLines();
    void labelFollowsItsSize();
};

void PathLabelTest::fitted_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("room"); // the place is as wide as this text
    QTest::addColumn<QString>("shown");

    const QString e = QString(Ellipsis);
    QTest::newRow("fits whole") << "/home/ana/Tornavela/Nombres.pac"
                                << "/home/ana/Tornavela/Nombres.pac"
                                << "/home/ana/Tornavela/Nombres.pac";
    QTest::newRow("one folder dropped from the middle")
        << "/home/ana/Colegio/Tornavela/Nombres.pac"
        << "/home/" + e + "/Colegio/Tornavela/Nombres.pac"
        << "/home/" + e + "/Colegio/Tornavela/Nombres.pac";
    QTest::newRow("more folders dropped, the start kept")
        << "/home/ana/Colegio/Curso/Tercero/Tornavela/Nombres.pac"
        << "/home/" + e + "/Tornavela/Nombres.pac"
        << "/home/" + e + "/Tornavela/Nombres.pac";
    QTest::newRow("only the name after the first part") << "/home/ana/Colegio/Tornavela/Nombres.pac"
                                                        << "/" + e + "/Nombres.pac"
                                                        << "/" + e + "/Nombres.pac";
    QTest::newRow("a long name alone, cut in its middle")
        << "/home/ana/Actividades de nombres de la clase.pac"
        << "Actividades de nombres de la"
        << "";
}

void PathLabelTest::fitted()
{
    QFETCH(QString, path);
    QFETCH(QString, room);
    QFETCH(QString, shown);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const int width = widthOf(room, metrics);

    const QString fitted = fittedPath(native(path), font, width, 1);
    QVERIFY2(metrics.horizontalAdvance(fitted) <= width, qPrintable(fitted));
    if (!shown.isEmpty()) {
        QCOMPARE(fitted, native(shown));
        return;
    }
    // Cut in the middle: the name's start and its extension stay.
    QVERIFY2(fitted.startsWith(QStringLiteral("Activ")), qPrintable(fitted));
    QVERIFY2(fitted.endsWith(QStringLiteral(".pac")), qPrintable(fitted));
    QVERIFY(fitted.contains(Ellipsis));
}

// A label that wraps breaks the path after a separator and keeps it whole while its lines
// hold it; past that, folders are dropped as on one line.
void PathLabelTest::wrappedLabelUsesItsLines()
{
    QWidget window;
    auto *label = new PathLabel(&window);
    window.show();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    label->setFont(font);
    label->setWordWrap(true);
    const QString path = native("/home/ana/Colegio/Curso de tercero/Tornavela01");
    const QFontMetrics metrics(font);
    label->resize(metrics.horizontalAdvance(path) * 2 / 3, metrics.lineSpacing() * 2 + 4);
    QCOMPARE(label->lines(), 2);
    label->setPath(path);
    QCOMPARE(label->text().remove(QChar(0x200B)), path);
    QVERIFY(label->heightForWidth(label->width()) <= label->height());

    label->resize(label->width(), metrics.lineSpacing());
    QCOMPARE(label->lines(), 1);
    QVERIFY(label->text().contains(Ellipsis));
    QVERIFY(label->text().endsWith(QStringLiteral("Tornavela01")));
    QCOMPARE(label->path(), path);
}

void PathLabelTest::labelFollowsItsSize()
{
    QWidget window;
    auto *label = new PathLabel(&window);
    window.show();
    const QString path = native("/home/ana/Colegio/Tornavela/Nombres.pac");
    label->resize(label->fontMetrics().horizontalAdvance(path) + 10, 20);
    label->setPath(path);
    QCOMPARE(label->text(), path);
    QCOMPARE(label->toolTip(), path);
    QCOMPARE(label->accessibleName(), path);
    label->resize(label->width() / 2, 20);
    QVERIFY(label->text() != path);
    QVERIFY(label->text().endsWith(QStringLiteral("Nombres.pac")));
    label->resize(label->width() * 2, 20);
    QCOMPARE(label->text(), path);
}

QTEST_MAIN(PathLabelTest)
#include "path_label_test.moc"
