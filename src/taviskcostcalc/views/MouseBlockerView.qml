import QtQuick
import platform.ui

Item {
    InputShield {}
}
