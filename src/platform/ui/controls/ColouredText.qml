pragma ComponentBehavior: Bound
import QtQuick
import platform.ui

// Lines in colours for a dark ground. A line that is dark itself gets a light backing.
ListView {
    id: lines

    property int horizontalAlignment: Text.AlignLeft

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    currentIndex: -1
    cacheBuffer: 0

    delegate: Label {
        id: line

        required property var modelData

        width: lines.width
        leftPadding: Theme.gapTiny
        rightPadding: Theme.gapTiny
        horizontalAlignment: lines.horizontalAlignment
        size: Theme.typeNote
        color: modelData.dark ? Theme.text : Theme.debugText
        textFormat: Text.StyledText
        text: modelData.styledText

        Rectangle {
            anchors.fill: parent
            z: -1
            visible: line.modelData.dark
            // Rounded, or the software renderer leaves traces of what moves along behind it.
            radius: Theme.markWidth
            color: Theme.debugBacking
        }
    }
}
