// One calculation as display texts, fixed at the moment it was made.
#pragma once

#include "valueObjects/Products.h"

namespace taviskcostcalc::models::datatypes {

struct ResultsData {
    const std::shared_ptr<valueObjects::TvkProduct> product = {};
    const std::shared_ptr<valueObjects::TvkApplication> application = {};
    const QString monthlyVolume = {};
    const QString pageSize = {};
    const QString modeSelected = {};
    // As the product data has it, with a decimal point.
    const QString inkConsumption = {};
    // The cost per print and per month: two decimals, a decimal comma and no symbol.
    const QString inkPrice = {};
    const QString monthlyCost = {};
    // What those two amounts are in.
    const QString currency = {};
};

} // namespace taviskcostcalc::models::datatypes
