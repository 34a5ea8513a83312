// A user who taps, drags, types and turns the device at random, and waits for nothing. The seed fixes what
// is drawn; when the server's answers arrive still varies from run to run.
#include "support/Edition.h"
#include "taviskcostcalc/models/UpdateDownloadManager.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using namespace support;
using std::chrono::milliseconds;

// The least number of steps in a run; one that has not been everywhere may take up to ten times as
// many.
constexpr int STEPS = 2000;

// Object names of pages and pop-ups, and three marks that notePlace sets itself. The spelling must
// agree with what notePlace enters, or a run could never complete the set.
const QSet<QString> EVERYWHERE{"SettingsPageView",    "ProductSelectPageView", "CalculatorPage1View",
                               "CalculatorPage2View", "ResultsPageView",       "UpdateManagerView",
                               "LocationSelectPopup", "TextInputPopup",        "MessagePopup",
                               "a language load",     "a running install",     "installed data"};

// The parameter is the seed. Each step calls act, then notePlace, then expectStackInStep; the
// dearer look at the resting page comes only now and then, because it waits.
class RandomInputTest : public testing::TestWithParam<int>, protected PageDriver {
protected:
    void act()
    {
        // The weights must add up to 100. With less, a high draw would find no action, and the end
        // of the array would be called.
        const std::pair<int, std::function<void()>> actionsByPercent[] = {{70, [this] { tapAButton(); }},
                                                                          {6, [this] { stage->click(anyPoint()); }},
                                                                          {6, [this] { dragAnywhere(); }},
                                                                          {3, [this] { stage->turnWheel(anyPoint(), below(2) ? 2 : -5); }},
                                                                          {8, [this] { pressAKey(); }},
                                                                          {2, [this] { toggleDebugView(1 + below(3)); }},
                                                                          {1, [this] { giveACommand(); }},
                                                                          {3, [this] { stage->window.resize(oneOf(m_sizes)); }},
                                                                          {1, [this] { comeToForeground(); }}};
        int drawn = below(100);
        // Takes the weights off the draw until it falls below 0. A draw of 80 leaves 10 after the
        // first action, 4 after the second and -2 after the third, so it drags.
        std::ranges::find_if(actionsByPercent, [&](const auto &action) {
            return (drawn -= action.first) < 0;
        })->second();

        // Left open, the debug views would cover the pages nearly all the time.
        if (const int view = below(10); m_openDebugViews.contains(view))
            toggleDebugView(view);
        // One step in four lets no time pass, so the next input comes at the same moment; the
        // others move the clock by 0 to 399 ms.
        if (below(4) > 0)
            clock.advance(milliseconds(below(400)));
    }

    void notePlace()
    {
        // With no pop-up open this also enters an empty text, which does no harm, as only the
        // names in EVERYWHERE are looked for.
        reached << page() << popUp();
        if (data->fileManager().isLoading())
            reached << "a language load";
        if (taviskcostcalc::models::UpdateDownloadManager::running())
            reached << "a running install";
        // The server offers this edition, so its version turns up here once an install has gone
        // through.
        if (data->currentContentVersion() == NEW_EDITION.version)
            reached << "installed data";
    }

    // The controllers and the pages are two parallel stacks. Each page must carry the controller
    // at its own index as its data.
    void expectStackInStep() const
    {
        const auto &controllers = stateController().controllers();
        const auto &pages = frame().pagesContainer.pages();
        // Leaves this method when the lengths differ, so that the loop cannot index past the
        // controllers.
        ASSERT_EQ(controllers.size(), pages.size());
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i]->data(), dynamic_cast<platform::Object *>(controllers[i].get()));
        EXPECT_EQ(frame().updateButton.isVisible(),
                  controllers.back()->view()->objectName() != "UpdateManagerView");
    }

    void expectOnlyTheTopPageAtRest()
    {
        // In mid-transition more than one page may show, so loads and motion have to end before
        // anything is compared.
        waitForLoads();
        rest();
        const auto &pages = frame().pagesContainer.pages();
        // A page taken off the stack but not deleted would still be a child of the container and
        // make this count larger.
        EXPECT_EQ(frame().pagesContainer.childItems().size(), pages.size())
            << "A page that has left lives on";
        for (const QQuickItem *each : pages)
            EXPECT_EQ(each->isVisible(), each == pages.back());
        EXPECT_EQ(pages.back()->opacity(), 1);
        EXPECT_EQ(pages.back()->x(), 0);
        EXPECT_NE(page(), "");
    }

    QSet<QString> reached;

