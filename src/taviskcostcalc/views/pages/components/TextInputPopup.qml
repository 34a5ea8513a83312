import QtQuick
import platform.ui
import taviskcostcalc.views

DialogLayout {
    id: dialog

    Label {
        objectName: "labelText"
        width: dialog.innerWidth
        text: "Please enter the volume:"
    }

    Rectangle {
        width: dialog.innerWidth
        height: 56
        radius: Theme.radiusSmall
        border.color: Theme.brand
        border.width: Theme.markWidth

        TextInput {
            objectName: "textInput"
            anchors.fill: parent
            leftPadding: Theme.gapLarge
            rightPadding: Theme.gapLarge
            verticalAlignment: TextInput.AlignVCenter
            enabled: dialog.opened
            color: Theme.text
            selectionColor: Theme.brand
            font.family: Theme.fontFamily
            font.pixelSize: Theme.typeTitle
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
        }
    }

    Row {
        spacing: Theme.gapSmall

        Button {
            id: cancel

            objectName: "cancelButton"
            labelName: "cancelText"
            width: (dialog.innerWidth - Theme.gapSmall) / 2
        }

        Button {
            objectName: "okButton"
            labelName: "okText"
            main: true
            width: cancel.width
        }
    }
}
