import QtQuick
import platform.ui

Item {
    DebugFrame {
        objectName: "background"
        title: "Console"
    }

    Rectangle {
        objectName: "fill"
        color: Theme.debugGround
    }

    TextInput {
        objectName: "input"
        height: Theme.debugInputHeight
        rightPadding: Theme.gapSmall
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.debugText
        selectionColor: Theme.debugOutline
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeSmall
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

        // The usual cursor blinks, and would go on drawing frames after the console is hidden.
        cursorDelegate: Rectangle {
            width: Theme.markWidth
            visible: parent.activeFocus
            color: Theme.debugText
        }
    }
}
