// A controller that hears the app data's changes, and with them the steps of the start-up.
#pragma once

#include "zentrel/app/controller/AdvancedController.h"

namespace zentrel::app::controller {

using zentrel::model::ModelPropertyChangedEvent;

class AppDataFunctionsControllerBase : public AdvancedController {
public:
    using AdvancedController::AdvancedController;

    // For good: addEventHandlers() does not subscribe again.
    void removeEventHandlers() override;

protected:
    void construct() override;

    // An override calls the base first.
    virtual void appData_modelPropertyChangedEventHandler(const ModelPropertyChangedEvent &event);
    void processFlags(quint32 oldFlags, quint32 newFlags);

    // Each runs when its flag is newly set, so a controller made later never hears it.
    virtual void configLoaded() {}
    virtual void cssLoaded() {}
    // Also runs at every later change of the language.
    virtual void changeUILanguage() {}
    virtual void interactionActivated() {}

private:
    platform::Subscription m_appDataChanges;
};

} // namespace zentrel::app::controller
