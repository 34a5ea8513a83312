import QtQuick
import platform.ui
import taviskcostcalc.views

Tile {
    id: tile

    Tappable {
        objectName: "tapArea"
        anchors.fill: parent
        radius: Theme.radiusSmall
    }

    TaviskRadioButtonSkin {
        id: btn

        objectName: "btn"
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        objectName: "label"
        x: btn.width + 3
        width: tile.width - x
        height: tile.height
        leftPadding: tile.textSize < Theme.typeBody ? Theme.markWidth : Theme.gapSmall
        fontSizeMode: Text.Fit
        opacity: btn.opacity
        strong: btn.selected
        color: btn.selected ? Theme.brand : Theme.text
        size: tile.textSize
    }
}
