import QtQuick
import platform.ui
import taviskcostcalc.views

// What the frame and the pages must agree on: the header above, and the column that all content is in.
StatesLayout {
    readonly property int headerHeight: tablet ? 88 : landscapePhone ? 52 : 60
    readonly property int margin: tablet ? 2 * Theme.gapLarge : Theme.gapLarge
    readonly property int columnWidth: Math.min(width - 2 * margin, Theme.contentWidth)
    readonly property int columnX: (width - columnWidth) / 2
}
