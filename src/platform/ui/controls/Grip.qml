import QtQuick
import platform.ui

// Something to take hold of. Its reach may be larger than what it shows.
Item {
    id: grip

    property alias reach: reach
    // Where the pointer is in the window.
    property point pointer

    signal grabbed
    signal dragged
    signal dropped

    InputShield {
        id: reach

        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            grip.pointer = mapToItem(null, mouse.x, mouse.y)
            grip.grabbed()
        }
        onPositionChanged: mouse => {
            grip.pointer = mapToItem(null, mouse.x, mouse.y)
            grip.dragged()
        }
        onReleased: grip.dropped()
        onCanceled: grip.dropped()
    }
}
