import QtQuick
import QtQuick.Templates as T
import platform.ui

// Shows where a scrolling area stands. It is there while there is more to see, or always if asked.
T.ScrollBar {
    property bool always: false

    implicitWidth: Theme.gapSmall
    implicitHeight: Theme.gapSmall
    padding: Theme.markWidth
    minimumSize: 0.1
    interactive: false
    visible: always || (size > 0 && size < 1)

    contentItem: Rectangle {
        radius: Theme.markWidth
        color: Theme.outlineStrong
    }
}
