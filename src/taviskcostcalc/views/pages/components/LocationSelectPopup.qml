import QtQuick
import platform.ui
import taviskcostcalc.views

BasicPopupContainerSkin {
    id: popUp

    Card {
        anchors.fill: parent
    }

    Label {
        id: title

        objectName: "listTitle"
        x: popUp.inset + Theme.gapLarge
        y: popUp.landscapePhone ? done.y : popUp.inset
        width: (popUp.landscapePhone ? done.x : popUp.width) - x - popUp.inset
        height: Theme.touchTarget
        color: Theme.brand
        strong: true
        size: popUp.tablet ? Theme.typeDisplay : Theme.typeTitle
    }

    SelectionList {
        objectName: "list"
        x: popUp.inset
        y: popUp.landscapePhone ? popUp.inset : title.y + title.height + popUp.gap
        width: popUp.width - 2 * popUp.inset + Theme.gapSmall
        height: done.y - y - popUp.gap
    }

    Button {
        id: done

        objectName: "doneButton"
        labelName: "selectText"
        main: true
        x: popUp.width - width - popUp.inset
        y: popUp.height - height - popUp.inset
        width: popUp.portraitPhone ? popUp.width - 2 * popUp.inset : 200
    }
}
