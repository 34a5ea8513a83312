import QtQuick
import platform.ui

// The slider's track: a groove, the part of it that is filled, and a stop at either end.
Item {
    id: track

    property real filled

    Rectangle {
        id: groove

        anchors.verticalCenter: parent.verticalCenter
        width: track.width
        height: 6
        radius: height / 2
        color: Theme.outline
    }

    Rectangle {
        y: groove.y
        width: track.filled
        height: groove.height
        radius: groove.radius
        color: Theme.accent
    }

    Repeater {
        model: [0, track.width - groove.height]

        Rectangle {
            required property real modelData

            x: modelData
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: height / 2
            color: Theme.brand
        }
    }
}
