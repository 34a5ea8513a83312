import QtQuick
import platform.ui

Item {
    DebugFrame {
        objectName: "background"
        title: "Files"
    }

    Rectangle {
        objectName: "fill"
        color: Theme.debugGround
    }
}
