pragma ComponentBehavior: Bound
import QtQuick
import platform.ui

// A list of texts of which one is selected, in as many columns as there is room for.
GridView {
    id: list

    function showSelection() {
        // The cells would follow a new size only when the view is next polished, too late for this.
        forceLayout()
        positionViewAtIndex(currentIndex, GridView.Center)
    }

    clip: true
    cellWidth: Math.floor(width / Math.max(1, Math.floor(width / Theme.listColumnWidth)))
    cellHeight: Theme.touchTarget
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: false
    pixelAligned: true
    onHeightChanged: showSelection()
    onCellWidthChanged: showSelection()

    ScrollIndicator {
        area: list
    }

    delegate: Tappable {
        id: entry

        required property int index
        required property string modelData
        readonly property bool selected: GridView.isCurrentItem

        objectName: "entry" + index
        width: list.cellWidth - Theme.gapSmall
        radius: Theme.radiusSmall
        onTapped: list.currentIndex = index

        Rectangle {
            anchors.fill: parent
            visible: entry.selected
            radius: entry.radius
            color: Theme.brand
        }

        Label {
            anchors.fill: parent
            leftPadding: Theme.gapLarge
            rightPadding: Theme.gapHuge
            elide: Text.ElideRight
            text: entry.modelData
            strong: entry.selected
            color: entry.selected ? Theme.textOnBrand : Theme.text
        }

        Drawing {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize
            height: Theme.iconSize
            name: entry.selected ? "tick" : ""
        }
    }
}
