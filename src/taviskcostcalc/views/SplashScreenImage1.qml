import QtQuick
import taviskcostcalc.views

StatesLayout {
    id: splash

    Image {
        readonly property var pictures: ({
            portraitPhone: "DefaultIphonePortrait.jpg",
            landscapePhone: "DefaultIphoneLandscape.jpg",
            portraitTablet: "Default.png",
            landscapeTablet: "DefaultLandscape.jpg"
        })

        objectName: "startImage"
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        source: "qrc:/assets/" + pictures[splash.currentState]
    }
}
