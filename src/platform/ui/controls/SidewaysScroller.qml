import QtQuick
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

    ScrollIndicator {
        area: scroller
        sideways: true
    }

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
