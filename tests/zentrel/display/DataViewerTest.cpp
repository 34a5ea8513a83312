/*
 * Checks that a viewer builds one stacked row per element of its data source, and that it does so
 * only while active. The test Row takes its height from the element's value and its object name
 * from the key, which makes positions easy to predict. The test Viewer counts its requests for
 * rows and can withhold one of them, and its row method packs name, index and y into one text.
 */
#include "zentrel/display/dataviewer/DataViewer.h"

#include "support/Testing.h"

namespace zentrel::display::dataviewer {
namespace {

using namespace support;

// As high as its value, and named after its key.
struct Row : DataViewerItemBase {
    using DataViewerItemBase::DataViewerItemBase;

    void initItem(const std::any &value, const std::any &key) override
    {
        setHeight(std::any_cast<int>(value));
        // The pointer form of any_cast gives null on a type mismatch, which tells a list's int
        // position from a table's text key.
        const int *position = std::any_cast<int>(&key);
        setObjectName(position ? QString::number(*position) : std::any_cast<QString>(key));
    }
};

struct Viewer : DataViewer {
    Viewer(platform::Creation creation, DataSource source) : DataViewer(creation, 0, 0, 200, 100, source) {}

    std::unique_ptr<DataViewerItemBase> newItem() override
    {
        // Requests are counted from 1, so a leftOut of 0 withholds nothing.
        return ++asked == leftOut ? nullptr : platform::create<Row>();
    }

    QString row(int position) const
    {
        const DataViewerItemBase &item = getItemByIndex(position);
        return QString("%1 #%2 at %3").arg(item.objectName()).arg(item.index()).arg(item.y());
    }

    int asked = 0;
    int leftOut = 0;
};

TEST(DataViewerTest, StacksARowForEachElementOnlyWhileActive)
{
    const auto viewer = platform::create<Viewer>(DataList{10, 20, 30});
    viewer->update();
    EXPECT_EQ(viewer->asked, 0);

    // Element 20 gets no row: the third element moves up to position 1 and y 10, but keeps its own
    // index 2.
    viewer->leftOut = 2;
    viewer->activate();
    EXPECT_EQ(viewer->row(0), "0 #0 at 0");
    EXPECT_EQ(viewer->row(1), "2 #2 at 10");
    EXPECT_THAT(failureOf([&] { viewer->row(2); }), HasText("no row"));

    // leftOut is still 2, but the count already stands at 3, so both new rows are made.
    viewer->dataSource = DataTable{{"a", 5}, {"b", 5}};
    viewer->update();
    EXPECT_EQ(viewer->row(1), "b #1 at 5");

    // An inactive viewer ignores the update and keeps its old rows until it is activated again.
    viewer->dataSource = DataList();
    viewer->deactivate();
    viewer->update();
    EXPECT_EQ(viewer->row(1), "b #1 at 5");
    viewer->activate();
    EXPECT_THAT(failureOf([&] { viewer->row(0); }), HasText("no row"));
}

TEST(DataViewerTest, FailsWithoutADataSourceOrAnOverride)
{
    EXPECT_EQ(failureOf([] { platform::create<Viewer>(DataSource())->activate(); }),
              "The dataSource object type null cannot be processed by the DataViewer class");
    EXPECT_EQ(failureOf([] { platform::create<DataViewer>(0, 0, 9, 9, DataList{1})->activate(); }),
              "Function must be overidden by subclass");
    EXPECT_EQ(failureOf([] { platform::create<DataViewerItemBase>()->initItem(1); }),
              "Function must be overriden by subclass");
}

} // namespace
} // namespace zentrel::display::dataviewer
