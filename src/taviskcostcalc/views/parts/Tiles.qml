import QtQuick
import platform.ui

// A grid that gives the tiles put into it their size and shape.
Grid {
    property int cellWidth: (width - leftPadding - (columns - 1) * columnSpacing) / columns
    property int cellHeight: Theme.touchTarget
    // An upright tile has its picture above its texts, any other beside them.
    property bool upright: false
    property int pictureHeight: cellHeight - 2 * Theme.gapSmall
    property int textSize: Theme.typeBody

    columns: 1
    columnSpacing: spacing
    spacing: Theme.gapSmall
}
