import QtQuick
import platform.ui

// What lies behind the chosen one of several options.
Rectangle {
    anchors.fill: parent
    radius: Theme.radius
    color: Theme.brandTint
    border.color: Theme.brand
    border.width: Theme.markWidth
}
