// Typed handles on the named controls of a layout. A view declares them as its members:
//
//     ui::Button launchBt{*this, "launchBt"};
//
// Making a handle fails when the layout has no control of that name.
#pragma once

#include "platform/ui/View.h"

#include <QColor>

namespace platform::ui {

// From a Button: pressed and released without a drag.
inline constexpr EventType<Event> TAP{u"tap"};
// From a Slider: the user has moved it.
inline constexpr EventType<Event> CHANGE{u"change"};
// From a TextInput: the user has pressed Enter in it.
inline constexpr EventType<Event> ENTER{u"enter"};

class Control : public EventDispatcher {
public:
    Control(const View &view, const char *name) : Control(view.layout(), name) {}
    Control(const Control &around, const char *name) : Control(around.item(), name) {}

    QQuickItem &item() const { return m_item; }

    bool isVisible() const { return m_item.isVisible(); }
    void setVisible(bool visible) { m_item.setVisible(visible); }
    bool isEnabled() const { return m_item.isEnabled(); }
    void setEnabled(bool enabled) { m_item.setEnabled(enabled); }
    qreal opacity() const { return m_item.opacity(); }
    void setOpacity(qreal opacity) { m_item.setOpacity(opacity); }

protected:
    // Calls the handler, under the guard, whenever the control emits the QML signal of that name.
    void onSignal(const char *signal, std::function<void()> handler);

private:
    Control(const QQuickItem &scope, const char *name);

    QQuickItem &m_item;
    std::vector<std::unique_ptr<QObject>> m_relays;
};

class Label : public Control {
public:
    using Control::Control;

    QString text() const;
    void setText(const QString &text);
    void setText(const QString &text, bool bold);
    QColor colour() const;
    void setColour(const QColor &colour);
};

class Button : public Control {
public:
    Button(const View &view, const char *name);
};

// A button whose picture is one of several frames, counted from 1.
class FrameButton : public Button {
public:
    using Button::Button;

    void gotoFrame(int frame);
};

// A radio button or a check box. It shows what it is told; the taps go to a Button around it.
class Toggle : public Control {
public:
    using Control::Control;

    bool isSelected() const;
    void setSelected(bool selected);
    void setLabel(const QString &label);
};

class Picture : public Control {
public:
    using Control::Control;

    // An address as the loader takes it. Where there is no picture to read, a neutral one shows.
    void setSource(const QString &address);
};

class Slider : public Control {
public:
    Slider(const View &view, const char *name);

    double value() const;
    // Kept within the slider's range. It is no CHANGE.
    void setValue(double value);
};

class TextInput : public Control {
public:
    TextInput(const View &view, const char *name);

    QString text() const;
    void setText(const QString &text);
    void setFocus();
};

// A list of texts with a single selection.
class List : public Control {
public:
    using Control::Control;

    void setTexts(const QStringList &texts);
    // -1 when nothing is selected.
    int selectedIndex() const;
    // Also scrolls to the entry.
    void setSelectedIndex(int index);
};

class Scroller : public Control {
public:
    using Control::Control;

    void scrollToTop();
};

// A container that arranges and owns the views put into it.
class Group : public Control {
public:
    using Control::Control;

    template <class Element>
    Element &addElement(std::unique_ptr<Element> element)
    {
        element->setParent(&item());
        element->setParentItem(&item());
        return *element.release();
    }
};

} // namespace platform::ui
