import QtQuick
import platform.ui
import taviskcostcalc.views

// A small pop-up: a card as tall as the column of things on it.
BasicPopupContainerSkin {
    id: dialog

    default property alias rows: column.data
    readonly property int padding: landscapePhone ? Theme.gapLarge : Theme.gapWide
    readonly property int innerWidth: width - 2 * padding

    implicitWidth: portraitPhone ? 328 : Theme.dialogWidth
    implicitHeight: column.height + 2 * padding

    Card {
        anchors.fill: parent

        Column {
            id: column

            x: dialog.padding
            y: dialog.padding
            spacing: Theme.gapLarge
        }
    }
}
