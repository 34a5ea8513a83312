import QtQuick
import platform.ui
import taviskcostcalc.views

WindowLayout {
    id: frame

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }

    Image {
        anchors.right: parent.right
        source: "qrc:/assets/ui/background-" + frame.currentState + ".svg"
    }

    Drawing {
        x: frame.columnX
        y: (frame.headerHeight - height) / 2
        width: 4 * height
        height: frame.tablet ? 40 : frame.landscapePhone ? 24 : 28
        name: "logo"
    }

    Item {
        objectName: "pagesContainer"
        anchors.fill: parent
    }

    Card {
        id: pill

        objectName: "buttonImage"
        anchors.verticalCenter: button.verticalCenter
        x: button.x
        width: button.width
        height: frame.tablet ? Theme.touchTarget : 36
        radius: height / 2

        Drawing {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            x: frame.tablet ? Theme.gapLarge : Theme.gap
            width: frame.tablet ? Theme.iconSize : 18
            height: width
            name: "update"
        }
    }

    Label {
        id: label

        objectName: "updateButtonText"
        anchors.verticalCenter: button.verticalCenter
        x: button.x + icon.x + icon.width + Theme.gapSmall
        color: Theme.brand
        strong: true
        size: frame.tablet ? Theme.typeBody : Theme.typeSmall
    }

    Tappable {
        id: button

        objectName: "updateButton"
        x: frame.columnX + frame.columnWidth - width
        y: (frame.headerHeight - height) / 2
        width: Math.ceil(label.width) + icon.width + 2 * icon.x + Theme.gap
        radius: height / 2
    }

    Rectangle {
        objectName: "testWarning"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.gapLarge
        visible: false
        color: Theme.warningGround

        Label {
            anchors.centerIn: parent
            text: "TEST MODE"
            strong: true
            size: Theme.typeNote
        }
    }
}
