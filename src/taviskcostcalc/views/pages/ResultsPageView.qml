import QtQuick
import platform.ui
import taviskcostcalc.views

PageLayout {
    id: page

    readonly property bool comparing: comparedProducts.children.length > 0
    // The tiles stand beside the figures, or else above them.
    readonly property bool beside: landscapePhone || (landscapeTablet && !comparing)

    contentHeight: Math.max(tiles.height, notes.y + notes.height)
    mainButton.objectName: "compareBtn"
    mainButton.labelName: "compareTf"
    mainButton.width: tablet ? 280 : Math.min(180, (columnWidth - backButton.width - 2 * gap) / 2)

    Button {
        objectName: "gotoMenuBtn"
        labelName: "changeProductTf"
        parent: page.footer
        anchors.right: parent.right
        width: Math.min(parent.width, page.mainButton.width)
        height: parent.height
    }

    Item {
        id: tiles

        // On a tablet each compared pair stands over its own column of figures.
        x: page.tablet && page.comparing ? page.inset + 0.3 * rows.width : 0
        width: page.landscapePhone ? (page.comparing ? 0.38 : 0.3) * page.columnWidth
             : page.beside ? 280 : page.columnWidth - x - (x > 0 ? page.inset : 0)
        height: page.comparing ? comparedApplications.y + comparedApplications.height
                               : application.y + application.height

        Tiles {
            id: product

            objectName: "productContainer"
            width: page.beside ? tiles.width : (tiles.width - page.gap) / 2
            cellHeight: page.beside ? (figures.height - page.gap) / 2 : page.tablet ? 260 : 124
            upright: true
            pictureHeight: page.portraitTablet ? 156 : page.tablet ? 120 : page.beside ? 52 : 64
            textSize: page.tablet ? Theme.typeLarge : Theme.typeSmall
        }

        Tiles {
            id: application

            objectName: "applicationContainer"
            x: page.beside ? 0 : product.width + page.gap
            y: page.beside ? product.cellHeight + page.gap : 0
            width: product.width
            cellHeight: product.cellHeight
            upright: true
            pictureHeight: product.pictureHeight
            textSize: product.textSize
        }

        Tiles {
            id: comparedProducts

            objectName: "comparisonProductContainer"
            width: tiles.width
            columns: 2
            cellHeight: page.portraitTablet ? 212 : page.landscapePhone ? 124 : page.tablet ? 104 : 96
            upright: !page.landscapeTablet
            pictureHeight: page.portraitTablet ? 120 : page.tablet ? 80 : 36
            textSize: page.tablet ? Theme.typeBody : Theme.typeSmall
        }

        Tiles {
            id: comparedApplications

            objectName: "comparisonApplicationContainer"
            y: comparedProducts.cellHeight + Theme.gapSmall
            width: tiles.width
            columns: 2
            cellHeight: page.landscapePhone ? figures.height - y : page.tablet ? 68 : 52
            upright: page.landscapePhone
            pictureHeight: page.tablet ? 48 : 33
            textSize: page.tablet ? Theme.typeBody : Theme.typeNote
        }
    }

    Card {
        id: figures

        readonly property int padding: page.tablet ? Theme.gapLarge : Theme.gapSmall

        x: page.beside ? tiles.width + page.gap : 0
        y: page.beside ? 0 : tiles.height + page.gap
        width: page.columnWidth - x
        height: rows.height + 2 * padding

        Tiles {
            id: rows

            objectName: "barsContainer"
            x: page.tablet ? page.inset : figures.padding
            y: figures.padding
            width: figures.width - 2 * x
            spacing: 0
        }
    }

    Column {
        id: notes

        x: figures.x + rows.x
        y: figures.y + figures.height + Theme.gapSmall
        width: rows.width

        Label {
            objectName: "footnote"
            width: parent.width
            color: Theme.textQuiet
            size: Theme.typeNote
        }

        Label {
            objectName: "footnote2"
            width: parent.width
            color: Theme.textQuiet
            size: Theme.typeNote
        }
    }
}
