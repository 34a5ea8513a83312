import QtQuick
import platform.ui

BusyIndicator {}
