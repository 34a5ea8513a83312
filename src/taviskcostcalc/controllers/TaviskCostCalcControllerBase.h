// The base of the state controller and of every page controller: each has its own handle on the app data.
#pragma once

#include "taviskcostcalc/models/TaviskCostCalcAppData.h"
#include "zentrel/app/extensions/flex/controller/FlexAppDataFunctionsControllerBase.h"

namespace taviskcostcalc::controllers {

using AppData = models::TaviskCostCalcAppData;
using zentrel::model::ModelPropertyChangedEvent;

class TaviskCostCalcControllerBase
    : public zentrel::app::extensions::flex::controller::FlexAppDataFunctionsControllerBase {
public:
    using FlexAppDataFunctionsControllerBase::FlexAppDataFunctionsControllerBase;

protected:
    std::shared_ptr<zentrel::app::model::AppDataBase> newAppData() override
    {
        return platform::create<AppData>();
    }
    AppData &taviskCostCalcAppData() const { return static_cast<AppData &>(appData()); }

    // An id that the product data lacks gives the empty text.
    QString phrase(const std::optional<QString> &id) const
    {
        return translations().getTranslation(id.value_or(""));
    }
};

} // namespace taviskcostcalc::controllers
