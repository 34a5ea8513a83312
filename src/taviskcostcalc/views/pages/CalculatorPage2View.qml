import QtQuick
import platform.ui
import taviskcostcalc.views

CalculatorLayout {
    id: page

    firstShare: 0.66
    mainButton.labelName: "calculateTxt"

    Section {
        id: applications

        within: page
        width: page.firstWidth
        heading.objectName: "applicationSelectedTxt"

        Label {
            objectName: "applicationTf"
            width: applications.innerWidth
            height: lineHeight * 1.25 * size
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            color: Theme.textQuiet
            size: page.tablet ? Theme.typeBody : Theme.typeSmall
        }

        SidewaysScroller {
            objectName: "appScroller"
            width: applications.innerWidth
            height: row.cellHeight + (interactive ? Theme.gap : 0)
            contentWidth: row.width

            Tiles {
                id: row

                objectName: "appItemsContainer"
                columns: Math.max(1, children.length)
                upright: true
                // Five fit a tablet; on a phone the row ends in part of a tile, which invites the swipe.
                cellWidth: page.tablet ? Math.min(160, (applications.innerWidth - 4 * spacing) / 5) : 112
                cellHeight: pictureHeight + (page.tablet ? 70 : 66)
                pictureHeight: 0.75 * (cellWidth - 2 * Theme.gapSmall)
                textSize: Theme.typeSmall
            }
        }
    }

    Section {
        id: modes

        within: page
        width: page.secondWidth
        heading.objectName: "selectModeTxt"

        Tiles {
            objectName: "btnsContainer"
            width: modes.innerWidth
            leftPadding: page.landscapeTablet ? 50 : 0
            cellWidth: page.landscapeTablet ? 90 : width
            columns: page.landscapeTablet ? Math.max(1, (width - leftPadding) / cellWidth) : 1
            spacing: 0
            textSize: page.landscapeTablet ? Theme.typeNote : Theme.typeBody
        }
    }
}
