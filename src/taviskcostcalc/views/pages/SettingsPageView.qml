import QtQuick
import platform.ui
import taviskcostcalc.views

PageLayout {
    id: page

    readonly property int cardWidth: landscapePhone ? (columnWidth - gap) / 2
                                   : landscapeTablet ? 460 : Math.min(columnWidth, 560)
    // The picture takes what room the rest leaves, in steps.
    readonly property int heroRoom: landscapeTablet ? 280 : scroller.height - cards.height - titleRoom
    readonly property int heroHeight: landscapePhone || heroRoom < 90 ? 0 : Math.min(280, heroRoom - heroRoom % 10)
    readonly property int titleRoom: tablet ? 96 : 52

    contentHeight: cards.y + cards.height
    centred: true
    scroller.interactive: !landscapePhone && contentHeight > scroller.height
    backButton.visible: false
    mainButton.objectName: "launchBt"
    mainButton.labelName: "launchTxt"

    Item {
        id: welcome

        y: page.landscapeTablet ? Math.round((cards.height - height) / 2) : 0
        width: page.landscapeTablet ? cards.x - Theme.gapHuge : page.columnWidth
        height: page.heroHeight + page.titleRoom

        Drawing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1.5 * height
            height: page.heroHeight
            name: height > 0 ? "hero" : ""
        }

        Label {
            objectName: "pageTitle"
            parent: page.landscapePhone ? page.footer : welcome
            y: page.heroHeight
            width: parent.width
            height: parent.height - y
            horizontalAlignment: page.landscapePhone ? Text.AlignLeft : Text.AlignHCenter
            fontSizeMode: Text.Fit
            color: Theme.brand
            strong: true
            size: page.tablet ? Theme.typeHero : page.landscapePhone ? Theme.typeTitle : Theme.typeDisplay
        }
    }

    Item {
        id: cards

        x: page.landscapePhone ? 0 : (page.columnWidth - page.cardWidth) / (page.landscapeTablet ? 1 : 2)
        y: page.landscape ? 0 : welcome.height
        height: locationGroup.y + locationGroup.height

        Section {
            id: languageGroup

            within: page
            width: page.cardWidth
            height: page.landscapePhone ? currencyGroup.height + page.gap + locationGroup.height : implicitHeight
            heading.objectName: "selectLangTxt"

            Tiles {
                id: flags

                width: languageGroup.innerWidth
                columns: page.landscapePhone ? 3 : 5
                spacing: Theme.gapTiny
                cellHeight: page.portraitPhone ? 64 : 76

                LanguageFlag { objectName: "flag0"; width: flags.cellWidth; height: flags.cellHeight }
                LanguageFlag { objectName: "flag1"; width: flags.cellWidth; height: flags.cellHeight }
                LanguageFlag { objectName: "flag2"; width: flags.cellWidth; height: flags.cellHeight }
                LanguageFlag { objectName: "flag3"; width: flags.cellWidth; height: flags.cellHeight }
                LanguageFlag { objectName: "flag4"; width: flags.cellWidth; height: flags.cellHeight }
            }
        }

        Section {
            id: currencyGroup

            objectName: "currencyGroup"
            within: page
            x: page.landscapePhone ? page.cardWidth + page.gap : 0
            y: page.landscapePhone ? 0 : languageGroup.implicitHeight + page.gap
            width: page.cardWidth
            heading.objectName: "pleaseSelectCurrency"

            Tiles {
                id: coins

                width: currencyGroup.innerWidth
                columns: 3
                cellHeight: page.tablet ? 64 : 52

                CurrencyButton { objectName: "curr0"; state: "euro"; width: coins.cellWidth; height: coins.cellHeight }
                CurrencyButton { objectName: "curr1"; state: "pound"; width: coins.cellWidth; height: coins.cellHeight }
                CurrencyButton { objectName: "curr2"; state: "dollar"; width: coins.cellWidth; height: coins.cellHeight }
            }
        }

        Section {
            id: locationGroup

            objectName: "locationGroup"
            within: page
            x: currencyGroup.x
            y: currencyGroup.y + currencyGroup.height + page.gap
            width: page.cardWidth
            heading.objectName: "locationLabel"

            Item {
                width: locationGroup.innerWidth
                height: locationSelect.height

                Drawing {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.iconSize
                    height: Theme.iconSize
                    name: "location"
                }

                Label {
                    objectName: "locationText"
                    x: Theme.iconSize + Theme.gapSmall
                    width: locationSelect.x - x - Theme.gapSmall
                    height: parent.height
                    fontSizeMode: Text.Fit
                }

                Button {
                    id: locationSelect

                    objectName: "locationSelect"
                    labelName: "selectButtonText"
                    anchors.right: parent.right
                    width: 116
                }
            }
        }
    }
}
