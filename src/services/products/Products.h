// The service for the product data. It reads the app's own copy until it is given another address.
#pragma once

#include "services/DataService.h"
#include "valueObjects/Products.h"

namespace services::products {

class Products : public DataService<valueObjects::TvkProducts> {
public:
    explicit Products(platform::Creation creation) : DataService(creation, "library/products/products.xml") {}
};

} // namespace services::products
