import QtQuick
import platform.ui
import taviskcostcalc.views

// A card with a picture, a name and, under the name, whatever detail the tile adds.
Tile {
    id: tile

    default property alias details: texts.data
    property alias background: card
    property alias picture: picture
    property alias name: name
    property alias tapArea: tapArea
    property real pictureRatio: 1.5
    property int nameLines: 2
    readonly property int textAlignment: upright ? Text.AlignHCenter : Text.AlignLeft

    Card {
        id: card

        anchors.fill: parent
    }

    Image {
        id: picture

        x: tile.upright ? Math.round((tile.width - width) / 2) : Math.min(y, Theme.gapWide)
        y: Math.round((tile.height - height - (tile.upright ? texts.room : 0)) / 2)
        width: Math.round(height * tile.pictureRatio)
        height: tile.pictureHeight
        asynchronous: true
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    Column {
        id: texts

        // Kept for the texts of an upright tile, so that the pictures of a row stand in line.
        readonly property int room: Math.min(tile.height - tile.pictureHeight - 2 * Theme.gapSmall, 4 * tile.textSize)

        x: tile.upright ? Theme.gapTiny : picture.x + picture.width + Math.min(picture.x, Theme.gapLarge)
        y: Math.round(tile.upright ? picture.y + picture.height + (room + Theme.gapTiny - height) / 2
                                   : (tile.height - height) / 2)
        width: tile.width - x - Theme.gapTiny

        Label {
            id: name

            width: parent.width
            horizontalAlignment: tile.textAlignment
            maximumLineCount: tile.nameLines
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            strong: true
            size: tile.textSize
        }
    }

    Tappable {
        id: tapArea

        objectName: "tapArea"
        anchors.fill: parent
        enabled: false
    }
}
