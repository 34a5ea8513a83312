import QtQuick
import platform.ui

// Phrases and product data come from outside, so nothing in them is ever taken for markup.
Text {
    property int size: Theme.typeBody
    property bool strong: false

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: strong ? Font.DemiBold : Font.Normal
    minimumPixelSize: Theme.typeSmallest
    verticalAlignment: Text.AlignVCenter
}
