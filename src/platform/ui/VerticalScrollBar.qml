import QtQuick
import QtQuick.Templates as T
import platform.ui

T.ScrollBar {
    id: bar

    property Flickable target

    padding: Theme.gapTiny
    minimumSize: 0.1
    hoverEnabled: false
    visible: size > 0 && size < 1
    onTargetChanged: {
        if (target)
            target.T.ScrollBar.vertical = bar
    }

    contentItem: Rectangle {
        radius: width / 2
        color: bar.pressed ? Theme.debugText : Theme.debugTextQuiet
    }
}
