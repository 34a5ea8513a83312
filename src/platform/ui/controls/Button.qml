import QtQuick
import platform.ui

// A button with a label, filled when it is the main one of its page or pop-up.
Tappable {
    id: button

    property bool main: false
    property alias text: label.text
    property alias labelName: label.objectName

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: !button.enabled ? Theme.disabled : !button.main ? Theme.card
                                                               : button.pressed ? Theme.brandPressed : Theme.brand
        border.width: button.main ? 0 : 1
        border.color: Theme.outlineStrong
    }

    Label {
        id: label

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapSmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        strong: true
        color: !button.enabled ? Theme.textQuiet : button.main ? Theme.textOnBrand : Theme.brand
    }
}
