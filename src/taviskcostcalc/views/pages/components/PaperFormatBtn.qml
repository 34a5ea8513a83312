import QtQuick
import platform.ui

// A sheet of paper, which turns blue when it is the chosen one.
Tappable {
    id: button

    property int sheetHeight
    readonly property bool chosen: dropShadow.opacity > 0

    radius: Theme.radiusSmall

    Drawing {
        id: sheet

        anchors.centerIn: parent
        width: height * 11 / 13
        height: button.sheetHeight
        name: height > 0 ? "paper" : ""
    }

    Drawing {
        id: dropShadow

        objectName: "dropShadow"
        anchors.fill: sheet
        opacity: 0
        name: opacity > 0 ? "paperChosen" : ""
    }
}
