import QtQuick
import platform.ui
import taviskcostcalc.views

// The base of the pop-ups' layouts. It fades their content in and out, and draws a background only
// for a pop-up whose style gives it a colour.
StatesLayout {
    id: skin

    default property alias content: contentGroup.data
    property bool opened: false
    property var backgroundColor
    property real backgroundAlpha: 1

    state: opened ? (enabled ? "normal" : "disabled") : (enabled ? "closed" : "disabledAndClosed")
    opacity: state === "disabled" ? Theme.disabledOpacity : 1

    Item {
        objectName: "chrome"
        anchors.fill: parent
        opacity: skin.opened ? 1 : 0
        visible: skin.opened || fade.running

        Behavior on opacity {
            NumberAnimation {
                id: fade

                duration: Theme.fade
            }
        }

        Rectangle {
            objectName: "background"
            anchors.fill: parent
            visible: skin.backgroundColor !== undefined
            color: skin.backgroundColor ?? "transparent"
            opacity: skin.backgroundAlpha
        }

        Item {
            id: contentGroup

            objectName: "contentGroup"
            anchors.fill: parent
        }
    }
}
