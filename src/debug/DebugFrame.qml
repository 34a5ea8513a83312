import QtQuick
import platform.ui

// The background of a debug view. Its rim is too thin for a finger, so a title bar stands on top of it.
Grip {
    id: frame

    property string title

    reach.anchors.topMargin: -Theme.debugTitleHeight

    Rectangle {
        anchors.fill: frame.reach
        radius: Theme.gapTiny
        color: Theme.debugFrame
        border.color: Theme.debugOutline

        Label {
            x: Theme.gapSmall
            height: Theme.debugTitleHeight + Theme.gapTiny
            size: Theme.typeSmall
            strong: true
            color: Theme.debugText
            text: frame.title
        }
    }
}
