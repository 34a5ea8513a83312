import QtQuick

// The bar itself is made when it is first shown, which for a debug view is seldom.
Loader {
    property Flickable target

    onVisibleChanged: {
        if (visible && !item)
            setSource("controls/DraggableBar.qml", { target: target })
    }
}
