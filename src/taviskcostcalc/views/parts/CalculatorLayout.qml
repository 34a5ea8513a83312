import QtQuick
import platform.ui
import taviskcostcalc.views

// The base of the two calculator pages: the chosen printer, and the page's two cards.
PageLayout {
    id: page

    default property alias cards: cards.data
    // On a phone held sideways the cards stand side by side, and the first takes this share.
    property real firstShare: 0.5
    readonly property int firstWidth: landscapePhone ? (cards.width - gap) * firstShare : cards.width
    readonly property int secondWidth: landscapePhone ? cards.width - gap - firstWidth : cards.width

    contentHeight: cards.y + cards.height
    mainButton.objectName: "selectBtn"

    Tiles {
        id: product

        objectName: "productContainer"
        parent: page.landscapePhone ? page.footer : cards.parent
        width: page.landscapePhone ? page.footer.width : page.landscapeTablet ? 280 : page.columnWidth
        cellHeight: page.landscapePhone ? page.footer.height : page.landscapeTablet ? cards.height
                                                             : page.portraitTablet ? 152 : 52
        upright: page.landscapeTablet
        pictureHeight: page.landscapeTablet ? 160 : page.portraitTablet ? 120 : cellHeight - Theme.gapSmall
        textSize: page.tablet ? Theme.typeTitle : Theme.typeBody
    }

    Grid {
        id: cards

        x: page.landscapeTablet ? product.width + page.gap : 0
        y: page.landscape ? 0 : product.cellHeight + page.gap
        width: page.columnWidth - x
        columns: page.landscapePhone ? 2 : 1
        spacing: page.gap
    }
}
