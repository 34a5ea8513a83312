import QtQuick
import platform.ui

Item {
    component Address: Label {
        height: Theme.debugInputHeight
        leftPadding: Theme.debugLabelWidth + Theme.gap
        rightPadding: Theme.gapWide
        wrapMode: Text.NoWrap
        elide: Text.ElideMiddle
    }

    component Badge: Rectangle {
        property alias sign: sign.text

        x: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: Theme.iconSize
        radius: width / 2

        Label {
            id: sign

            anchors.centerIn: parent
            strong: true
            color: Theme.textOnBrand
        }
    }

    implicitHeight: Theme.touchTarget

    Rectangle {
        objectName: "background"
        height: parent.height - 1
        color: Theme.debugRow
    }

    Badge {
        objectName: "iconSuccess"
        color: Theme.debugSuccess
        sign: "✓"
    }

    Badge {
        objectName: "iconError"
        color: Theme.debugError
        sign: "!"
    }

    Label {
        objectName: "language"
        x: Theme.gapHuge
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.typeSmall
        color: Theme.debugText
        text: "–"
    }

    Address {
        objectName: "url"
        anchors.bottom: parent.verticalCenter
        size: Theme.typeSmall
        color: Theme.debugText
    }

    Address {
        objectName: "urlTemplate"
        anchors.top: parent.verticalCenter
        size: Theme.typeNote
        color: Theme.debugTextQuiet
    }
}
