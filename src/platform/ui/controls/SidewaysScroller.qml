import QtQuick
import QtQuick.Templates as T
import platform.ui

// A row that scrolls sideways by finger, mouse drag and wheel.
Flickable {
    id: scroller

    clip: true
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    pixelAligned: true

    T.ScrollBar.horizontal: ScrollBar {}

    // Most wheels turn only up and down.
    WheelHandler {
        enabled: scroller.interactive
        acceptedDevices: PointerDevice.AllDevices
        onWheel: event => {
            const wanted = scroller.contentX - event.angleDelta.y
            scroller.contentX = Math.max(0, Math.min(wanted, scroller.contentWidth - scroller.width))
        }
    }
}
