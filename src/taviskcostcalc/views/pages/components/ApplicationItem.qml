import QtQuick
import platform.ui
import taviskcostcalc.views

PictureTile {
    id: tile

    pictureRatio: 4 / 3
    nameLines: height > 52 ? 2 : 1
    background.objectName: "applicationBG"
    picture.objectName: "appImage"
    name.objectName: "appText"

    ChoiceMark {
        objectName: "glowFilter"
        parent: tile.background
        opacity: 0
        color: Theme.highlight
    }

    Label {
        objectName: "coverageText"
        width: parent.width
        horizontalAlignment: tile.textAlignment
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        color: Theme.textQuiet
        size: Math.max(Theme.typeNote, tile.textSize - 3)
    }
}
