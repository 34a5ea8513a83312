import QtQuick
import platform.ui
import taviskcostcalc.views

// The base of the layouts of views that are put into Tiles.
StatesLayout {
    // The layout's parent is its view, and the view's parent the container.
    readonly property Tiles tiles: parent ? parent.parent as Tiles : null
    readonly property bool upright: tiles ? tiles.upright : false
    readonly property int pictureHeight: tiles ? tiles.pictureHeight : 0
    readonly property int textSize: tiles ? tiles.textSize : Theme.typeBody

    // Outside a container it has room to spare, or its labels would try every smaller size in vain.
    implicitWidth: tiles ? tiles.cellWidth : Theme.contentWidth
    implicitHeight: tiles ? tiles.cellHeight : Theme.contentWidth
}
