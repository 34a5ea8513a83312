// The base of controllers whose views are toolkit components, the pages among them.
#pragma once

#include "zentrel/app/controller/AppDataFunctionsControllerBase.h"
#include "zentrel/app/extensions/flex/view/ViewBases.h"

namespace zentrel::app::extensions::flex::controller {

class FlexAppDataFunctionsControllerBase : public app::controller::AppDataFunctionsControllerBase {
public:
    using AppDataFunctionsControllerBase::AppDataFunctionsControllerBase;

    void addViewToNavigatorPageContainer(flex::view::NavigatorPageContainer &container)
    {
        if (view())
            container.addChild(*view());
    }

    // Runs once the view is both created and linked: the moment to wire it and fill it.
    virtual void viewCreationComplete() {}
};

} // namespace zentrel::app::extensions::flex::controller
