import QtQuick
import QtQuick.Templates as T
import platform.ui

// The base of everything that takes taps. It shows a press at once, and a drag is never a tap.
T.AbstractButton {
    id: tappable

    property real radius: Theme.radius
    property point pressedAt

    signal tapped

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    onPressed: pressedAt = Qt.point(pressX, pressY)
    onReleased: {
        if (Math.hypot(pressX - pressedAt.x, pressY - pressedAt.y) <= Theme.tapTolerance)
            tapped()
    }

    Rectangle {
        anchors.fill: parent
        z: 1
        visible: tappable.pressed
        radius: tappable.radius
        color: Theme.pressedVeil
    }

    HoverHandler {
        enabled: tappable.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
