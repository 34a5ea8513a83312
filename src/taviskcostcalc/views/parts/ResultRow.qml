import QtQuick
import platform.ui
import taviskcostcalc.views

// The base of the result rows. A row of costs is taller than the others and has no rule under it.
Tile {
    id: row

    property bool cost: false
    readonly property int labelSize: tablet ? Theme.typeLarge : Theme.typeSmall
    readonly property color labelColour: cost ? Theme.text : Theme.textQuiet

    Rectangle {
        anchors.bottom: parent.bottom
        visible: !row.cost
        x: Theme.gapTiny
        width: parent.width - 2 * x
        height: 1
        color: Theme.outline
    }
}
