import QtQuick
import platform.ui

// The base of everything that takes taps. It shows a press at once, and a drag is never a tap.
// Not a Quick Template: loading that module would add a tenth to the app's start.
MouseArea {
    id: tappable

    property real radius: Theme.radius
    property point pressedAt

    signal tapped

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
    onClicked: mouse => {
        if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) <= Theme.tapTolerance)
            tapped()
    }

    Rectangle {
        anchors.fill: parent
        z: 1
        visible: tappable.containsPress
        radius: tappable.radius
        color: Theme.pressedVeil
    }
}
