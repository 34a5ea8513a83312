// What the tiles make of downloaded product data, which nobody vouches for.
#include "platform/Files.h"
#include "support/PageDriver.h"

namespace taviskcostcalc::views {
namespace {

using namespace support;

// Red all over, so one pixel at the centre tells whether it was drawn.
const QByteArray RED_PICTURE = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3 2">
                                      <rect width="3" height="2" fill="red"/></svg>)";

class TilesTest : public testing::Test, protected PageDriver {
protected:
    // Tile n shows the product made from entry n. The entries go into the XML as they are, so
    // callers quote and escape the values themselves.
    void listProducts(const QStringList &attributes)
    {
        QString products;
        for (const QString &own : attributes)
            products += "<tvkProduct inkPriceEuro='1' " + own + "/>";
        store({{"UserData.xml", settingsWith(R"(contentVersion="2")")},
               {"products/products.xml", "<tvkProducts>" + products.toUtf8() + "</tvkProducts>"}});
        start({360, 940});
        tap("launchBt");
    }

    // Cuts the tile's picture out of a grab of the whole window, so the tile has to lie within the
    // window.
    QImage pictureOf(int tile)
    {
        const QImage window = stage->window.grabWindow();
        const QQuickItem &picture = control(QString("productsContainer/%1/productImage").arg(tile));
        return window.copy(picture.mapRectToScene(picture.boundingRect()).toRect());
    }
};

TEST_F(TilesTest, ShowsTheNeutralPictureForOneThatIsMissingBrokenOrOutsideTheAssets)
{
    // This file and its twin in the store are red as well, so a tile that reached either would
    // differ from the neutral one.
    const QString outside = platform::storageDirectory().filePath("outside.svg");
    platform::writeFile(outside, RED_PICTURE);
    store({{"assets/a b#%41.svg", RED_PICTURE}, {"assets/broken.svg", "<svg"}, {"outside.svg", RED_PICTURE}});
    // Tile 0 has a name that would change if it were read as a URL: # would start a fragment and
    // %41 would become A. Tile 2 names the neutral picture itself and is the measure for tiles 3
    // to 8, which are missing, broken, outside in three spellings, and without a photo.
    listProducts({"photoURL='a b#%41.svg'", "photoURL='lumen13.svg'", "photoURL='ui/missingPicture.svg'",
                  "photoURL='missing.svg'", "photoURL='broken.svg'", "photoURL='../outside.svg'",
                  "photoURL='%2E%2E/outside.svg'", "photoURL='" + outside + "'", ""});

    const QImage neutral = pictureOf(2);
    EXPECT_EQ(pictureOf(0).pixelColor(neutral.rect().center()), Qt::red);
    EXPECT_NE(pictureOf(1), neutral);
    for (int tile = 3; tile < 9; ++tile)
        EXPECT_EQ(pictureOf(tile), neutral) << tile;
    // The path begins inside the assets, but its two steps up lead to outside.svg beside them.
    EXPECT_EQ(data->getImagePath("assets/applicationImages/../../outside.svg"), "");
}

TEST_F(TilesTest, ShowsMarkupInANameAsPlainText)
{
    // Escaped for the attribute, the name comes out of the XML parser with its tags intact, so the
    // tile has real markup to show or to interpret.
    const QString name = "<b>Big</b><img src=\"" + server.url() + "spy\">";
    listProducts({"textID='" + name.toHtmlEscaped() + "'"});
    EXPECT_EQ(stage->textsIn(control("productsContainer")), QStringList{name});
}

} // namespace
} // namespace taviskcostcalc::views
