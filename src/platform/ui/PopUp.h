// Modal pop-ups, and the plain notice that stands in for an app that cannot go on.
#pragma once

#include "platform/ui/Controls.h"

namespace platform::ui {

struct PopUpCloseEvent : Event {
    bool commit;
    QString data;
};

// Marks the view over whose content the pop-ups opened inside it appear. Without one they appear
// over the whole window.
class IPopUpLayer {
public:
    virtual ~IPopUpLayer() = default;
};

// Dims what lies behind a pop-up and keeps the pointer from it.
class ModalScrim : public View {
public:
    using View::View;
};

// The layout of a pop-up is built on a skin that has a property `opened` and a control `chrome`, which
// it hides once it has faded out. The pop-up is destroyed then, or with its owner.
class PopUp : public Component {
public:
    static constexpr EventType<PopUpCloseEvent> CLOSE{u"close"};

    using Component::Component;

    template <class Kind>
    static Kind &open(std::unique_ptr<Kind> popUp, View &owner)
    {
        popUp->openOver(owner);
        return *popUp.release();
    }

    void close(bool commit = false, const QString &data = {});
    bool isOpen() const { return m_open; }

    // Keeps the pop-up in the middle, moved up by this much as far as there is room, and clear of the
    // on-screen keyboard.
    void centre(qreal raisedBy = 0);

private:
    void openOver(View &owner);
    void place();

    Control m_chrome{*this, "chrome"};
    std::unique_ptr<ModalScrim> m_scrim = create<ModalScrim>();
    qreal m_raisedBy = 0;
    bool m_open = false;
};

class Notice : public Component {
public:
    explicit Notice(Creation creation) : Component(creation) { fillWhenShown(); }

    Label noticeText{*this, "noticeText"};
};

} // namespace platform::ui
