// Works the running app through the page driver and measures it. The arguments say how:
//
//     taps WIDTH HEIGHT    from each tap to the next page drawn, every page for the first time
//     list COUNT           loading and listing that many printers
//     repeat               the memory after 20 and after 200 calculations
#include "Report.h"
#include "support/PageDriver.h"

namespace {

using namespace bench;
using namespace support;

// The three levels nest by repetition: four modes to an application, four applications to a
// product. A count of 1000 therefore gives 4000 applications and 16000 modes, all with the same
// attributes, so the size of the file grows evenly with the count.
QByteArray productFile(int count)
{
    const QByteArray mode = R"(<tvkMode textID="MOD007" inkConsumption="18"/>)";
    const QByteArray application = R"(<tvkApplication textID="APP001" imageURL="photo.svg" coverage="66%">)"
                                   + mode.repeated(4) + "</tvkApplication>";
    const QByteArray product = R"(<tvkProduct textID="PRD001" photoURL="lumen13.svg" inkPriceEuro="47" )"
                               R"(inkCapacity="80" colourCount="8" formats="1"><tvkApplications>)"
                               + application.repeated(4) + "</tvkApplications></tvkProduct>";
    return "<tvkProducts>" + product.repeated(count) + "</tvkProducts>";
}

class Scenes : PageDriver {
public:
    void taps(QSize size)
    {
        start(size);
        report("products", timeTap("launchBt"));
        tap("productsContainer/4");
        report("paper", timeTap("selectBtn"));
        tap("papersContainer/0");
        report("application", timeTap("selectBtn"));
        tap({"appItemsContainer/0", "btnsContainer/2"});
        report("results", timeTap("selectBtn"));
        report("back", timeTap("compareBtn"));
        // These taps lead back through pages that have been drawn before, so they go untimed.
        tap({"selectBtn", "papersContainer/0", "selectBtn", "appItemsContainer/1", "btnsContainer/2"});
        report("comparison", timeTap("selectBtn"));
        report("update", timeTap("updateButton"));
    }

    void list(int count)
    {
        // A first visit pays for what does not grow with the list, which would flatter the ratio.
        start();
        tap({"launchBt", "backBtn"});
        // The file and its version are in place before updateProductData() runs, and the clock
        // starts only after both.
        store({{"products/products.xml", productFile(count)}});
        data->setCurrentContentVersion("2");

        const double begin = nowInMs();
        data->updateProductData();
        settle();
        const double loading = nowInMs() - begin;
        // The figure adds two spans, the loading until all has settled and the tap until the list
        // is drawn. What happens between them is left out.
        report("time", loading + timeTap("launchBt"));
        // A list that was cut short would give too good a time, so it ends the run instead.
        if (control("productsContainer").childItems().size() != count)
            throw platform::Error("The list is not whole");
    }

    void repeat()
    {
        start();
        tap("launchBt");
        for (int done = 1; done <= 200; ++done) {
            // The first argument goes 1, 2, 3, 0 and round again. Both 20 and 200 divide by 4, so
            // the two memory readings follow the same calculation.
            calculate(done % 4, 0, 0, 1);
            tap("compareBtn");
            if (done == 20 || done == 200)
                report("after" + QString::number(done), residentMiB());
        }
    }

private:
    double timeTap(const QString &name)
    {
        const QString before = page();
        // The target is looked up before the clock starts, so the search does not count.
        const QPoint target = Stage::centreOf(control(name));
        double drawnAt = 0;
        // The connection ends with this object. Without it, later frames would call a lambda whose
        // captured locals are gone.
        const QObject scope;
        QObject::connect(&stage->window, &QQuickWindow::frameSwapped, &scope, [&] {
            // Only the first frame that shows a named page other than the old one sets the time;
            // frames without a page name are passed over.
            if (drawnAt == 0 && !page().isEmpty() && page() != before)
                drawnAt = nowInMs();
        });

        const double begin = nowInMs();
        stage->click(target);
        if (!waitUntil([&] { return drawnAt > 0; }))
            throw platform::Error("No page followed " + name);
        rest();
        // The end was noted in the frame itself, so neither the polling nor rest() adds to the
        // figure.
        return drawnAt - begin;
    }
};

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication qt(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    Scenes scenes;
    // value() gives an empty string for a missing argument, so everything but "taps" and "list"
    // runs the repeat scene.
    if (arguments.value(1) == "taps")
        scenes.taps({arguments.value(2).toInt(), arguments.value(3).toInt()});
    else if (arguments.value(1) == "list")
        scenes.list(arguments.value(2).toInt());
    else
        scenes.repeat();
}
