// What the six page controllers share. A page is built once and shown again just as it was left.
#pragma once

#include "taviskcostcalc/controllers/viewStack/TaviskCostCalcStateController.h"
#include "taviskcostcalc/models/ProductsData.h"
#include "taviskcostcalc/views/pages/components/Tiles.h"

namespace taviskcostcalc::controllers::pages {

using models::ProductsData;
using platform::ui::Group;
using platform::ui::TAP;
using views::pages::components::ApplicationItem;
using views::pages::components::ProductItem;

// Gives a page controller its view in the view's own type, the state controller it moves through,
// and the tiles that show a product or an application. A tile is first added to its container and
// then filled in place, its texts looked up as phrases and its picture through the app data's
// image path. The view and the parent must be set before any of this is used.
template <class PageView>
class PageController : public TaviskCostCalcControllerBase {
public:
    using Page = PageView;

    using TaviskCostCalcControllerBase::TaviskCostCalcControllerBase;

protected:
    // The cast to a reference throws std::bad_cast when the view is of another type.
    Page &page() const { return dynamic_cast<Page &>(*view()); }
    auto &stateController() const
    {
        return dynamic_cast<viewStack::TaviskCostCalcStateController &>(*parent());
    }

    void goBack() { stateController().showPreviousPage(); }

    // Callers that name no tile type get a ProductItem; any other type needs productName and
    // productImage too.
    template <class Tile = ProductItem>
    Tile &addProductTile(Group &container, const valueObjects::TvkProduct &product) const
    {
        Tile &tile = container.addElement(platform::create<Tile>());
        tile.productName.setText(phrase(product.textID()));
        tile.productImage.setSource(imagePath(ProductsData::PRODUCT_IMAGE_DIRECTORY, product.photoURL()));
        return tile;
    }

    ApplicationItem &addApplicationTile(Group &container,
                                        const valueObjects::TvkApplication &application) const
    {
        ApplicationItem &tile = container.addElement(platform::create<ApplicationItem>());
        tile.appImage.setSource(imagePath(ProductsData::APPLICATION_IMAGE_DIRECTORY, application.imageURL()));
        tile.appText.setText(phrase(application.textID()));
        tile.coverageText.setText(phrase("coverage") + " " + application.coverage().value_or(""));
        return tile;
    }

private:
    QString imagePath(const QString &directory, const std::optional<QString> &fileName) const
    {
        // Without a file name the path is made from the directory alone.
        return taviskCostCalcAppData().getImagePath(directory + fileName.value_or(""));
    }
};

} // namespace taviskcostcalc::controllers::pages