private:
    // Gives 0 to limit - 1, so the limit must be above 0 and a list handed to oneOf must not be
    // empty.
    int below(qsizetype limit) { return m_random.bounded(int(limit)); }

    template <class T>
    T oneOf(const QList<T> &choices)
    {
        return choices[below(choices.size())];
    }

    // Braces fix the order of the two draws, x before y, so a seed gives the same points with
    // every compiler.
    QPoint anyPoint() { return {below(stage->window.width()), below(stage->window.height())}; }

    void collectButtons(const QQuickItem &item, QRect sight, QList<QPoint> &targets) const
    {
        if (!item.isVisible() || !item.isEnabled())
            return;
        // A button scrolled out of its list is still visible to Qt, but a click at its place would
        // hit something else.
        if (item.inherits("QQuickFlickable"))
            sight &= item.mapRectToScene(item.boundingRect()).toRect();
        if (support::isButton(item) && sight.contains(Stage::centreOf(item))) {
            // The way forward counts several times, or the last pages would hardly be seen.
            const bool leadsOn = item.objectName() == "launchBt" || item.objectName() == "selectBtn";
            // With six other buttons in sight, six entries give the way forward half of the taps.
            targets += QList<QPoint>(leadsOn ? 6 : 1, Stage::centreOf(item));
        }
        for (const QQuickItem *child : item.childItems())
            collectButtons(*child, sight, targets);
    }

    void tapAButton()
    {
        const QString inFront = popUp();
        QList<QPoint> targets;
        // An open pop-up limits the targets to its own buttons. The rectangle leaves out the
        // outermost column and row at the left and top.
        collectButtons(inFront.isEmpty() ? frame() : control(inFront),
                       {{1, 1}, stage->window.size() - QSize(1, 1)}, targets);
        if (targets.isEmpty())
            return;
        const QPoint target = oneOf(targets);
        stage->click(target);
        // One tap in ten is doubled at the same point, even if the first click has already changed
        // what lies there.
        if (below(10) == 0)
            stage->click(target);
    }

    void dragAnywhere()
    {
        const QPoint from = anyPoint();
        stage->drag(from, anyPoint() - from);
    }

    void pressAKey()
    {
        QTest::keyClick(&stage->window,
                        oneOf<Qt::Key>({Qt::Key_0, Qt::Key_7, Qt::Key_9, Qt::Key_A, Qt::Key_Minus,
                                        Qt::Key_Space, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab,
                                        Qt::Key_Escape, Qt::Key_Down, Qt::Key_Right}));
    }

    void toggleDebugView(int digit)
    {
        // The key codes of the digits follow one another, so Key_0 + 3 is Key_3.
        QTest::keyClick(&stage->window, Qt::Key(Qt::Key_0 + digit), Qt::ShiftModifier);
        if (!m_openDebugViews.remove(digit))
            m_openDebugViews << digit;
    }

    void giveACommand()
    {
        // The console is the view behind digit 3. Opening it through toggleDebugView keeps the
        // record of open views right.
        if (!control("CustomCommandLineView").isVisible())
            toggleDebugView(3);
        // Typed keys go to the item with the focus, which may still be one on a page.
        control("CustomCommandLineView/input").forceActiveFocus();
        stage->type(oneOf<QString>({"help\n", "language it\n", "language xx\n", "log warn a\n"}));
    }

    // Digits of the views taken to be open, which holds only while every toggle goes through
    // toggleDebugView. As act draws one of ten digits at each step, an open view stays for about
    // ten steps.
    QSet<int> m_openDebugViews;
    // The test framework sets the parameter before it builds the fixture, so the seed can be read
    // here already.
    QRandomGenerator m_random{quint32(GetParam())};
    const QList<QSize> m_sizes{{360, 640}, {640, 360}, {412, 915}, {768, 1024}, {1024, 768}, {500, 500}};
};

TEST_P(RandomInputTest, NothingCrashesWarnsOrFallsOutOfStep)
{
    NEW_EDITION.publishOn(server);
    serveLibrary(); // so that a language takes a while to load
    start({360, 640}, {{{"rootURLLocal", server.url()}}});

    // A run that has not been everywhere yet goes on until it has.
    for (int step = 1; step <= STEPS || (!reached.contains(EVERYWHERE) && step <= 10 * STEPS); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step << " on " << qPrintable(page()));
        act();
        notePlace();
        expectStackInStep();
        // Seldom, because waiting for rest at each step would do away with the overlapping input
        // that the test is after.
        if (step % 50 == 0)
            expectOnlyTheTopPageAtRest();
        // Ends the run at the first bad step, whose number the trace gives. Warnings from Qt count
        // too, as the message handler turns them into failures.
        ASSERT_FALSE(HasFailure());
    }
    // Comparing lists rather than asking for containment makes the failure name the places not
    // reached.
    EXPECT_EQ((EVERYWHERE - reached).values(), QStringList());
}

// The end of the range is left out, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(, RandomInputTest, testing::Range(1, 4));

} // namespace
