// Options in, application out.
#include "taviskcostcalc/TaviskCostCalcApp.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

using platform::Error;

constexpr auto PROGRAM = "tavisk-cost-calc";
// Differs from EXIT_FAILURE, so a calling script can tell a wrong option from a run that failed.
constexpr int EXIT_BAD_OPTION = 2;

// The raw string is closed and reopened around each macro, and the compiler joins the pieces. The
// addresses are the macros that readOptions() has as defaults, but 390x780 is written in both
// places and must be changed in both.
constexpr auto USAGE = R"(Usage: tavisk-cost-calc [options]
Works out what the ink of a large-format printer will cost.

  --size WxH          the window's size (390x780)
  --live-url URL      the live data server ()" TAVISK_LIVE_URL R"()
  --test-url URL      the test data server ()" TAVISK_TEST_URL R"()
  --probe-url URL     what is asked to tell whether the network is up ()" TAVISK_PROBE_URL R"()
  --param NAME=VALUE  a start-up parameter, such as language=de; may be repeated
  --help              this text
  --version           the program's version
)";

// readOptions() fills the members by position, so their order must match its list.
struct Options {
    bool help;
    bool version;
    QSize size;
    QString liveUrl;
    QString testUrl;
    QString probeUrl;
    platform::HostRecord host = {};
};

QSize readSize(const QString &text)
{
    // Each side has two to four digits and no leading zero, so it lies between 10 and 9999 and
    // toInt() cannot overflow. "9x640" and "0360x640" are refused.
    const auto match = QRegularExpression("^([1-9][0-9]{1,3})x([1-9][0-9]{1,3})$").match(text);
    if (!match.hasMatch())
        throw Error("--size takes a width and a height such as 360x640, not '" + text + "'");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QString readAddress(const QCommandLineParser &parser, const QString &option)
{
    QString text = parser.value(option);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        throw Error("--" + option + " takes an http or https address, not '" + text + "'");
    // The text goes back as it was typed, not as QUrl would write it.
    return text;
}

Options readOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption("help"),
                       QCommandLineOption("version"),
                       {"size", "", "WxH", "390x780"},
                       {"live-url", "", "URL", TAVISK_LIVE_URL},
                       {"test-url", "", "URL", TAVISK_TEST_URL},
                       {"probe-url", "", "URL", TAVISK_PROBE_URL},
                       {"param", "", "NAME=VALUE"}});
    // parse() only reports a mistake, where process() would print it and end the program. That way
    // main() chooses the message and the exit status.
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw Error("Unexpected argument '" + parser.positionalArguments().constFirst() + "'");

    // Braces evaluate from left to right, so of several bad values the size is reported first. The
    // values are checked even when --help is given, and a bad one then wins over the help.
    Options options{parser.isSet("help"),
                    parser.isSet("version"),
                    readSize(parser.value("size")),
                    readAddress(parser, "live-url"),
                    readAddress(parser, "test-url"),
                    readAddress(parser, "probe-url")};
    for (const QString &parameter : parser.values("param")) {
        // The position is -1 without an equals sign and 0 without a name; both are refused. An
        // empty value is allowed.
        if (parameter.indexOf('=') < 1)
            throw Error("--param takes NAME=VALUE, not '" + parameter + "'");
        // Only the first equals sign separates: "a=b=c" sets a to "b=c".
        options.host.parameters[parameter.section('=', 0, 0)] = parameter.section('=', 1);
    }
    return options;
}

// Without this Qt would abort with a page of advice about its plugins.
void requireDisplay()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // One variable that is set and not empty is enough, so QT_QPA_PLATFORM=offscreen runs without
    // a display.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                            qEnvironmentVariableIsEmpty))
        throw Error("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
}

// Outside a desktop login Qt remarks on a runtime directory, which this app never uses.
void hushRuntimeDirectoryRemark()
{
    // Being static, the earlier handler can be used in the lambda without a capture, and only a
    // lambda without captures converts to the plain function pointer that Qt takes.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
                usual(type, context, message);
        });
}

// The order counts: the display is checked before QGuiApplication would abort, and the server
// addresses are set before the app is created. On return the app goes first, then the window, then
// Qt.
int run(const Options &options, char **argv)
{
    requireDisplay();
    hushRuntimeDirectoryRemark();
    // QGuiApplication keeps a reference to the count, so this must be a variable that lives as
    // long as qt.
    int ownNameOnly = 1; // Qt is to take none of the options for its own
    const QGuiApplication qt(ownNameOnly, argv);
    QGuiApplication::setApplicationName(PROGRAM);

    using AppData = taviskcostcalc::models::TaviskCostCalcAppData;
    AppData::setServerAddresses(options.liveUrl, options.testUrl, options.probeUrl);

    platform::ui::Window window(options.host);
    window.setTitle(AppData::APP_NAME);
    window.resize(options.size);
    const auto app = platform::create<taviskcostcalc::TaviskCostCalcApp>();
    app->runIn(window);
    window.show();
    return QGuiApplication::exec();
}

// Hands the status back so that main() can report and return in one statement.
int report(const std::exception &failure, int exitStatus)
{
    std::cerr << PROGRAM << ": " << failure.what() << '\n';
    return exitStatus;
}

} // namespace

int main(int argc, char **argv)
{
    Options options{};
    try {
        options = readOptions({argv, argv + argc});
    } catch (const std::exception &failure) {
        return report(failure, EXIT_BAD_OPTION);
    }

    // Answered before any Qt application exists, so both work without a display. The help wins
    // when both are given.
    if (options.help || options.version) {
        std::cout << (options.help ? USAGE : "Tavisk Cost Calc " TAVISK_VERSION "\n");
        return EXIT_SUCCESS;
    }
    try {
        return run(options, argv);
    } catch (const std::exception &failure) {
        return report(failure, EXIT_FAILURE);
    }
}
