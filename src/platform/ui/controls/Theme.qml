pragma Singleton
import QtQuick

// Every colour, distance, type size and duration of the app, by its role.
QtObject {
    readonly property color ground: "#F2F5FA"
    readonly property color card: "#FFFFFF"
    readonly property color outline: "#DDE3EE"
    readonly property color outlineStrong: "#B9C3D6"
    readonly property color brand: "#002884"
    readonly property color brandPressed: "#001A57"
    readonly property color brandTint: "#EAF0FD"
    readonly property color highlight: "#CFDEFF"
    readonly property color text: "#1B2233"
    readonly property color textQuiet: "#5A6782"
    readonly property color textOnBrand: "#FFFFFF"
    readonly property color disabled: "#DDE3EE"
    readonly property color warningGround: "#FFE9A8"
    readonly property color pressedVeil: "#1A002884"
    readonly property color scrim: "#80101830"
    readonly property color accent: "#00A3E0"
    readonly property real disabledOpacity: 0.5

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 12
    readonly property int gapLarge: 16
    readonly property int gapWide: 24
    readonly property int gapHuge: 40

    readonly property int radius: 14
    readonly property int radiusSmall: 10
    readonly property int markWidth: 2
    readonly property int iconSize: 24
    readonly property int touchTarget: 48
    readonly property int dialogWidth: 420
    readonly property int listColumnWidth: 260
    readonly property int contentWidth: 1040
    // A press that has travelled further than this is a drag.
    readonly property int tapTolerance: 24

    readonly property string fontFamily: "Inter"
    readonly property int typeSmallest: 10
    readonly property int typeNote: 12
    readonly property int typeSmall: 13
    readonly property int typeBody: 15
    readonly property int typeLarge: 18
    readonly property int typeTitle: 22
    readonly property int typeDisplay: 28
    readonly property int typeHero: 40

    readonly property int fade: 140
    readonly property int busyTurn: 1100

    readonly property color debugFrame: "#2C3650"
    readonly property color debugOutline: "#6B7A9C"
    readonly property color debugGround: "#090C14"
    readonly property color debugRow: "#161C2C"
    readonly property color debugBacking: "#FFD9D9"
    readonly property color debugText: "#E8ECF5"
    readonly property color debugTextQuiet: "#9AA6C0"
    readonly property color debugSuccess: "#15803D"
    readonly property color debugError: "#D92D20"
    readonly property var debugLevels: ["#FFFFFF", "#9999FF", "#00FF00", "#FFFF00", "#FF0000", "#000000", "#999999"]
    readonly property int debugTitleHeight: 28
    readonly property int debugLabelHeight: 13
    readonly property int debugInputHeight: 18
    readonly property int debugSliderHeight: 10
    readonly property int debugLabelWidth: 56
}
