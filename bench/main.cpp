// Measures the app beside the least that a Qt Quick program can be, each run in a fresh process,
// offscreen and with software rendering, and prints the ratios of the medians.
#include "Report.h"
#include "platform/Error.h"
#include "support/DataServer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An odd number, so that the median is a real sample: 11 / 2 is 5, the sixth of the sorted values.
constexpr int RUNS = 11;

// Filled by measure() and read by the printing functions, with keys such as "app start" or "tap
// phone products".
std::map<QString, std::vector<double>> samples;

// Runs one of the measured programs, and files what it reports under "<subject> <name>".
void measure(const QString &subject, const QString &program, const QStringList &arguments = {})
{
    // Each run gets its own empty data directory, which is deleted on return, so no run finds what
    // an earlier one stored.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());

    QProcess process;
    process.setProcessEnvironment(environment);
    // Errors go straight to the terminal, which leaves only standard output for the parsing below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken before the launch, so that the start of the process itself is part of the figure.
    const double begin = bench::nowInMs();
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    while (process.state() != QProcess::NotRunning) // the data server answers meanwhile
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // UnknownError is also what QProcess returns when no error has occurred.
    if (process.error() != QProcess::UnknownError || process.exitCode() != 0)
        throw platform::Error(program + " has failed");

    for (const QString &line : QString(process.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(' ', 0, 0);
        const double value = line.section(' ', 1).toDouble();
        // This one is a moment on the shared clock and not a span. With begin at 5000 and drawnAt
        // at 5420, 420 is filed as the start.
        if (name == "drawnAt")
            samples[subject + " start"].push_back(value - begin);
        else
            samples[subject + " " + name].push_back(value);
    }
}

double median(const QString &figure)
{
    // Sorts a copy. at() throws for a figure that was never filed, which is why printRatio() asks
    // first.
    std::vector<double> values = samples.at(figure);
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void start(benchmark::State &state)
{
    support::DataServer server;
    server.serve("update.xml", R"(<update version="1"/>)");
    while (state.KeepRunning()) {
        // Floor and app take turns, so a change in the machine's load during the benchmark touches
        // both.
        measure("floor", "bench-floor");
        measure("app", "bench-start", {server.url()});
    }
}

void taps(benchmark::State &state)
{
    while (state.KeepRunning()) {
        measure("tap phone", "bench-pages", {"taps", "360", "640"});
        measure("tap tablet", "bench-pages", {"taps", "1024", "768"});
    }
}

void lists(benchmark::State &state)
{
    while (state.KeepRunning()) {
        measure("100", "bench-pages", {"list", "100"});
        measure("1000", "bench-pages", {"list", "1000"});
    }
}

void repeats(benchmark::State &state)
{
    while (state.KeepRunning())
        measure("memory", "bench-pages", {"repeat"});
}

// The fixed count keeps the library from choosing how often to run. The repeats need one
// iteration, since both of their memory readings come from the same process.
BENCHMARK(start)->Iterations(RUNS)->Unit(benchmark::kSecond);
BENCHMARK(taps)->Iterations(RUNS)->Unit(benchmark::kSecond);
BENCHMARK(lists)->Iterations(RUNS)->Unit(benchmark::kSecond);
BENCHMARK(repeats)->Iterations(1)->Unit(benchmark::kSecond);

void printRatio(const QString &title, const QString &figure, const QString &base, const char *unit,
                double limit, double aim)
{
    // A benchmark that was filtered out on the command line leaves no samples, and its line is
    // then skipped.
    if (!samples.contains(figure) || !samples.contains(base))
        return;
    const double ratio = median(figure) / median(base);
    // The aim is the stricter bound and is tested first. With limit 2 and aim 1.5, a ratio of 1.8
    // is within the limit and 1.5 reaches the aim.
    const char *verdict = ratio <= aim ? "aim reached" : ratio <= limit ? "within the limit" : "FALLS SHORT";
    std::printf("%-42s %7.1f /%6.1f %-3s = %5.2f   limit %5.2f, aim %5.2f: %s\n", qPrintable(title),
                median(figure), median(base), unit, ratio, limit, aim, verdict);
}

void printRatios()
{
    std::puts("");
    printRatio("start to the settings page / floor", "app start", "floor start", "ms", 2, 1.5);
    printRatio("memory at the settings page / floor", "app memory", "floor memory", "MiB", 1.6, 1.4);
    for (const auto &[figure, values] : samples) {
        if (figure.startsWith("tap "))
            printRatio(figure + " / floor's start", figure, "floor start", "ms", 1, 0.5);
    }
    // Ten times the printers may take ten times as long: the aim is linear growth, and the limit
    // allows a fifth more.
    printRatio("1,000 printers / 100", "1000 time", "100 time", "ms", 12, 10);
    printRatio("memory after 200 calculations / after 20", "memory after200", "memory after20", "MiB", 1.05,
               1);
    // Asked first because the subscript would add an empty entry, and the maximum of no values is
    // undefined. The worst run counts here, not the median.
    if (samples.contains("app idleFrames"))
        std::printf("%-42s %5.0f\n", "most frames drawn in an idle second",
                    std::ranges::max(samples["app idleFrames"]));
}

} // namespace

int main(int argc, char **argv)
{
    // The library takes its own flags out of argv before Qt sees the rest. The Qt application must
    // exist before the benchmarks run, since measure() turns its event loop.
    benchmark::Initialize(&argc, argv);
    const QCoreApplication qt(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
}
