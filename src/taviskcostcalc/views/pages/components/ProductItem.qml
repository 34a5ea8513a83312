import QtQuick
import platform.ui
import taviskcostcalc.views

PictureTile {
    id: tile

    picture.objectName: "productImage"
    name.objectName: "productName"

    // Keeps the highlight inside the card while it overshoots.
    Item {
        parent: tile.background
        anchors.fill: parent
        clip: highLight.scaleX > 1

        ChoiceMark {
            id: highLight

            property real scaleX: 1

            objectName: "highLight"
            opacity: 0
            color: Theme.highlight
            transform: Scale { xScale: highLight.scaleX }
        }
    }
}
