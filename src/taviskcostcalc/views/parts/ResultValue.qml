import QtQuick
import platform.ui

// A figure on a box of its own. A cost is set large, on the deep blue.
Item {
    id: group

    property alias box: box
    property alias text: text
    property int costSize
    property int plainSize

    Rectangle {
        id: box

        anchors.fill: parent
        anchors.topMargin: group.height > 60 ? Theme.gapSmall : Theme.gapTiny
        visible: text.strong
        radius: Theme.radiusSmall
        color: Theme.brand
    }

    Label {
        id: text

        anchors.fill: strong ? box : parent
        leftPadding: strong ? Theme.gap : Theme.gapTiny
        rightPadding: leftPadding
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        color: strong ? Theme.textOnBrand : Theme.text
        size: strong ? group.costSize : group.plainSize
    }
}
