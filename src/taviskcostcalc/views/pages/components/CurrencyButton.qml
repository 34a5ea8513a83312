import QtQuick
import platform.ui
import taviskcostcalc.views

Tappable {
    id: button

    state: "euro"

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: Theme.ground
    }

    ChoiceMark {
        objectName: "glow"
    }

    Drawing {
        anchors.centerIn: parent
        width: 32
        height: 32
        name: "currency-" + button.state
    }
}
