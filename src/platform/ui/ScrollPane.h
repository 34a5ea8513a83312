// A scroll bar that can be dragged, and a pane that scrolls its content up and down with one.
#pragma once

#include "platform/ui/Controls.h"

namespace platform::ui {

// It follows its target by itself, and shows only while there is more to see.
class VerticalScrollBar : public View {
public:
    static constexpr int WIDTH = 20;

    using View::View;

    void setScrollTarget(const Control &scrolling);
};

class ScrollPane : public View {
public:
    explicit ScrollPane(Creation creation);

    // Neither changes its owner.
    void setContent(QQuickItem &content);
    void setBackgroundSkin(QQuickItem &skin);

    // Takes in how far down the children of the content now reach.
    void measureContent();

private:
    Control m_viewport{*this, "viewport"};
    VerticalScrollBar &m_bar = addChild(create<VerticalScrollBar>());
    QQuickItem *m_content = nullptr;
};

} // namespace platform::ui
