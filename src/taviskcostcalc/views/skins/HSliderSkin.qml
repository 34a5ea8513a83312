import QtQuick
import QtQuick.Templates as T
import platform.ui
import taviskcostcalc.views

T.Slider {
    id: slider

    implicitHeight: Theme.touchTarget
    focusPolicy: Qt.NoFocus
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: HSliderTrackSkin {
        filled: slider.handle.x + slider.handle.width / 2
    }

    handle: Rectangle {
        x: Math.round(slider.visualPosition * (slider.width - width))
        y: (slider.height - height) / 2
        width: 28
        height: 28
        radius: width / 2
        color: slider.pressed ? Theme.brandPressed : Theme.brand
        border.color: Theme.card
        border.width: Theme.gapTiny

        HSliderSkinInnerClass0 {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gapTiny
            visible: slider.pressed
            text: slider.value.toFixed(0)
        }
    }
}
