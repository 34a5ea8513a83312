// Starts the app as the program does, with the data server that its argument names.
#include "Report.h"
#include "taviskcostcalc/TaviskCostCalcApp.h"

namespace {

// Searches the tree depth first. A hidden item ends its branch, so a match under it does not
// count.
bool shows(const QQuickItem &item, const QString &name)
{
    return item.isVisible()
           && (item.objectName() == name
               || std::ranges::any_of(item.childItems(), [&](auto *child) { return shows(*child, name); }));
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication qt(argc, argv);
    const QString server = QGuiApplication::arguments().value(1);
    // One server stands in for all three addresses, and they are set before the app is created.
    taviskcostcalc::models::TaviskCostCalcAppData::setServerAddresses(server, server, server);

    platform::ui::Window window;
    window.resize(360, 640);
    const auto app = platform::create<taviskcostcalc::TaviskCostCalcApp>();
    app->runIn(window);
    window.show();
    // Frames drawn before the button is visible do not count as the start.
    return bench::reportStart(window, [&] { return shows(*app, "launchBt"); });
}
