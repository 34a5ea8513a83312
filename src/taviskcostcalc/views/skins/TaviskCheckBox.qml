import QtQuick
import platform.ui

Item {
    id: skin

    property bool selected: false
    property bool down: false
    property alias label: labelDisplay.text

    width: 98
    height: 27

    Rectangle {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: Theme.gapTiny
        color: skin.selected ? Theme.brand : Theme.card
        border.color: skin.selected ? Theme.brand : Theme.textQuiet

        // The mark of a box that could be ticked.
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            visible: skin.enabled && !skin.selected
            radius: Theme.markWidth
            color: Theme.ground
        }

        Drawing {
            anchors.fill: parent
            anchors.margins: Theme.markWidth
            name: skin.selected ? "tick" : ""
        }

        Rectangle {
            anchors.fill: parent
            visible: skin.down
            radius: box.radius
            color: Theme.pressedVeil
        }
    }

    Label {
        id: labelDisplay

        objectName: "labelDisplay"
        x: box.width + Theme.gapTiny + Theme.markWidth
        width: skin.width - x
        height: skin.height
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        size: Theme.typeNote
    }
}
