/*
 * Starts the app against the test's own server and clock, then finds controls in the tree of items
 * and taps them through the Stage. launch() must come first, since the stage, the app and the data
 * do not exist before it. Waiting comes in two kinds: waitUntil() lets real events run while the
 * ManualClock stands still, and rest() moves that clock as well. A tap looks its control up
 * afresh, so no pointer to an item is kept from one page to the next.
 */
#include "support/PageDriver.h"

#include "platform/Files.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QThreadPool>

#include <csignal>
#include <iostream>

namespace support {

using taviskcostcalc::controllers::viewStack::TaviskCostCalcStateController;
using taviskcostcalc::views::viewStack::TaviskCostCalcStateView;

namespace {

Files filesIn(const QDir &directory)
{
    Files files;
    for (QDirIterator file(directory.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        files[directory.relativeFilePath(path)] = platform::readFile(path);
    }
    return files;
}

QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &test)
{
    // The root is tested before its children, and the search goes down one branch before the next,
    // so an outer match wins over one inside it. A null root gives null without a call to the
    // test.
    if (!root || test(root))
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, test))
            return found;
    }
    return nullptr;
}

QQuickItem *follow(QQuickItem *item, const QString &path)
{
    // "barsContainer/4/value" finds barsContainer, takes its fifth child, and searches that child
    // for "value". A position beyond the last child gives null, which the later steps pass on. No
    // step may be empty, as its first character is read.
    for (const QString &step : path.split('/')) {
        if (item && step.front().isDigit())
            item = item->childItems().value(step.toInt());
        else
            item = findItem(item, [&](QQuickItem *candidate) { return candidate->objectName() == step; });
    }
    return item;
}

void scrollIntoSight(const QQuickItem &item)
{
    for (QQuickItem *around = item.parentItem(); around; around = around->parentItem()) {
        if (!around->inherits("QQuickFlickable") || !around->property("interactive").toBool())
            continue;
        // Measured anew for each flickable on the way out, because scrolling an inner one has
        // moved the item within the outer ones.
        const QRectF bounds = item.mapRectToItem(around, item.boundingRect());
        // Scrolls by what sticks out at the far edge, but no further than brings the near edge to
        // the border. In a height of 600, an item from 650 to 700 moves by 100, and one from 50 to
        // 800 by 50 instead of 200. A start of -30 scrolls back by 30.
        const auto scroll = [&](const char *position, qreal start, qreal overhang) {
            around->setProperty(position, around->property(position).toReal()
                                              + std::min(start, std::max(0.0, overhang)));
        };
        scroll("contentX", bounds.left(), bounds.right() - around->width());
        scroll("contentY", bounds.top(), bounds.bottom() - around->height());
    }
}

} // namespace

QDir dataDirectory()
{
    return platform::storageDirectory().filePath(AppData::DATA_DIRECTORY_PATH);
}

void store(const Files &files)
{
    for (const QString &path : files.keys())
        platform::writeFile(dataDirectory().filePath(path), files[path]);
}

Files storedFiles()
{
    QThreadPool::globalInstance()->waitForDone(); // deletions run in the background
    return filesIn(dataDirectory());
}

QByteArray settingsWith(const QByteArray &attributes)
{
    return "<userData " + attributes + " ></userData>";
}

void inAnEarlierRun(const std::function<void()> &work)
{
    // SIGKILL runs no destructors or exit handlers, so nothing gets tidied up or saved on the way
    // out. If the work has failed, the process is left alive instead, which makes ASSERT_EXIT fail
    // and show the printed results.
    const auto workAndDie = [&] {
        work();
        if (!testing::Test::HasFailure())
            std::raise(SIGKILL);
        // Nothing but its standard error reaches the report.
        const testing::TestResult &result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result.total_part_count(); ++i)
            std::cerr << result.GetTestPartResult(i);
    };
    ASSERT_EXIT(workAndDie(), testing::KilledBySignal(SIGKILL), "");
}

bool isButton(const QQuickItem &item)
{
    // Goes by the signal and not by the class, so inherited ones count too.
    return item.metaObject()->indexOfSignal("tapped()") >= 0;
}

void PageDriver::serveLibrary()
{
    const Files library = filesIn(QDir(":/library"));
    for (const QString &path : library.keys())
        server.serve("library/" + path, library[path]);
}

void PageDriver::launch(QSize size, const platform::HostRecord &host)
{
    // The third address gets a 404 until the test serves "probe".
    AppData::setServerAddresses(server.url(), server.url(), server.url() + "probe");
    stage.emplace(size, host);
    app = platform::create<taviskcostcalc::TaviskCostCalcApp>();
    app->runIn(stage->window);
    data = platform::create<AppData>();
}

void PageDriver::start(QSize size, const platform::HostRecord &host)
{
    launch(size, host);
    // A failed start-up file ends the wait too, so a test must check for itself which of the two
    // happened.
    ASSERT_TRUE(waitUntil([this] { return data->lockCount() == 0 || !data->failedStartUpFile().isEmpty(); }));
    rest();
}

