import QtQuick
import platform.ui

// Shows where a scrolling area stands. It is there while there is more to see, or always if asked.
Rectangle {
    required property Flickable area
    property bool sideways: false
    property bool always: false

    readonly property real track: sideways ? area.width : area.height
    readonly property real whole: Math.max(track, sideways ? area.contentWidth : area.contentHeight)
    readonly property real length: whole > track ? Math.max(Theme.touchTarget, track * track / whole) : track
    readonly property real start: whole > track ? (track - length) * (sideways ? area.contentX : area.contentY)
                                                  / (whole - track) : 0

    parent: area
    visible: always || whole > track
    x: sideways ? start : area.width - width - Theme.markWidth
    y: sideways ? area.height - height - Theme.markWidth : start
    width: sideways ? length : Theme.gapTiny
    height: sideways ? Theme.gapTiny : length
    radius: Theme.markWidth
    color: Theme.outlineStrong
}
