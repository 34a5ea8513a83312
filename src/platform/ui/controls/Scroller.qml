import QtQuick
import platform.ui

// An area that scrolls up and down by finger, mouse drag and wheel.
Flickable {
    id: scroller

    property alias alwaysShowsBar: bar.always

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    pixelAligned: true

    ScrollIndicator {
        id: bar

        area: scroller
    }
}
