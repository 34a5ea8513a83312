import QtQuick
import taviskcostcalc.views

PictureTile {
    id: tile

    nameLines: height > 100 ? 2 : 1
    picture.objectName: "productImage"
    name.objectName: "productName"
    tapArea.enabled: true

    ChoiceMark {
        parent: tile.background
        visible: checkBox.selected
    }

    TaviskCheckBox {
        id: checkBox

        objectName: "checkBox"
        x: tile.upright ? Math.round((parent.width - width) / 2) : 0
        down: tile.tapArea.pressed
    }
}
