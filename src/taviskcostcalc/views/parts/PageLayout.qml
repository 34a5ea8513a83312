import QtQuick
import platform.ui
import taviskcostcalc.views

// The base of every page: content that scrolls between the frame's header and a footer, which has
// Back in its left corner and the main button in its right one.
WindowLayout {
    id: page

    default property alias content: body.data
    property alias contentHeight: body.height
    // On a tablet, short content stands in the middle of its room.
    property bool centred: tablet
    property alias scroller: scroller
    property alias backButton: back
    property alias mainButton: main
    // What is left of the footer between the two buttons.
    property alias footer: footerSpace

    Scroller {
        id: scroller

        objectName: "scrllr"
        y: page.headerHeight
        width: page.width
        height: main.y - y - page.gap
        contentHeight: body.height

        Item {
            id: body

            x: page.columnX
            y: page.centred ? Math.max(0, Math.round((scroller.height - height) / 2)) : 0
            width: page.columnWidth
        }
    }

    Button {
        id: back

        objectName: "backBtn"
        x: page.columnX
        y: main.y
        width: height
        height: main.height

        Drawing {
            anchors.centerIn: parent
            width: Theme.iconSize
            height: Theme.iconSize
            name: back.visible ? "back" : ""
        }
    }

    Item {
        id: footerSpace

        x: back.visible ? back.x + back.width + page.gap : page.columnX
        y: main.y
        width: main.x - x - page.gap
        height: main.height
    }

    Button {
        id: main

        main: true
        x: page.columnX + page.columnWidth - width
        y: page.height - height - (page.tablet ? Theme.gap : 0)
        width: page.tablet ? 280 : page.landscapePhone ? Math.min(180, page.columnWidth / 3)
                                                       : page.columnWidth - footerSpace.x + page.columnX
        height: page.tablet ? 56 : page.landscapePhone ? Theme.touchTarget : 52
    }
}
