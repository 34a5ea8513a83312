/*
 * Puts a pop-up and its scrim over a layer, keeps it centred as sizes and the keyboard change, and
 * destroys it after closing. close tells the layout and sends CLOSE, and the deletion follows when
 * the chrome is hidden.
 */
#include "platform/ui/PopUp.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace platform::ui {
namespace {

constexpr qreal TOP_MARGIN = 8;

QQuickItem &layerAround(QQuickItem &owner)
{
    QQuickItem *layer = &owner;
    while (!dynamic_cast<IPopUpLayer *>(layer) && layer->parentItem())
        layer = layer->parentItem();
    return *layer;
}

} // namespace

void PopUp::openOver(View &owner)
{
    QQuickItem &layer = layerAround(owner);
    // The scrim enters the layer first, so that the pop-up, a later sibling, lies above it.
    m_scrim->setParentItem(&layer);
    fillParent(*m_scrim);
    setParent(&owner);
    setParentItem(&layer);

    QQuickItem &chrome = m_chrome.item();
    const auto fadeScrimAlong = [this] { m_scrim->setOpacity(m_chrome.opacity()); };
    connect(&chrome, &QQuickItem::opacityChanged, m_scrim.get(), fadeScrimAlong);
    connect(&chrome, &QQuickItem::visibleChanged, m_scrim.get(), [this] {
        if (!m_open)
            deleteLater();
    });
    fadeScrimAlong();

    listen(*this, RESIZE, [this] { place(); });
    listen(*m_scrim, RESIZE, [this] { place(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, &PopUp::place);

    // Must be set before the layout is told, because a chrome that changes visibility while this
    // is false deletes the pop-up.
    m_open = true;
    setLayoutProperty("opened", true);
    place();
}

void PopUp::close(bool commit, const QString &data)
{
    if (!std::exchange(m_open, false))
        return;
    setTapsIgnored(true);
    setLayoutProperty("opened", false);
    dispatchEvent(PopUpCloseEvent{Event(CLOSE), commit, data});
}

void PopUp::centre(qreal raisedBy)
{
    m_raisedBy = raisedBy;
    place();
}

void PopUp::place()
{
    const QSizeF room = m_scrim->size();
    const qreal aboveKeyboard = room.height() - QGuiApplication::inputMethod()->keyboardRectangle().height();
    // In a room 600 high, a pop-up of 200 raised by 50 would sit at 150, but a keyboard of 300
    // moves it up to 100. One too tall for the space stays at the top margin.
    const qreal top = std::min((room.height() - height()) / 2 - m_raisedBy, aboveKeyboard - height());
    setPosition(QPoint(qRound((room.width() - width()) / 2), qRound(std::max(top, TOP_MARGIN))));
}

} // namespace platform::ui
