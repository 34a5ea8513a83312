/*
 * Finds the named items of a layout and passes values and signals between them and C++. Values are
 * read and written as QML properties by name, while signals go through onSignal, which ties them
 * to a relay, and some handles turn them into events such as TAP. An unknown signal name throws,
 * but a write to an unknown property reports nothing here, so these names must match the QML.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Pictures.h"
#include "platform/ui/SignalRelay.h"

#include <QMetaMethod>

namespace platform::ui {
namespace {

QQuickItem &findControl(const QQuickItem &scope, const char *name)
{
    // Searches the whole object tree below the scope, so a name should be unique within the layout
    // and not just among siblings.
    auto *item = scope.findChild<QQuickItem *>(name);
    if (!item)
        throw Error(
            QString("The layout %1 has no control named '%2'").arg(scope.metaObject()->className(), name));
    return *item;
}

} // namespace

Control::Control(const QQuickItem &scope, const char *name) : m_item(findControl(scope, name)) {}

void Control::onSignal(const char *signal, std::function<void()> handler)
{
    const QMetaObject &type = *m_item.metaObject();
    const QMetaObject &relayType = SignalRelay::staticMetaObject;
    // The empty parentheses limit this to signals without parameters. The lookup comes before the
    // relay is made, so a failure leaves nothing behind.
    const int index = type.indexOfSignal(QByteArray(signal) + "()");
    if (index < 0)
        throw Error(QString("The control '%1' has no signal '%2'").arg(m_item.objectName(), signal));

    m_relays.push_back(std::make_unique<SignalRelay>(std::move(handler)));
    // The signal is known by name at run time, so it is connected through its meta-method. The
    // handle owns the relay, whose destruction ends the connection.
    QObject::connect(&m_item, type.method(index), m_relays.back().get(),
                     relayType.method(relayType.indexOfSlot("relay()")));
}

QString Label::text() const
{
    return item().property("text").toString();
}

void Label::setText(const QString &text)
{
    item().setProperty("text", text);
}

void Label::setText(const QString &text, bool bold)
{
    item().setProperty("strong", bold);
    setText(text);
}

QColor Label::colour() const
{
    return item().property("color").value<QColor>();
}

void Label::setColour(const QColor &colour)
{
    item().setProperty("color", colour);
}

Button::Button(const View &view, const char *name) : Control(view, name)
{
    // The check is made when a tap arrives, so taps can be ignored for a while without disabling
    // the button.
    onSignal("tapped", [this] {
        if (!View::tapsIgnoredAt(item()))
            dispatchEvent(TAP);
    });
}

void FrameButton::gotoFrame(int frame)
{
    item().setProperty("frame", frame);
}

bool Toggle::isSelected() const
{
    return item().property("selected").toBool();
}

void Toggle::setSelected(bool selected)
{
    item().setProperty("selected", selected);
}

void Toggle::setLabel(const QString &label)
{
    item().setProperty("label", label);
}

void Picture::setSource(const QString &address)
{
    item().setProperty("source", pictureSource(address));
}

Slider::Slider(const View &view, const char *name) : Control(view, name)
{
    onSignal("moved", [this] { dispatchEvent(CHANGE); });
}

double Slider::value() const
{
    return item().property("value").toDouble();
}

void Slider::setValue(double value)
{
    item().setProperty("value", value);
}

TextInput::TextInput(const View &view, const char *name) : Control(view, name)
{
    onSignal("accepted", [this] { dispatchEvent(ENTER); });
}

QString TextInput::text() const
{
    return item().property("text").toString();
}

void TextInput::setText(const QString &text)
{
    item().setProperty("text", text);
}

void TextInput::setFocus()
{
    item().forceActiveFocus();
}

void List::setTexts(const QStringList &texts)
{
    item().setProperty("model", texts);
}

int List::selectedIndex() const
{
    return item().property("currentIndex").toInt();
}

void List::setSelectedIndex(int index)
{
    item().setProperty("currentIndex", index);
    // The call passes no index, so the new one must be set first.
    QMetaObject::invokeMethod(&item(), "showSelection");
}

void Scroller::scrollToTop()
{
    item().setProperty("contentY", 0);
}

} // namespace platform::ui
