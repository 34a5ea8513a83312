import QtQuick
import QtQuick.Templates as T
import platform.ui

// An area that scrolls up and down by finger, mouse drag and wheel.
Flickable {
    property alias alwaysShowsBar: bar.always

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    pixelAligned: true

    T.ScrollBar.vertical: ScrollBar {
        id: bar
    }
}
