import QtQuick
import platform.ui
import taviskcostcalc.views

DialogLayout {
    id: dialog

    Label {
        objectName: "titleText"
        width: dialog.innerWidth
        text: "Please enter some text"
        color: Theme.brand
        strong: true
        size: Theme.typeTitle
    }

    Item {
        width: dialog.innerWidth
        height: Math.max(64, message.height)

        BusyIndicator {
            id: busy

            objectName: "busy"
            anchors.verticalCenter: parent.verticalCenter
            visible: false
        }

        Label {
            id: message

            objectName: "mainLabel"
            anchors.verticalCenter: parent.verticalCenter
            x: busy.visible ? busy.width + Theme.gapLarge : 0
            width: parent.width - x
            text: "Please enter some text"
        }
    }

    Button {
        objectName: "okButton"
        labelName: "buttonText"
        text: "OK"
        main: true
        width: dialog.innerWidth
    }
}
