import QtQuick
import platform.ui

// Phrases and product data come from outside, so nothing in them is ever taken for markup.
Text {
    property int size: Theme.typeBody
    property bool strong: false

    textFormat: Text.PlainText
    // A label that may shrink does so rather than break a word.
    wrapMode: fontSizeMode === Text.FixedSize ? Text.Wrap : Text.WordWrap
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: strong ? Font.DemiBold : Font.Normal
    minimumPixelSize: Theme.typeSmallest
    verticalAlignment: Text.AlignVCenter
}
