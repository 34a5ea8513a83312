import QtQuick
import platform.ui

Item {
    DebugFrame {
        objectName: "background"
        title: "Log"
    }

    Rectangle {
        objectName: "fill"
        color: Theme.debugGround
    }

    ColouredText {
        objectName: "content"
    }

    Rectangle {
        objectName: "sliderBG"
        height: Theme.debugSliderHeight
        radius: Theme.markWidth
        color: Theme.debugOutline
    }

    Row {
        objectName: "sliderColours"

        Repeater {
            model: Theme.debugLevels

            Rectangle {
                required property color modelData

                width: parent.width / Theme.debugLevels.length
                height: parent.height
                color: modelData
            }
        }
    }

    Rectangle {
        anchors.fill: sliderLabel
        color: Theme.debugGround
    }

    ColouredText {
        id: sliderLabel

        objectName: "sliderLabel"
        width: Theme.debugLabelWidth
        height: Theme.debugLabelHeight
        horizontalAlignment: Text.AlignHCenter
        interactive: false
    }

    Grip {
        objectName: "sliderArrow"
        x: Theme.gapWide
        width: 2 * height
        height: Theme.debugSliderHeight - 1
        reach.anchors.margins: (height - Theme.touchTarget) / 2

        // The upper half of a square that stands on its corner.
        Item {
            anchors.fill: parent
            clip: true

            Rectangle {
                x: parent.width / 2
                width: parent.width
                height: width
                transformOrigin: Item.TopLeft
                rotation: 45
                antialiasing: true
                color: Theme.debugText
            }
        }
    }
}
