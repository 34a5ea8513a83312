// Pictures named by product data, which may be missing, broken or replaced while the app runs.
#pragma once

#include <QUrl>

class QQmlEngine;

namespace platform::ui {

void providePictures(QQmlEngine &engine);

// The source under which a layout shows the picture at this address. Where there is none to read, it
// shows a neutral one.
QUrl pictureSource(const QString &address);

} // namespace platform::ui
