import QtQuick
import platform.ui

Rectangle {
    color: Theme.scrim

    InputShield {}
}
