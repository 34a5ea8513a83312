/*
 * Checks that an install which is cut off, fails or is disturbed by a second start leaves one
 * whole edition behind, never a mixture. The first test builds the directory as it would stand
 * after any number of renames, lets recover work on it and compares the files. The others stage an
 * edition through pathFor and then make swapIn fail. There the install goes out of scope before
 * the last comparison, so whatever its destructor does is covered too.
 */
#include "taviskcostcalc/models/StagedInstall.h"

#include "platform/Files.h"
#include "support/Edition.h"

namespace taviskcostcalc::models {
namespace {

using namespace support;

using Move = std::pair<QString, QString>;

// Every rename of a swap, then every rename of its undoing. The app may be killed after any of them.
const std::vector<Move> MOVES{{"products", "install-a/old/products"}, {"install-a/new/products", "products"},
                              {"assets", "install-a/old/assets"},     {"install-a/new/assets", "assets"},
                              {"products", "install-a/new/products"}, {"install-a/old/products", "products"},
                              {"assets", "install-a/new/assets"},     {"install-a/old/assets", "assets"}};
// After the first four moves both new directories are in place; the other four take them out
// again.
constexpr size_t SWAPPED = 4;

// Rebuilds the directory from nothing for each case. After three moves, for example, products is
// new, the old products and assets are put aside, and no assets are in place.
void layOutSwap(const Files &installed, size_t movesDone)
{
    dataDirectory().removeRecursively();
    store(installed);
    const Files staged = NEW_EDITION.files();
    for (const QString &path : staged.keys())
        store({{"install-a/new/" + path, staged[path]}});
    // Written before any move, so each cut-off state carries the version that the swap was heading
    // for.
    store({{"install-a/swapping-to", NEW_EDITION.version}});
    dataDirectory().mkdir("install-a/old");
    for (size_t i = 0; i < movesDone; ++i)
        dataDirectory().rename(MOVES[i].first, MOVES[i].second); // a first install has none to put aside
}

void stageNewEdition(const StagedInstall &install)
{
    const Files files = NEW_EDITION.files();
    for (const QString &name : files.keys())
        platform::writeFile(*install.pathFor(name), files[name]);
}

TEST(StagedInstallTest, ASwapCutOffAnywhereEndsOnTheSideOfTheSavedVersion)
{
    for (const Files &installed : {OLD_EDITION.files(), Files()}) {
        // The new version is also the saved one all along when the same data is loaded again.
        for (const QByteArray &saved : {OLD_EDITION.version, NEW_EDITION.version}) {
            // Zero to eight moves are nine states, which with two starting points and two saved
            // versions makes 36 cases.
            for (size_t movesDone = 0; movesDone <= MOVES.size(); ++movesDone) {
                layOutSwap(installed, movesDone);
                StagedInstall::recover(dataDirectory(), saved);

                // The new data may stay only if the swap was complete and its version is the saved
                // one. Four moves with the old version saved are undone, and so are three moves
                // with the new one saved.
                const bool stands = movesDone == SWAPPED && saved == NEW_EDITION.version;
                EXPECT_EQ(storedFiles(), stands ? NEW_EDITION.files() : installed)
                    << movesDone << " moves, saved " << saved.data();
                EXPECT_FALSE(dataDirectory().exists("install-a"));
            }
        }
    }
}

TEST(StagedInstallTest, ARenameThatFailsHalfWayPutsTheOldDataBack)
{
    const Files installed{{"products/products.xml", "old"}};
    store(installed);
    // The link takes the place where the new assets belong, so the swap gets as far as the
    // products and then fails.
    ASSERT_TRUE(QFile::link("nowhere", dataDirectory().filePath("assets")));
    {
        StagedInstall install(dataDirectory());
        stageNewEdition(install);
        // The callback must not run for a swap that fails, so calling it is itself a failure.
        EXPECT_THAT(failureOf([&] { install.swapIn("2", [] { ADD_FAILURE(); }); }), HasText("Cannot move"));
    }
    EXPECT_EQ(storedFiles(), installed);
}

TEST(StagedInstallTest, ASecondInstanceStartingInMidInstallCostsNoData)
{
    store(OLD_EDITION.files());
    {
        StagedInstall install(dataDirectory());
        stageNewEdition(install);
        // Stands for the second instance: it recovers while the first one's install is still alive
        // and has its files staged.
        StagedInstall::recover(dataDirectory(), OLD_EDITION.version);
        ASSERT_EQ(storedFiles(), OLD_EDITION.files());

        // The first instance carries on unaware and stages one more entry. The swap must then
        // refuse rather than replace whole data with what is staged by now.
        platform::writeFile(*install.pathFor("assets/last"), "entry");
        EXPECT_THROW(install.swapIn("2", [] { ADD_FAILURE(); }), platform::Error);
    }
    EXPECT_EQ(storedFiles(), OLD_EDITION.files());
}

} // namespace
} // namespace taviskcostcalc::models
