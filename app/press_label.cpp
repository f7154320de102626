#include "app/press_label.h"

#include "app/layout.h"
#include "app/pictures.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tornavela {

PressLabel::PressLabel(QWidget *parent) : QLabel(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
}

void PressLabel::press()
{
    emit pressed();
}

void PressLabel::mousePressEvent(QMouseEvent *event)
{
    down_ = true;
    event->accept();
}

void PressLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool wasDown = down_;
    down_ = false;
    if (wasDown && rect().contains(event->position().toPoint()))
        emit pressed();
}

void PressLabel::keyPressEvent(QKeyEvent *event)
{
    if (!isPressKey(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        emit pressed();
}

bool isPressKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
           event->key() == Qt::Key_Enter;
}

PressLabel *makeHotspot(QWidget *parent, const ControlPlace &place)
{
    auto *hotspot = new PressLabel(parent);
    hotspot->setObjectName(QLatin1String(place.name));
    hotspot->setGeometry(twips(place.at));
    hotspot->setCursor(Qt::PointingHandCursor);
    // Reached by Tab only: a press with the mouse moves on at once, and a hotspot that kept
    // the focus would show its frame after the click.
    hotspot->setFocusPolicy(Qt::TabFocus);
    return hotspot;
}

PressLabel *makeLink(QWidget *parent, const ControlPlace &place, const QString &text)
{
    PressLabel *link = makeHotspot(parent, place);
    link->setRole(PressLabel::Role::Link);
    link->setText(text);
    link->setTextFormat(Qt::PlainText);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, colours::Blue);
    link->setPalette(palette);
    return link;
}

void describe(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

PressLabel *makeForwardHotspot(QWidget *parent, const ControlPlace &place)
{
    PressLabel *hotspot = makeHotspot(parent, place);
    //: The forward sign's name for screen readers.
    describe(hotspot, QCoreApplication::translate("tornavela::PressLabel", "Adelante"),
             QCoreApplication::translate("tornavela::PressLabel", "Pasa a la página siguiente."));
    return hotspot;
}

PressLabel *makeBackHotspot(QWidget *parent, const ControlPlace &place)
{
    PressLabel *hotspot = makeHotspot(parent, place);
    //: The back sign's name for screen readers.
    describe(hotspot, QCoreApplication::translate("tornavela::PressLabel", "Atrás"),
             QCoreApplication::translate("tornavela::PressLabel", "Vuelve a la página anterior."));
    return hotspot;
}

PressLabel *makeStopHotspot(QWidget *parent)
{
    PressLabel *hotspot = makeHotspot(parent, StopHotspot);
    //: The stop sign's name for screen readers.
    describe(hotspot, QCoreApplication::translate("tornavela::PressLabel", "Salir"),
             QCoreApplication::translate("tornavela::PressLabel",
                                         "La señal de Stop: deja el asistente."));
    return hotspot;
}

namespace {

// A word over a sign of the page that says what the sign does: small, underlined, in the
// links' blue.
PressLabel *makeSignWords(QWidget *parent, const ControlPlace &place, const QString &text,
                          Qt::Alignment alignment)
{
    PressLabel *words = makeLink(parent, place, text);
    words->setAlignment(alignment | Qt::AlignTop);
    QFont underlined = pageFont(TextStyle::Small);
    underlined.setUnderline(true);
    words->setFont(underlined);
    return words;
}

} // namespace

PressLabel *makeHelpHotspot(QWidget *parent, bool leadsToHelp)
{
    if (leadsToHelp) {
        // Over the empty corner where the help sign belongs, in words a teacher can see.
        //: The words over the help sign, and their name for screen readers.
        const QString words = QCoreApplication::translate("tornavela::PressLabel", "Ayuda");
        PressLabel *help = makeSignWords(parent, HelpSign, words, Qt::AlignHCenter);
        describe(help, words,
                 QCoreApplication::translate("tornavela::PressLabel",
                                             "Explica cómo se usa esta página (F1)."));
        return help;
    }
    auto *help = makeHotspot(parent, HelpSign);
    help->unsetCursor();
    // Not a stop on the way through the page with Tab: it would lead nowhere.
    help->setFocusPolicy(Qt::NoFocus);
    describe(
        help, QCoreApplication::translate("tornavela::PressLabel", "Ayuda"),
        QCoreApplication::translate("tornavela::PressLabel", "No hay ayuda para esta página."));
    return help;
}

PressLabel *makeReturnPicture(QWidget *parent)
{
    PressLabel *back = makeHotspot(parent, ReturnPicture);
    back->setPixmap(Pictures::pixmap(QStringLiteral("lizard")));
    back->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    //: The word beside the lizard that leads back from the pages about the program, and the
    //: lizard's name for screen readers.
    describe(
        back, QCoreApplication::translate("tornavela::PressLabel", "Volver"),
        QCoreApplication::translate("tornavela::PressLabel", "Vuelve a la página de información."));
    return back;
}

PressLabel *makeReturnWords(QWidget *parent)
{
    const QString text = QCoreApplication::translate("tornavela::PressLabel", "Volver");
    PressLabel *words = makeSignWords(parent, ReturnWords, text, Qt::AlignRight);
    words->setFocusPolicy(Qt::NoFocus);
    describe(
        words, text,
        QCoreApplication::translate("tornavela::PressLabel", "Vuelve a la página de información."));
    return words;
}

} // namespace tornavela
