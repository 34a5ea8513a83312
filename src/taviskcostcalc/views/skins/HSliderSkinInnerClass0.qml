import QtQuick
import platform.ui

// The slider's data tip: its value, above the finger that holds the thumb.
Rectangle {
    property alias text: labelDisplay.text

    width: labelDisplay.width + 2 * Theme.gapSmall
    height: labelDisplay.height + 2 * Theme.gapTiny
    radius: Theme.gapSmall
    color: Theme.text

    Label {
        id: labelDisplay

        objectName: "labelDisplay"
        anchors.centerIn: parent
        color: Theme.textOnBrand
        strong: true
    }
}
