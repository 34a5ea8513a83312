import QtQuick
import platform.ui
import taviskcostcalc.views

// A card with a heading and, below it, its content in a column.
Card {
    id: section

    required property StatesLayout within
    default property alias content: column.data
    property alias heading: heading
    readonly property int innerWidth: width - 2 * within.inset

    implicitHeight: column.height + 2 * within.inset

    Column {
        id: column

        x: section.within.inset
        y: section.within.inset
        width: section.innerWidth
        spacing: section.within.tablet ? Theme.gapLarge : Theme.gapSmall

        Label {
            id: heading

            width: parent.width
            strong: true
            size: section.within.tablet ? Theme.typeLarge : Theme.typeBody
        }
    }
}
