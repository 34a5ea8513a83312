/*
 * Forwards the start-up steps and the loading marks to the app data. References, host variables,
 * config path and config loading go straight to the internal data, while the model, wrapper,
 * environment and path steps go to the app data's own functions. No state or check stands in
 * between, so keeping the steps in order is up to the caller.
 */
#include "zentrel/app/model/AppStartUp.h"

#include "zentrel/app/model/AppDataBase.h"
#include "zentrel/app/model/AppInternalData.h"

namespace zentrel::app::model {

void AppStartUp::setReferences(std::shared_ptr<IAppFactory> appFactory,
                               const platform::HostRecord &rootLoaderInfo)
{
    m_appData.appInternalData().setReferences(std::move(appFactory), rootLoaderInfo);
}

// The one step that runs in both places. The internal data goes first, so the app data's own
// function has the last word.
void AppStartUp::updateApplicationDetails()
{
    m_appData.appInternalData().updateApplicationDetails();
    m_appData.updateApplicationDetails();
}

void AppStartUp::readEmbeddedHostVariables()
{
    m_appData.appInternalData().readEmbeddedHostVariables();
}

void AppStartUp::updateModel()
{
    m_appData.updateModel();
}

void AppStartUp::configureWrapper()
{
    m_appData.configureWrapper();
}

void AppStartUp::setConfigPath()
{
    m_appData.appInternalData().setConfigPath();
}

void AppStartUp::loadConfig()
{
    m_appData.appInternalData().loadConfig();
}

void AppStartUp::setEnvironment(const xmla::config::XMLAEnvironment &environment)
{
    m_appData.setEnvironment(environment);
}

void AppStartUp::setPaths()
{
    m_appData.setPaths();
}

void AppFileState::setConfigLoaded()
{
    m_appData.setConfigLoaded();
}

void AppFileState::setCSSLoaded()
{
    m_appData.setCSSLoaded();
}

void AppFileState::setMasterTranslationsLoaded()
{
    m_appData.setMasterTranslationsLoaded();
}

void AppFileState::allFilesLoaded()
{
    m_appData.allFilesLoaded();
}

} // namespace zentrel::app::model
