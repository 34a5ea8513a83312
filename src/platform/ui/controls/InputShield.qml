import QtQuick

// Keeps all pointer input from what lies below its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
