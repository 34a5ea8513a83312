import QtQuick
import platform.ui

Item {
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    Drawing {
        id: ring

        anchors.centerIn: parent
        width: Theme.touchTarget
        height: Theme.touchTarget
        // Most waits are over before the first frame, and then the picture is never needed.
        name: rotation > 0 ? "busy" : ""

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: Theme.busyTurn
            loops: Animation.Infinite
            running: ring.visible
        }
    }
}
