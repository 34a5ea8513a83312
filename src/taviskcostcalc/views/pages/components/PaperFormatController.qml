import QtQuick
import platform.ui
import taviskcostcalc.views

Tile {
    id: tile

    PaperFormatBtn {
        id: view

        objectName: "view"
        anchors.fill: parent
        sheetHeight: tile.pictureHeight
    }

    Label {
        objectName: "formatName"
        anchors.centerIn: parent
        color: view.chosen ? Theme.textOnBrand : Theme.text
        strong: true
        size: tile.textSize
    }
}
