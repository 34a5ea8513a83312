// The QML engine, and the layouts that it makes for views.
#pragma once

#include <QQuickItem>

namespace platform::ui {

// Makes the layout that lies beside the class of this qualified name, filling the view. Gives null
// when the class has none.
std::unique_ptr<QQuickItem> createLayout(const QString &className, QQuickItem &view,
                                         const QVariantMap &initialProperties);

} // namespace platform::ui
