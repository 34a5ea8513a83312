import QtQuick
import platform.ui

// The base of every layout that follows the four layout states, with the measures they all share.
Item {
    property string currentState: "portraitPhone"

    readonly property bool portraitPhone: currentState === "portraitPhone"
    readonly property bool landscapePhone: currentState === "landscapePhone"
    readonly property bool portraitTablet: currentState === "portraitTablet"
    readonly property bool landscapeTablet: currentState === "landscapeTablet"
    readonly property bool tablet: portraitTablet || landscapeTablet
    readonly property bool landscape: landscapePhone || landscapeTablet

    // Between cards, and inside them.
    readonly property int gap: tablet ? Theme.gapLarge : Theme.gapSmall
    readonly property int inset: tablet ? Theme.gapWide : Theme.gap
}
