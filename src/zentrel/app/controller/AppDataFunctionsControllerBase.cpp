/*
 * Turns changes of the app data's properties into calls of the hooks that a controller overrides.
 * construct() subscribes one handler; a change of the flags goes to processFlags(), which runs a
 * hook for a start-up flag only when it was newly added, and a change of the language goes to
 * changeUILanguage().
 */
#include "zentrel/app/controller/AppDataFunctionsControllerBase.h"

namespace zentrel::app::controller {

using model::AppDataConstants;
using utils::FlagManager;

void AppDataFunctionsControllerBase::construct()
{
    AdvancedController::construct();
    m_appDataChanges = appData().addEventListener(
        ModelPropertyChangedEvent::PROPERTY_CHANGED,
        [this](const ModelPropertyChangedEvent &event) { appData_modelPropertyChangedEventHandler(event); });
}

void AppDataFunctionsControllerBase::removeEventHandlers()
{
    AdvancedController::removeEventHandlers();
    m_appDataChanges.cancel();
}

void AppDataFunctionsControllerBase::appData_modelPropertyChangedEventHandler(
    const ModelPropertyChangedEvent &event)
{
    if (event.property == AppDataConstants::PROP_FLAGS) {
        processFlags(event.oldValue.toUInt(), event.newValue.toUInt());
    } else if (event.property == AppDataConstants::PROP_LANGUAGE) {
        // Before the master translations are in there is nothing to show in the new language;
        // processFlags() makes this call when their flag comes.
        if (appData().flagsSet(AppDataConstants::FLAG_MASTER_TRANSLATIONS_LOADED))
            changeUILanguage();
    }
}

void AppDataFunctionsControllerBase::processFlags(quint32 oldFlags, quint32 newFlags)
{
    const auto added = [=](quint32 flag) {
        return FlagManager::difference(oldFlags, newFlags, flag) == FlagManager::DIFFERENCE_ADDED;
    };
    // The tests are separate, so several flags added in one change run their hooks in this order.
    if (added(AppDataConstants::FLAG_CONFIG_LOADED))
        configLoaded();
    if (added(AppDataConstants::FLAG_CSS_LOADED))
        cssLoaded();
    if (added(AppDataConstants::FLAG_MASTER_TRANSLATIONS_LOADED))
        changeUILanguage();
    if (added(AppDataConstants::FLAG_INTERACTIVE))
        interactionActivated();
}

} // namespace zentrel::app::controller
