import QtQuick
import platform.ui

Drawing {
    id: skin

    property bool selected: false
    property alias label: labelDisplay.text

    width: 22
    height: 22
    opacity: enabled ? 1 : Theme.disabledOpacity
    name: "radioOuter"

    Drawing {
        anchors.fill: parent
        name: skin.selected ? "radioMiddle" : ""
    }

    Label {
        id: labelDisplay

        objectName: "labelDisplay"
        anchors.left: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
