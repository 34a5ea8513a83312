import QtQuick
import platform.ui

// The base of everything that takes taps. It shows a press at once, and a drag is never a tap.
// Not a Quick Template: loading that module would add a tenth to the app's start.
Item {
    id: tappable

    property real radius: Theme.radius
    readonly property alias pressed: area.containsPress

    signal tapped

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    MouseArea {
        id: area

        property point pressedAt

        anchors.fill: parent
        cursorShape: tappable.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
        onClicked: mouse => {
            if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) <= Theme.tapTolerance)
                tappable.tapped()
        }
    }

    Rectangle {
        anchors.fill: parent
        z: 1
        visible: tappable.pressed
        radius: tappable.radius
        color: Theme.pressedVeil
    }
}
