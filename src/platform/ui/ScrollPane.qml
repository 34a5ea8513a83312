import QtQuick

Item {
    Flickable {
        objectName: "viewport"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
    }
}
