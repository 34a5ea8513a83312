// The shipped executable from outside: its options, and a whole calculation in a real X window.
#include "platform/Files.h"
#include "support/PageDriver.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace support;

QProcessEnvironment environmentWith(const QMap<QString, QString> &changes)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Takes away all that could lead the program to the display of the session that runs the
    // tests. This comes before the insertions, so that a DISPLAY among the changes survives.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(name);
    for (const QString &name : changes.keys())
        environment.insert(name, changes[name]);
    return environment;
}

TEST(ProgramTest, AnswersOptionsWithoutADisplay)
{
    struct Case {
        QStringList arguments;
        int status;
        const char *says;
    };
    // Status 0 is success, 2 a bad argument, and 1 a start with good arguments but nowhere to show
    // a window. The texts are only parts of the expected output.
    const Case cases[] = {{{"--help"}, 0, "--live-url URL"},
                          {{"--version"}, 0, "Tavisk Cost Calc 1."},
                          {{"--colour"}, 2, "colour"},
                          {{"stray"}, 2, "stray"},
                          {{"--size"}, 2, "--size"},
                          {{"--size", "0x640"}, 2, "0x640"},
                          {{"--param", "language"}, 2, "NAME=VALUE"},
                          {{"--live-url", "ftp://127.0.0.1/"}, 2, "--live-url"},
                          {{}, 1, "no display"}};
    for (const auto &[arguments, status, says] : cases) {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        QProcess program;
        program.setProcessEnvironment(environmentWith({}));
        program.start(TAVISK_PROGRAM, arguments);
        // Also false when the program could not be started at all.
        ASSERT_TRUE(program.waitForFinished());

        const QByteArray errors = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), status);
        EXPECT_THAT(status == 0 ? program.readAllStandardOutput() : errors, HasText(says));
        // A failure takes exactly one line on standard error, and a success leaves it silent.
        EXPECT_EQ(errors.count('\n'), status == 0 ? 0 : 1);
    }
}

// The program has no hooks for tests. So a twin runs inside this process and gets the same input: it
// tells where the controls are and what the real window must show.
class RealWindowTest : public testing::Test, protected PageDriver {
protected:
    void SetUp() override
    {
        // With -displayfd the server picks a free display number itself and writes it to its
        // standard output once it accepts clients. The first output therefore also says that it is
        // ready.
        m_xServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "360x640x24", "-nocursor", "-noreset",
                                 "-nolisten", "tcp", "-fbdir", m_home.path()});
        ASSERT_TRUE(m_xServer.waitForReadyRead());
        // A line "99" becomes the display ":99". The data directory lies in the temporary one, so
        // a second start within a test finds what the first one stored, and the user's own data
        // stays out of it.
        m_environment = environmentWith(
            {{"DISPLAY", ":" + m_xServer.readLine().trimmed()}, {"XDG_DATA_HOME", m_home.path()}});
        start();
    }

    void TearDown() override
    {
        // The program goes before the server: it must still be running when quitProgram() looks,
        // and the loss of its display would end it.
        quitProgram();
        m_xServer.terminate();
        m_xServer.waitForFinished();
    }

    void startProgram()
    {
        m_program.setProcessEnvironment(m_environment);
        // The window is as large as the server's screen, so positions in the twin are also
        // positions on the screen.
        m_program.start(TAVISK_PROGRAM, {"--size", "360x640", "--live-url", server.url(), "--test-url",
                                         server.url(), "--probe-url", server.url()});
        // Waits for the picture of the twin, which must already be on the page that the program is
        // to open with.
        ASSERT_TRUE(waitUntil([this] { return looksLikeTwin(); }));
        // No window manager runs on this server to hand out the focus, and without it keys would
        // not arrive.
        xdotool({"search", "--name", AppData::APP_NAME, "windowfocus", "--sync"});
    }

    void quitProgram()
    {
        // A program that crashed or quit by itself is caught here.
        EXPECT_EQ(m_program.state(), QProcess::Running);
        // Leaves no chance to save on the way out, so whatever the next start finds was written
        // before.
        m_program.kill();
        m_program.waitForFinished();
        EXPECT_EQ(m_program.readAllStandardError(), "");
    }

    void xdotool(const QStringList &commands)
    {
        QProcess tool;
        tool.setProcessEnvironment(m_environment);
        tool.start("xdotool", commands);
        ASSERT_TRUE(tool.waitForFinished() && tool.exitCode() == 0);
    }

    // Sends every tap to the real window and to the twin, and goes on only when both show the same
    // again.
    void tapBoth(const QStringList &paths)
    {
        for (const QString &path : paths) {
            // Worked out before any click, as the click may take the control away.
            const QPoint target = Stage::centreOf(control(path));
            // The real program runs on the real clock: the press outlasts its pause against double taps.
            xdotool({"mousemove", QString::number(target.x()), QString::number(target.y()), "mousedown", "1",
                     "sleep", "0.3", "mouseup", "1"});
            stage->click(target);
            rest();
            ASSERT_TRUE(waitUntil([this] { return looksLikeTwin(); })) << "after " << qPrintable(path);
        }
    }

    // One wrong digit of a cost differs in more pixels than this allows.
    bool looksLikeTwin()
    {
        const QImage twin = stage->window.grabWindow().convertToFormat(QImage::Format_Grayscale8);
        const QImage real = screen().convertToFormat(QImage::Format_Grayscale8);
        int differing = 0;
        // A gray pixel is one byte, so this counts pixels. A difference of up to 16 levels is
        // ignored, and up to 39 pixels may exceed it.
        for (qsizetype i = 0; i < twin.sizeInBytes(); ++i)
            differing += std::abs(twin.constBits()[i] - real.constBits()[i]) > 16;
        return differing < 40;
    }

private:
    // Xvfb keeps its screen in a file that ends with the pixels.
    QImage screen() const
    {
        QImage picture(app->size().toSize(), QImage::Format_RGB32);
        // Four bytes belong to each pixel, which makes 921600 for 360x640. What stands before them
        // in the file is cut off.
        const QByteArray pixels =
            platform::readFile(m_home.filePath("Xvfb_screen0")).right(picture.sizeInBytes());
        std::ranges::copy(pixels, picture.bits());
        return picture;
    }

    // Declared first and so destroyed last, after the processes that keep their files in it.
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_xServer;
    QProcess m_program;
};

TEST_F(RealWindowTest, GoesFromTheSettingsToAResultAndKeepsTheSettings)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(
        tapBoth({"flag3", "launchBt", "productsContainer/0", "selectBtn", "papersContainer/3", "selectBtn",
                 "appItemsContainer/0", "btnsContainer/0", "selectBtn"}));
    // Read from the twin; the comparison after the last tap has already tied the real window to
    // it.
    EXPECT_EQ(text("barsContainer/5/_valueTxt"), "164,89€");

    // The twin keeps its settings and returns to the first page. The new process must then come to
    // look like it, which startProgram() checks while it waits.
    quitProgram();
    stateController().showFirstPage();
    rest();
    startProgram();
}

// A real keyboard sends "!" for Shift+1, which no made-up key event would show.
TEST_F(RealWindowTest, TogglesTheDebugViewsFromARealKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    for (const char *key : {"shift+1", "shift+2", "shift+3"}) {
        // The key reaches only the real window. The first press must therefore make it differ from
        // the twin, and the second must bring them together again.
        xdotool({"key", key});
        ASSERT_TRUE(waitUntil([this] { return !looksLikeTwin(); })) << key;
        xdotool({"key", key});
        ASSERT_TRUE(waitUntil([this] { return looksLikeTwin(); })) << key;
    }
}

} // namespace
