// The service for the location list. It reads the app's own copy until it is given another address.
#pragma once

#include "services/DataService.h"
#include "valueObjects/Locations.h"

namespace services::locations {

class Locations : public DataService<valueObjects::TvkLocations> {
public:
    explicit Locations(platform::Creation creation) : DataService(creation, "library/products/locations.xml")
    {}
};

} // namespace services::locations
