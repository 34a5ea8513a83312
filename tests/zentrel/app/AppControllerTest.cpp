/*
 * Operates a running sample app through its stage and checks how the controller reacts: debug
 * views that keys toggle, clicks, the cover while locks are held, and the commands of the console.
 * Tests on AppControllerTest call run() themselves, since some change the app before it.
 * ConsoleTest does so in its constructor and leaves the input focused, so its tests can type at
 * once.
 */
#include "zentrel/app/SampleApp.h"

namespace sample {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class AppControllerTest : public AppTest {
protected:
    // Lists the views in a fixed order, whatever the order of opening. The console may be missing
    // altogether, hence the test for null.
    QString debugViewsShown() const
    {
        QStringList shown;
        if (app->loggerTargetView()->isVisible())
            shown += "log";
        if (app->fileDataScreenView()->isVisible())
            shown += "files";
        if (app->commandLineView() && app->commandLineView()->isVisible())
            shown += "console";
        return shown.join(' ');
    }
};

TEST_F(AppControllerTest, TogglesTheDebugViewsWithShiftAndTheDigitKeysOfAnyLayout)
{
    run();
    // The rows build on each other, each press toggling what the rows before it left open. The
    // position of the key decides and not the character: the quote on KEY_2 closes the files just
    // as @ opened them. Without Shift, on the keypad or on the key after 3, nothing happens.
    const std::tuple<QChar, quint32, Qt::KeyboardModifiers, QString> presses[] = {
        {'1', Stage::KEY_1, {}, ""},
        {'1', Stage::KEYPAD_1, Qt::ShiftModifier | Qt::KeypadModifier, ""},
        {'!', Stage::KEY_1, Qt::ShiftModifier, "log"},
        {'@', Stage::KEY_2, Qt::ShiftModifier, "log files"},
        {'#', Stage::KEY_3, Qt::ShiftModifier | Qt::ControlModifier, "log files console"},
        {'"', Stage::KEY_2, Qt::ShiftModifier, "log console"}, // German
        {'1', Stage::KEY_1, Qt::ShiftModifier, "console"},     // French
        {'$', Stage::KEY_3 + 1, Qt::ShiftModifier, "console"}};
    for (const auto &[typed, scanCode, modifiers, shown] : presses) {
        stage->pressKey(typed, scanCode, modifiers);
        EXPECT_EQ(debugViewsShown(), shown) << typed.toLatin1();
    }
}

TEST_F(AppControllerTest, DoesWithoutADebugViewThatTheAppLeavesOut)
{
    // Has to come before run(), so that the app starts without the console.
    app->hasConsole = false;
    run();
    stage->pressKey('#', Stage::KEY_3, Qt::ShiftModifier);
    EXPECT_EQ(debugViewsShown(), "");
}

TEST_F(AppControllerTest, HearsClicksButNoDrags)
{
    run();
    // Starting the app may have left entries, and the comparison below is exact.
    journal.clear();
    stage->click({400, 300});
    stage->drag({400, 300}, {80, 0});
    EXPECT_EQ(journal, QStringList{"click"});
}

// Covering depends on the count alone, which may go below zero. The flags go by more than that:
// the last step, from -1 to 0, raises them from 184 to 186 while nothing is covered.
TEST_F(AppControllerTest, CoversTheAppWhileTheLockCountIsAboveZero)
{
    run();
    const std::tuple<int, bool, quint32> steps[] = {{1, true, 186},  {2, true, 186},   {1, true, 186},
                                                    {0, false, 184}, {-1, false, 184}, {0, false, 186}};
    for (const auto &[count, covered, flags] : steps) {
        // The step is derived from the wanted count, so neighbouring rows have to differ by
        // exactly one, starting from zero.
        if (count > data->lockCount())
            data->addLock();
        else
            data->removeLock();
        EXPECT_EQ(data->lockCount(), count);
        EXPECT_EQ(data->flags(), flags) << count;
        EXPECT_EQ(app->mouseBlockerView()->isVisible(), covered) << count;
        EXPECT_EQ(app->busyAnimationView()->isVisible(), covered) << count;
    }
}

TEST_F(AppControllerTest, RaisesBlockerBusyAnimationAndDebugLayerAboveLaterChildren)
{
    run();
    // A child added now lands above the layers; orderChildren() has to bring them back to the top.
    // The list runs from the bottom up and holds the parents of the views, not the views
    // themselves.
    View &page = root->addChild(create<View>());
    app->orderChildren();
    EXPECT_THAT(root->childItems(),
                ElementsAre(&page, app->mouseBlockerView()->parentItem(),
                            app->busyAnimationView()->parentItem(), app->debugView()->parentItem()));
}

class ConsoleTest : public AppTest {
protected:
    ConsoleTest()
    {
        run();
        // The order matters: the console gets its size, Shift and 3 make it visible, and only then
        // can a click in the middle of its input give it the focus.
        app->commandLineView()->resize(700, 30);
        stage->pressKey('#', Stage::KEY_3, Qt::ShiftModifier);
        stage->click(Stage::centreOf(app->commandLineView()->input.item()));
    }

