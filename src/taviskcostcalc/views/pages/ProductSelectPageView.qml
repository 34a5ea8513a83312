import QtQuick
import platform.ui
import taviskcostcalc.views

PageLayout {
    id: page

    contentHeight: list.y + list.height
    centred: false
    scroller.objectName: "scrl"
    mainButton.objectName: "selectBtn"
    mainButton.labelName: "selectTxt"

    Item {
        id: top

        width: page.columnWidth
        height: page.landscapePhone ? 0 : page.tablet ? 64 : Theme.touchTarget

        Label {
            objectName: "selectProdTxt"
            parent: page.landscapePhone ? page.footer : top
            width: parent.width
            height: parent.height - (page.landscapePhone ? 0 : page.gap)
            horizontalAlignment: page.landscape ? Text.AlignHCenter : Text.AlignLeft
            fontSizeMode: Text.Fit
            color: Theme.brand
            strong: true
            size: page.tablet ? Theme.typeDisplay : page.landscapePhone ? Theme.typeLarge : Theme.typeTitle
        }
    }

    // Seen only where the list is narrower than the page.
    Card {
        objectName: "whiteRect"
        visible: page.landscapeTablet && list.children.length > 0
        x: list.x - Theme.gapWide
        y: list.y - Theme.gapWide
        width: list.width + 2 * Theme.gapWide
        height: list.height - list.bottomPadding + 2 * Theme.gapWide
    }

    Tiles {
        id: list

        objectName: "productsContainer"
        x: (page.columnWidth - width) / 2
        y: top.height + (page.landscapeTablet ? Theme.gapWide : 0)
        width: page.landscapeTablet ? 600 : page.columnWidth
        bottomPadding: 50
        columns: page.tablet ? 3 : page.landscapePhone ? 2 : 1
        spacing: page.portraitTablet ? Theme.gap : Theme.gapSmall
        upright: page.tablet
        cellHeight: page.portraitTablet ? 180 : page.landscapeTablet ? 140 : 76
        pictureHeight: page.portraitTablet ? 120 : page.landscapeTablet ? 90 : 60
    }
}
