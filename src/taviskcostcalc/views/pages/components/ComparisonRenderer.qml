import QtQuick
import platform.ui
import taviskcostcalc.views

ResultRow {
    id: row

    readonly property int valuesX: portraitPhone ? 0 : Math.round(0.3 * width)
    readonly property int valuesY: portraitPhone ? (cost ? 18 : 17) : 0

    cost: label.strong
    implicitHeight: portraitTablet ? (cost ? 96 : 56) : landscapeTablet ? (cost ? 72 : 40)
                  : landscapePhone ? (cost ? 48 : 30) : (cost ? 62 : 38)

    FontMetrics {
        id: line

        font: label.font
    }

    Label {
        id: label

        objectName: "label"
        x: Theme.gapTiny
        y: row.cost || row.portraitPhone ? Theme.gapTiny : 0
        width: (row.portraitPhone ? row.width : row.valuesX) - 2 * x
        height: row.portraitPhone ? Math.ceil(line.height) : row.height - y
        horizontalAlignment: row.portraitPhone ? Text.AlignHCenter : Text.AlignLeft
        fontSizeMode: row.portraitPhone ? Text.FixedSize : Text.Fit
        color: row.labelColour
        size: row.tablet ? row.labelSize : Theme.typeNote
    }

    ResultValue {
        id: valueGroup

        objectName: "valueGroup"
        x: row.valuesX
        y: row.valuesY
        width: Math.floor((row.width - x - Theme.gapSmall) / 2)
        height: row.height - y
        box.objectName: "displayRect"
        text.objectName: "value"
        text.horizontalAlignment: Text.AlignHCenter
        costSize: row.tablet ? Theme.typeHero : Theme.typeTitle
        plainSize: row.tablet ? Theme.typeLarge : Theme.typeSmall
    }

    ResultValue {
        objectName: "compareGroup"
        x: row.width - width
        y: valueGroup.y
        width: valueGroup.width
        height: valueGroup.height
        box.objectName: "compareRect"
        box.color: Theme.textQuiet
        text.objectName: "compare"
        text.horizontalAlignment: Text.AlignHCenter
        costSize: valueGroup.costSize
        plainSize: valueGroup.plainSize
    }
}
