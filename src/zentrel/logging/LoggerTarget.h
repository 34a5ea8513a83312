// The on-screen log window: the kept lines in their colours, above a slider that chooses the lowest
// level to keep from then on. The app derives a view from it whose layout has the controls.
#pragma once

#include "platform/ui/ColouredText.h"
#include "platform/ui/Grip.h"
#include "platform/ui/ScrollPane.h"
#include "zentrel/logging/LoggerTargetBase.h"
#include "zentrel/logging/LoggerTargetFormatter.h"

namespace zentrel::logging {

// Drags its target within the bounds, and passes on the target's PRESS and RELEASE.
class LevelSlider : public platform::EventDispatcher, private platform::Subscriber {
public:
    explicit LevelSlider(platform::ui::Grip &target);

    platform::ui::Grip &target() const { return m_target; }
    bool dragging() const { return m_dragging; }

    QRectF bounds{0, 0, 1, 1};

private:
    platform::ui::Grip &m_target;
    bool m_dragging = false;
};

class LoggerTarget : public LoggerTargetBase {
public:
    using LoggerTargetBase::LoggerTargetBase;

    void init() override;
    // Leaves the arrow where it is. A level that is not one of the seven only empties the label.
    void changeLevel(const LogLevel &level);
    void resize(int width, int height) override;

    platform::ui::ColouredText content{*this, "content"};
    platform::ui::ColouredText sliderLabel{*this, "sliderLabel"};
    platform::ui::Grip sliderArrow{*this, "sliderArrow"};
    platform::ui::Control sliderColours{*this, "sliderColours"};
    platform::ui::Control sliderBG{*this, "sliderBG"};
    platform::ui::Control fill{*this, "fill"};
    platform::ui::ViewGrip background{*this, "background"};

protected:
    virtual std::shared_ptr<LoggerTargetFormatter> newFormatter();
    virtual std::unique_ptr<platform::ui::VerticalScrollBar> newScrollBar();
    void publish(const QString &text) override;
    // Fails when the formatter has been replaced by one of another kind.
    const LoggerTargetFormatter &loggerTargetFormatter() const;

private:
    void initSlider();
    void createScrollBar();
    void updateSlider();
    void updateSliderX();
    int getSliderBoundsX() const;
    int getSliderBoundsY() const;
    QRectF getWindowRegionBoundsContent() const;
    QRectF getWindowRegionBoundsFooter() const;

    std::unique_ptr<platform::ui::VerticalScrollBar> m_scrollBar;
    LevelSlider m_sliderController{sliderArrow};
    platform::Subscription m_whileSliding;
    qreal m_sliderOffsetX = 0;
    qreal m_sliderSectionWidth = 0;
    int m_currentLevelIndex = 0;
};

} // namespace zentrel::logging
