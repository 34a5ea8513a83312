import QtQuick
import platform.ui
import taviskcostcalc.views

PageLayout {
    id: page

    contentHeight: panel.height
    centred: true
    scroller.alwaysShowsBar: !tablet
    mainButton.objectName: "updateButton"
    mainButton.labelName: "updateTxt"

    Card {
        id: panel

        readonly property int padding: page.tablet ? Theme.gapHuge : page.landscape ? Theme.gapLarge : Theme.gapWide

        objectName: "whiteRect"
        x: (page.columnWidth - width) / 2
        width: Math.min(page.columnWidth, page.landscapeTablet ? 880 : 640)
        height: 2 * padding + (page.landscape ? Math.max(texts.height, picture.height)
                                              : picture.height + Theme.gapLarge + texts.height)

        Drawing {
            id: picture

            x: page.landscape ? panel.padding : (panel.width - width) / 2
            y: page.landscape ? Math.round((panel.height - height) / 2) : panel.padding
            width: page.tablet ? 320 : 160
            height: 0.75 * width
            name: "updateHero"
        }

        Column {
            id: texts

            x: page.landscape ? picture.width + 2 * panel.padding : panel.padding
            y: page.landscape ? Math.round((panel.height - height) / 2) : panel.height - height - panel.padding
            width: panel.width - x - panel.padding
            spacing: page.landscapePhone ? Theme.gapSmall : Theme.gapLarge

            Label {
                objectName: "title"
                width: parent.width
                color: Theme.brand
                strong: true
                size: page.tablet ? Theme.typeDisplay : Theme.typeTitle
            }

            Label {
                objectName: "description"
                width: parent.width
                color: Theme.textQuiet
            }

            Rectangle {
                width: parent.width
                height: Math.max(message.height, version.height)
                radius: Theme.radiusSmall
                color: Theme.brandTint

                Label {
                    id: message

                    objectName: "message"
                    width: version.x
                    padding: Theme.gap
                    strong: true
                }

                Label {
                    id: version

                    objectName: "version"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    rightPadding: Theme.gap
                    color: Theme.textQuiet
                    size: Theme.typeSmall
                }
            }
        }
    }
}
