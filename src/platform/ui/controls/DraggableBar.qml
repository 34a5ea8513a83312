import QtQuick
import QtQuick.Templates as T
import platform.ui

// A scroll bar that attaches itself to its target.
T.ScrollBar {
    id: bar

    required property Flickable target

    padding: Theme.gapTiny
    minimumSize: 0.1
    hoverEnabled: false
    visible: size > 0 && size < 1
    Component.onCompleted: target.T.ScrollBar.vertical = bar

    contentItem: Rectangle {
        radius: width / 2
        color: bar.pressed ? Theme.debugText : Theme.debugTextQuiet
    }
}
