import QtQuick

// One of the interface's own SVG drawings, rendered at the size it is shown in.
Image {
    property string name

    source: name ? "qrc:/assets/ui/" + name + ".svg" : ""
    sourceSize.height: height
}
