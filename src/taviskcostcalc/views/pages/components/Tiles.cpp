#include "taviskcostcalc/views/pages/components/Tiles.h"

#include "platform/ui/Tween.h"

namespace taviskcostcalc::views::pages::components {

void ProductItem::showHighLight()
{
    using enum ui::TweenProperty;
    m_hidden = false;
    ui::Tween::set(highLight.item(), {{ScaleX, 0}});
    ui::Tween &sweep =
        ui::Tween::to(highLight.item(), 0.5, {{{ScaleX, 1}, {Opacity, 0.6}}, QEasingCurve::OutBack});

    // Hiding does not stop the sweep, which would bring the highlight back.
    m_animationEnd = sweep.addEventListener(ui::Tween::COMPLETE, [this] {
        if (m_hidden)
            highLight.setOpacity(0);
    });
}

void ProductItem::hideHighLight()
{
    highLight.setOpacity(0);
    m_hidden = true;
}

} // namespace taviskcostcalc::views::pages::components
