import QtQuick
import platform.ui
import taviskcostcalc.views

Tappable {
    id: flag

    property int frame: 0

    ChoiceMark {
        objectName: "dropShadow"
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Drawing {
            width: 36
            height: 24
            name: ["", "flag-en", "flag-fr", "flag-it", "flag-de", "flag-es"][flag.frame]
        }

        Label {
            objectName: "tf"
            anchors.horizontalCenter: parent.horizontalCenter
            font.capitalization: Font.AllUppercase
            strong: true
            size: Theme.typeNote
        }
    }
}
