// For the views that lay out their controls themselves.
#pragma once

#include <QQuickItem>

namespace platform::ui {

inline void setBounds(QQuickItem &item, const QRectF &bounds)
{
    item.setPosition(bounds.topLeft());
    item.setSize(bounds.size());
}

} // namespace platform::ui