    QStringList answerTo(const QString &line)
    {
        // Throws away what was logged earlier, so the answer holds only what this line caused. The
        // line break sends the command.
        log.take();
        stage->type(line + "\n");
        return log.take();
    }
};

TEST_F(ConsoleTest, DoesNotTypeTheKeyThatTogglesAView)
{
    // An ordinary key first, to prove that the input has the focus. Otherwise the missing
    // exclamation mark would prove nothing.
    stage->pressKey('a', 38);
    stage->pressKey('!', Stage::KEY_1, Qt::ShiftModifier);
    EXPECT_EQ(app->commandLineView()->input.text(), "a");
}

TEST_F(ConsoleTest, LogsHelpAndMessagesWithoutATag)
{
    EXPECT_THAT(answerTo("help"), ElementsAre("INFO " + app->commandLineView()->help()));
    for (const QString level : {"debug", "info", "warn", "error", "fatal"})
        EXPECT_THAT(answerTo("log " + level + " two words"), ElementsAre(level.toUpper() + " two words"));
    // An unknown level and a missing one are both passed over without a line in the log.
    EXPECT_THAT(answerTo("log trace hello"), IsEmpty());
    EXPECT_THAT(answerTo("log"), IsEmpty());
}

TEST_F(ConsoleTest, AssignsTextsConvertedToTheTypeOfTheProperty)
{
    // The property's type decides the conversion. A text keeps "false" as it is, an unreadable
    // ratio becomes NaN, and copies are cut towards zero, so -2.9 gives -2, with 0 for an
    // unreadable text. For tracing only the exact word "false" is false, which makes "0" and
    // "False" true.
    const std::tuple<QString, QString, QString> cases[] = {
        {"title", "false", "\"false\""}, {"ratio", "-2.5", "-2.5"},   {"ratio", "half", "NaN"},
        {"copies", "-2.9", "-2"},        {"copies", "many", "0"},     {"tracing", "0", "true"},
        {"tracing", "false", "false"},   {"tracing", "False", "true"}};
    for (const auto &[name, text, value] : cases) {
        const QString assignment = name + " = " + text;
        EXPECT_THAT(answerTo("assign " + assignment), ElementsAre("DEBUG Setting variable: " + assignment));
        EXPECT_EQ(data->properties().read(name).toString(), value) << qPrintable(assignment);
    }
}

TEST_F(ConsoleTest, RefusesToAssignWhatIsMissingReadOnlyOrNoText)
{
    for (const QString name : {"a", "flags", "wrapper"})
        EXPECT_EQ(answerTo("assign " + name + " = 1").value(1),
                  "ERROR [AppController] AppData class has no '" + name + "' property");
    EXPECT_EQ(data->flags(), 184U);
}

TEST_F(ConsoleTest, LoadsALanguageOnlyWhenGivenACode)
{
    // A blank after the command is no code either: both forms give a warning and start no loading.
    for (const QString line : {"language", "language "}) {
        EXPECT_THAT(answerTo(line), ElementsAre(HasText("WARN [AppController] ")));
        EXPECT_FALSE(data->fileManager().isLoading());
    }
    EXPECT_EQ(data->languageLoading(), "");

    // The command only starts the loading. The new phrases are announced once the file has
    // arrived, so the journal is read after finishLoading().
    answerTo("language fr");
    finishLoading();
    EXPECT_EQ(journal.last(), "changeUILanguage Salut");
}

} // namespace
} // namespace sample
