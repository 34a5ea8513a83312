import QtQuick
import platform.ui

Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.outline
}
