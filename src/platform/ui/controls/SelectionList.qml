import QtQuick
import QtQuick.Templates as T
import platform.ui

// A list of texts of which one is selected.
ListView {
    id: list

    function showSelection() {
        positionViewAtIndex(currentIndex, ListView.Center)
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: false
    pixelAligned: true
    onHeightChanged: showSelection()

    T.ScrollBar.vertical: ScrollBar {}

    delegate: Tappable {
        id: entry

        required property int index
        required property string modelData
        readonly property bool selected: ListView.isCurrentItem

        objectName: "entry" + index
        width: ListView.view.width - Theme.gapSmall
        radius: Theme.radiusSmall
        onTapped: ListView.view.currentIndex = index

        background: Rectangle {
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
