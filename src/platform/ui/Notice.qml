import QtQuick
import platform.ui

Rectangle {
    color: Theme.ground

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapLarge, Theme.dialogWidth)
        height: message.height + 2 * Theme.gapWide

        Label {
            id: message

            objectName: "noticeText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapWide
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
