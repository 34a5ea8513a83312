// Runs the whole app in a window, against a data server on loopback, and works it as a user would.
// Controls are found by name, in whatever the user has in front of them.
#pragma once

#include "support/DataServer.h"
#include "support/ManualClock.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "taviskcostcalc/TaviskCostCalcApp.h"
#include "taviskcostcalc/controllers/viewStack/TaviskCostCalcStateController.h"

namespace support {

using AppData = taviskcostcalc::models::TaviskCostCalcAppData;
using namespace std::chrono_literals;

// The files of the data directory, by their paths inside it.
using Files = QMap<QString, QByteArray>;

QDir dataDirectory();
void store(const Files &files);
Files storedFiles();
// A settings file with these attributes.
QByteArray settingsWith(const QByteArray &attributes);

// Runs the work in a process of its own that shares this one's storage, and kills it the moment the work
// is done. It must come before anything else that the test does with the app.
void inAnEarlierRun(const std::function<void()> &work);

bool isButton(const QQuickItem &item);

class PageDriver {
public:
    // Gives the app's own files to the server, under its root, for a start with `rootURLLocal`.
    void serveLibrary();
    // Returns when the app is interactive, or has given up.
    void start(QSize size = {360, 640}, const platform::HostRecord &host = {});
    // Returns at once.
    void launch(QSize size = {360, 640}, const platform::HostRecord &host = {});
    void resize(QSize size);
    void comeToForeground();
    // Returns when every load has ended, also those that others led to. No time passes.
    void waitForLoads();

    // The class names of the page on top, and of the open pop-up (empty when there is none).
    QString page() const;
    QString popUp() const;
    taviskcostcalc::controllers::viewStack::TaviskCostCalcStateController &stateController() const;
    taviskcostcalc::views::viewStack::TaviskCostCalcStateView &frame() const;

    // A path is a name, or names and positions among children joined by "/": "barsContainer/4/value".
    // It is looked for in the pop-up, then in the page, then in the whole window.
    QQuickItem &control(const QString &path) const;
    QString text(const QString &path) const { return control(path).property("text").toString(); }
    // Of the control of that name in each child of the container.
    QStringList texts(const QString &container, const QString &name) const;
    QList<int> positionsWhere(const QString &container,
                              const std::function<bool(const QString &child)> &test) const;
    QString phrase(const QString &id) const { return data->translations().getTranslation(id); }

    // Scrolls the control into sight, taps it, and waits for whatever moves to come to rest.
    void tap(const QString &path);
    void tap(const QStringList &paths);
    // The same, and no time passes.
    void tapAndGoOn(const QString &path);
    void rest();

    // From the settings page, for a country that the list shows when it opens.
    void chooseLocation(const QString &countryCode);
    // From the product page to the results. All are positions among what the pages show.
    void calculate(int product, int format, int application, int mode);

    ManualClock clock;
    DataServer server;
    std::optional<Stage> stage;
    std::unique_ptr<taviskcostcalc::TaviskCostCalcApp> app;
    std::shared_ptr<AppData> data;

private:
    QQuickItem *openPopUp() const;
    QQuickItem *topPage() const;
};

} // namespace support
