import QtQuick
import platform.ui
import taviskcostcalc.views

CalculatorLayout {
    id: page

    mainButton.labelName: "selectTxt"

    Section {
        id: formats

        within: page
        width: page.firstWidth
        height: page.landscapePhone ? Math.max(implicitHeight, page.scroller.height) : implicitHeight
        heading.objectName: "pageSizeTxt"

        Tiles {
            objectName: "papersContainer"
            width: formats.innerWidth
            columns: page.portraitTablet ? 4 : page.landscapeTablet ? 6 : 5
            spacing: page.tablet ? Theme.gapSmall : Theme.gapTiny
            cellHeight: page.tablet ? 86 : 56
            pictureHeight: page.tablet ? 78 : 52
            textSize: page.tablet ? Theme.typeLarge : Theme.typeSmall
        }
    }

    Section {
        id: volume

        within: page
        width: page.secondWidth
        height: page.landscapePhone ? formats.height : implicitHeight
        heading.objectName: "monthlyVolumeTxt"
        heading.rightPadding: number.width

        Label {
            id: number

            objectName: "volumeTf"
            parent: volume.heading
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.brand
            strong: true
            size: page.tablet ? Theme.typeDisplay : Theme.typeTitle
        }

        HSliderSkin {
            objectName: "paperVolume"
            width: volume.innerWidth
            from: 1
            to: 500
            stepSize: 1
        }

        Item {
            width: volume.innerWidth
            height: Math.max(note.height, enter.height)

            Label {
                id: note

                objectName: "volumeNoteLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: enter.x - Theme.gapSmall
                color: Theme.textQuiet
                size: page.tablet ? Theme.typeBody : Theme.typeNote
            }

            Button {
                id: enter

                objectName: "openInputBtn"
                labelName: "enterVolumeButtonText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: page.tablet ? 200 : 148
            }
        }
    }
}
