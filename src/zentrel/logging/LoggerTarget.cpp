/*
 * Turns the position of a dragged arrow into a log level and shows the kept lines above it. While
 * the arrow is held, each move is converted into an index into the table of levels; a new index
 * sets the level and the coloured label, and the label is then centred on the arrow. The offset,
 * the section width and the drag limits are all measured from the colour strip, so they are
 * measured again after each new layout. init() has to run before the first resize(), which lays
 * out the scroll bar made there.
 */
#include "zentrel/logging/LoggerTarget.h"

#include "platform/Error.h"
#include "platform/ui/Geometry.h"

#include <array>
#include <cmath>

namespace zentrel::logging {

using platform::ui::Grip;
using platform::ui::setBounds;
using platform::ui::VerticalScrollBar;

namespace {

constexpr int FOOTER_HEIGHT = 26;
constexpr int SLIDER_INSET = 2;

// Pairs a level with the formatter member that holds its colour. The member is looked up in the
// target's own formatter at each use, so colours changed there show at the next change of level.
struct Section {
    const LogLevel &level;
    QString LoggerTargetFormatter::*colour;
};

// The order is that of the sections on the strip from left to right, because updateSlider() uses
// the section number as the index.
constexpr std::array SECTIONS{Section{LogLevel::ALL, &LoggerTargetFormatter::colourAll},
                              Section{LogLevel::DEBUG, &LoggerTargetFormatter::colourDebug},
                              Section{LogLevel::INFO, &LoggerTargetFormatter::colourInfo},
                              Section{LogLevel::WARN, &LoggerTargetFormatter::colourWarn},
                              Section{LogLevel::ERROR, &LoggerTargetFormatter::colourError},
                              Section{LogLevel::FATAL, &LoggerTargetFormatter::colourFatal},
                              Section{LogLevel::OFF, &LoggerTargetFormatter::colourOff}};

} // namespace

LevelSlider::LevelSlider(Grip &target) : m_target(target)
{
    // The drag begins before the press is passed on, so listeners already find dragging() true. On
    // release it has ended before they hear of it.
    listen(target, Grip::PRESS, [this](const platform::Event &press) {
        m_target.startDrag(m_target.item(), bounds);
        m_dragging = true;
        dispatchEvent(press);
    });
    listen(target, Grip::RELEASE, [this](const platform::Event &release) {
        m_dragging = false;
        m_target.stopDrag();
        dispatchEvent(release);
    });
}

void LoggerTarget::init()
{
    LoggerTargetBase::init();
    deactivate();
    // Has to come before changeLevel(), which reads its colours through loggerTargetFormatter()
    // and would throw on a formatter of another kind.
    setFormatter(newFormatter());
    initSlider();
    createScrollBar();
    changeLevel(LogLevel::ALL);

    listen(m_sliderController, Grip::PRESS,
           [this] { m_whileSliding = sliderArrow.addEventListener(Grip::MOVE, [this] { updateSlider(); }); });
    listen(m_sliderController, Grip::RELEASE, [this] { m_whileSliding.cancel(); });
}

void LoggerTarget::changeLevel(const LogLevel &level)
{
    QString label;
    for (const Section &section : SECTIONS) {
        if (section.level == level && section.level.name() == level.name()) {
            setLevel(level);
            label = LoggerTargetFormatter::coloured(loggerTargetFormatter().*section.colour, level.name());
        }
    }
    sliderLabel.setHtmlText(label);
}

void LoggerTarget::resize(int width, int height)
{
    // The regions below are derived from boundingRect(), so the new size must be in place first.
    setSize(QSize(width, height));
    background.item().setSize(size());

    const QRectF region = getWindowRegionBoundsContent();
    const QRectF text = region.adjusted(0, 0, -VerticalScrollBar::WIDTH, 0);
    setBounds(fill.item(), region);
    setBounds(content.item(), text);
    setBounds(*m_scrollBar, {text.topRight(), region.bottomRight()});

    const QRectF footer = getWindowRegionBoundsFooter();
    // Half of the height left over, which centres the background: 16 high in a footer of 26 gives
    // 5 above and below.
    const qreal gap = (footer.height() - sliderBG.item().height()) / 2;
    const QRectF slider = footer.adjusted(SLIDER_INSET, gap, -SLIDER_INSET, -gap);
    setBounds(sliderBG.item(), slider);
    setBounds(sliderColours.item(), slider - (QMarginsF() + SLIDER_INSET));

    // The strip has moved, so it is measured before updateSlider() reads the arrow against the
    // sections.
    initSlider();
    updateSlider();
}

std::shared_ptr<LoggerTargetFormatter> LoggerTarget::newFormatter()
{
    return std::make_shared<LoggerTargetFormatter>();
}

std::unique_ptr<VerticalScrollBar> LoggerTarget::newScrollBar()
{
    return platform::create<VerticalScrollBar>();
}

void LoggerTarget::publish(const QString &text)
{
    content.setHtmlText(text);
    content.scrollToEnd();
}

const LoggerTargetFormatter &LoggerTarget::loggerTargetFormatter() const
{
    // The reference given back lasts only as long as the target keeps this formatter. A null
    // formatter fails the cast as well.
    const auto *own = dynamic_cast<const LoggerTargetFormatter *>(formatter().get());
    if (!own)
        throw platform::Error("The formatter of a LoggerTarget must be a LoggerTargetFormatter");
    return *own;
}

void LoggerTarget::initSlider()
{
    const qreal stripWidth = sliderColours.item().width();
    // With the strip at x 10 and 280 wide, and an arrow 12 wide, the offset is 4 and a section is
    // 40 wide. The arrow's x then runs from 4 to 284, and its centre from one end of the strip to
    // the other. The height of 0 keeps the drag horizontal.
    m_sliderOffsetX = getSliderBoundsX();
    m_sliderSectionWidth = stripWidth / SECTIONS.size();
    m_sliderController.bounds = QRectF(m_sliderOffsetX, getSliderBoundsY(), stripWidth, 0);
    sliderLabel.item().setY(sliderBG.item().y() - sliderLabel.item().height());
    sliderArrow.item().setY(getSliderBoundsY());
}

void LoggerTarget::createScrollBar()
{
    m_scrollBar = newScrollBar();
    m_scrollBar->setScrollTarget(content);
    addChild(*m_scrollBar);
}

void LoggerTarget::updateSlider()
{
    // With offset 4 and sections of 40, x 130 gives 3.15 and so index 3, WARN. The right end, x
    // 284, gives 7 and is held at 6, OFF.
    const qreal section = (sliderArrow.item().x() - m_sliderOffsetX) / m_sliderSectionWidth;
    // A strip without width gives NaN, which fmax() passes over.
    const int index = int(std::fmin(std::fmax(section, 0), SECTIONS.size() - 1));
    if (std::exchange(m_currentLevelIndex, index) != index)
        changeLevel(SECTIONS[index].level);
    // Needed within a section too, as the arrow has moved, and after changeLevel(), as a new name
    // can change the label's width.
    updateSliderX();
}

void LoggerTarget::updateSliderX()
{
    const QQuickItem &arrow = sliderArrow.item();
    sliderLabel.item().setX(arrow.x() + (arrow.width() - sliderLabel.item().width()) / 2);
}

int LoggerTarget::getSliderBoundsX() const
{
    return int(sliderColours.item().x() - sliderArrow.item().width() / 2);
}

int LoggerTarget::getSliderBoundsY() const
{
    return int(sliderColours.item().y() + sliderColours.item().height() + 1);
}

QRectF LoggerTarget::getWindowRegionBoundsContent() const
{
    // At 300 by 200 with a padding of 5, this runs from (5, 5) to (295, 169), and the footer from
    // (5, 174) to (295, 200), exactly FOOTER_HEIGHT high.
    return boundingRect().adjusted(padding(), padding(), -padding(), -padding() - FOOTER_HEIGHT);
}

QRectF LoggerTarget::getWindowRegionBoundsFooter() const
{
    const QRectF above = getWindowRegionBoundsContent();
    return {QPointF(above.left(), above.bottom() + padding()), QPointF(above.right(), height())};
}

} // namespace zentrel::logging
