// Walks through every page and pop-up in each layout state and language, and checks what can be
// measured of the look. With TAVISK_SCREENSHOTS naming a directory, it also leaves pictures there.
#include "support/PageDriver.h"

namespace {

using namespace support;

// Measured on the shorter side of a button, in the units of the scene.
constexpr int SMALLEST_TARGET = 48;

QRectF boundsOf(const QQuickItem &item)
{
    // Scene coordinates are what make items of different parents comparable.
    return item.mapRectToScene({{}, item.size()});
}

// What a label's letters cover.
QRectF inkOf(const QQuickItem &label)
{
    const auto number = [&](const char *name) { return label.property(name).toReal(); };
    const QRectF room = boundsOf(label).adjusted(number("leftPadding"), number("topPadding"),
                                                 -number("rightPadding"), -number("bottomPadding"));
    QRectF ink(0, 0, number("contentWidth"), number("contentHeight"));
    // Centring comes first and also holds for alignments other than left and right. In a room from
    // x 10 to 110, ink 40 wide lies at 40 to 80 when centred, at 10 to 50 when left and at 70 to
    // 110 when right.
    ink.moveCenter(room.center());
    const int alignment = label.property("horizontalAlignment").toInt();
    if (alignment == Qt::AlignLeft)
        ink.moveLeft(room.left());
    else if (alignment == Qt::AlignRight)
        ink.moveRight(room.right());
    return ink;
}

class LookTest : public testing::TestWithParam<std::tuple<QSize, QString>>, protected PageDriver {
protected:
    void look(const QString &scene)
    {
        SCOPED_TRACE(qPrintable(scene));
        const QImage picture = stage->window.grabWindow();
        // A German settings page at 360 by 640 ends up as 360x640-de-settings.png.
        if (const QString directory = qEnvironmentVariable("TAVISK_SCREENSHOTS"); !directory.isEmpty()) {
            picture.save(QString("%1/%2x%3-%4-%5.png")
                             .arg(directory)
                             .arg(app->width())
                             .arg(app->height())
                             .arg(data->language(), scene));
        }
        // Labels of the scene before would otherwise count as overlapping with those of this one.
        m_texts.clear();
        // An open pop-up is inspected alone, as it covers labels of the page behind it.
        inspect(popUp().isEmpty() ? frame() : control(popUp()), boundsOf(*app), boundsOf(*app));
    }

private:
    // `reach` is what the user can get to see, by scrolling if need be; `sight` is what shows now.
    void inspect(const QQuickItem &item, QRectF reach, QRectF sight)
    {
        // Children of a hidden item are hidden too, so the whole branch can be left out.
        if (!item.isVisible())
            return;
        if (item.inherits("QQuickText"))
            inspectLabel(item, reach, sight);
        if (isButton(item) && item.isEnabled()) {
            EXPECT_GE(std::min(item.width(), item.height()), SMALLEST_TARGET)
                << qPrintable(item.objectName());
            EXPECT_TRUE(reach.contains(boundsOf(item)))
                << qPrintable(item.objectName()) << " is out of reach";
        }
        // Scrolling widens the reach but not the sight: a view 300 high on content 900 high has a
        // reach of 900 and a sight of 300. Uniting with the sight keeps the whole view in reach
        // when the content is smaller. A view that cannot be scrolled reaches no further than it
        // shows.
        if (item.inherits("QQuickFlickable")) {
            sight &= boundsOf(item);
            reach = item.property("interactive").toBool()
                        ? boundsOf(*item.property("contentItem").value<QQuickItem *>()) | sight
                        : sight;
        }
        for (const QQuickItem *child : item.childItems())
            inspect(*child, reach, sight);
    }

    void inspectLabel(const QQuickItem &label, const QRectF &reach, const QRectF &sight)
    {
        const QString text = label.property("text").toString();
        if (text.isEmpty())
            return;
        SCOPED_TRACE(qPrintable(text));
        // One unit off each side, so that letters which merely touch an edge or each other still
        // pass.
        const QRectF ink = inkOf(label).adjusted(1, 1, -1, -1);
        EXPECT_FALSE(label.property("truncated").toBool());
        EXPECT_TRUE(boundsOf(label).contains(ink)) << "runs out of its place";
        EXPECT_TRUE(reach.contains(ink)) << "is cut off";
        // The lookup must hand the text back unchanged; a label that shows an id would get its
        // phrase instead.
        EXPECT_EQ(phrase(text), text) << "is a phrase id";
        // Only what shows now is compared, so labels scrolled out of sight cannot collide: their
        // part is empty, and an empty rectangle intersects nothing.
        for (const auto &[other, otherInk] : m_texts)
            EXPECT_FALSE(otherInk.intersects(ink & sight)) << "overlaps " << qPrintable(other);
        m_texts.emplace_back(text, ink & sight);
    }

    // Labels of the current scene met so far, each with the part of its ink in sight.
    std::vector<std::pair<QString, QRectF>> m_texts;
};

TEST_P(LookTest, NothingIsCutOverlappingOrOutOfReach)
{
    const auto &[size, language] = GetParam();
    start(size, {{{"language", language}}});
    look("settings");
    tap("locationSelect");
    look("locations");
    tap({"doneButton", "launchBt", "productsContainer/4"});
    look("products");
    tap({"selectBtn", "papersContainer/2"});
    look("paper");
    tap("openInputBtn");
    stage->type("750");
    look("volume");
    tap({"okButton", "selectBtn"});
    look("no-application");
    tap({"appItemsContainer/1", "btnsContainer/2"});
    look("application");
    tap("selectBtn");
    look("results");
    tap("compareBtn");
    calculate(8, 1, 0, 1);
    look("comparison");

    // The stalled answer holds the update in mid-course until the clock passes the limit below, so
    // both the running and the failed state can be looked at.
    server.serve("updatedata.zip", "", DataServer::Delivery::Stalled);
    tap("updateButton");
    look("update");
    tap("updateButton");
    look("updating");
    clock.advance(platform::Loader::STALL_LIMIT);
    look("update-failed");
}

INSTANTIATE_TEST_SUITE_P(, LookTest,
                         testing::Combine(testing::Values(QSize(360, 640), QSize(640, 360), QSize(768, 1024),
                                                          QSize(1024, 768)),
                                          testing::Values("en", "fr", "it", "de", "es")),
                         [](const auto &run) {
                             // Gives names such as 360x640_en, since a test name may hold only
                             // letters, digits and underscores.
                             const QSize size = std::get<0>(run.param);
                             return QString("%1x%2_%3")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(std::get<1>(run.param))
                                 .toStdString();
                         });

} // namespace
