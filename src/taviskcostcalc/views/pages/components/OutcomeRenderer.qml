import QtQuick
import platform.ui
import taviskcostcalc.views

ResultRow {
    id: row

    cost: label.strong
    implicitHeight: tablet ? (cost ? 96 : 56) : landscape ? (cost ? 48 : 30) : (cost ? 64 : 36)

    Label {
        id: label

        objectName: "_labelTxt"
        x: Theme.gapTiny
        y: row.cost ? Theme.gapTiny : 0
        width: valueGroup.x - x - Theme.gapSmall
        height: row.height - y
        fontSizeMode: Text.Fit
        color: row.labelColour
        size: row.labelSize
    }

    ResultValue {
        id: valueGroup

        objectName: "valueGroup"
        x: row.width - width
        width: Math.round(0.54 * row.width)
        height: row.height
        box.objectName: "displayRect"
        text.objectName: "_valueTxt"
        text.horizontalAlignment: Text.AlignRight
        costSize: row.tablet ? Theme.typeHero : Theme.typeDisplay
        plainSize: row.tablet ? Theme.typeLarge : Theme.typeBody
    }
}