void PageDriver::resize(QSize size)
{
    stage->window.resize(size);
    ASSERT_TRUE(waitUntil([&] { return app->size() == size; }));
}

void PageDriver::comeToForeground()
{
    // Sends out Qt's signal by hand, without any change to the state of the real application.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
}

void PageDriver::waitForLoads()
{
    // Loads are recognised by their class name among the children of the application object.
    // waitUntil() settles before it looks, so a load begun by the end of another is waited for as
    // well.
    const auto isLoad = [](const QObject *child) {
        return platform::qualifiedClassName(typeid(*child)) == "platform::Transfer";
    };
    ASSERT_TRUE(waitUntil([&] { return std::ranges::none_of(qApp->children(), isLoad); }));
}

TaviskCostCalcStateView &PageDriver::frame() const
{
    QQuickItem *found = follow(app.get(), "TaviskCostCalcStateView");
    if (!found)
        throw platform::Error("The page stack is not open");
    return dynamic_cast<TaviskCostCalcStateView &>(*found);
}

TaviskCostCalcStateController &PageDriver::stateController() const
{
    return dynamic_cast<TaviskCostCalcStateController &>(*frame().controller());
}

QQuickItem *PageDriver::topPage() const
{
    // While the data is locked there is no top page, and the frame is not even looked for.
    return data->lockCount() == 0 ? stateController().controllers().back()->view() : nullptr;
}

QQuickItem *PageDriver::openPopUp() const
{
    return findItem(app.get(), [](QQuickItem *item) {
        const auto *candidate = dynamic_cast<platform::ui::PopUp *>(item);
        return candidate && candidate->isOpen();
    });
}

QString PageDriver::page() const
{
    return topPage() && topPage()->isVisible() && topPage()->window() ? topPage()->objectName() : QString();
}

QString PageDriver::popUp() const
{
    return openPopUp() ? openPopUp()->objectName() : QString();
}

QQuickItem &PageDriver::control(const QString &path) const
{
    // The innermost scope comes first, so a name in an open pop-up hides the same name on the page
    // below. Scopes that are null find nothing and are passed over.
    for (QQuickItem *scope : {openPopUp(), topPage(), static_cast<QQuickItem *>(app.get())}) {
        if (QQuickItem *found = follow(scope, path))
            return *found;
    }
    throw platform::Error("There is no control " + path + " on " + page());
}

QStringList PageDriver::texts(const QString &container, const QString &name) const
{
    QStringList all;
    // Children must each hold a control of that name, as the result is used without a check.
    for (QQuickItem *child : control(container).childItems())
        all += follow(child, name)->property("text").toString();
    return all;
}

QList<int> PageDriver::positionsWhere(const QString &container,
                                      const std::function<bool(const QString &child)> &test) const
{
    QList<int> positions;
    for (int i = 0; i < control(container).childItems().size(); ++i) {
        // The test is given a path such as "list/2", which it can extend and hand to control() or
        // text().
        if (test(container + "/" + QString::number(i)))
            positions += i;
    }
    return positions;
}

void PageDriver::tapAndGoOn(const QString &path)
{
    stage->window.grabWindow(); // a user taps what has been drawn
    scrollIntoSight(control(path));
    // The centre is worked out after the scrolling, which may have moved the control.
    stage->click(Stage::centreOf(control(path)));
}

void PageDriver::tap(const QString &path)
{
    tapAndGoOn(path);
    rest();
}

void PageDriver::tap(const QStringList &paths)
{
    // A path is looked up after the tap before it has come to rest, so the list can lead through
    // several pages.
    for (const QString &path : paths)
        tap(path);
}

void PageDriver::rest()
{
    // Fires the timers due within 600 ms and moves the animations on by as much. Pictures load in
    // real time, whatever this clock says, and so are waited for separately.
    clock.advance(600ms);
    const auto isLoadingPicture = [](QQuickItem *item) {
        // QQuickImage numbers its states as QQmlComponent does.
        return item->inherits("QQuickImage") && item->property("status").toInt() == QQmlComponent::Loading;
    };
    EXPECT_TRUE(waitUntil([&] { return !findItem(app.get(), isLoadingPicture); }));
}

void PageDriver::chooseLocation(const QString &countryCode)
{
    tap("locationSelect");
    const QStringList names = control("list").property("model").toStringList();
    // Entries are named by their place in the model: the fourth name is "entry3".
    tap({"entry" + QString::number(names.indexOf(phrase("LOC0" + countryCode))), "doneButton"});
}

void PageDriver::calculate(int product, int format, int application, int mode)
{
    // "selectBtn" can be repeated because each lookup starts from the page that is then on top.
    tap({"productsContainer/" + QString::number(product), "selectBtn",
         "papersContainer/" + QString::number(format), "selectBtn",
         "appItemsContainer/" + QString::number(application), "btnsContainer/" + QString::number(mode),
         "selectBtn"});
    ASSERT_EQ(page(), "ResultsPageView");
}

} // namespace support
