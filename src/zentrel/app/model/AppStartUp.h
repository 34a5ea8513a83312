// The two doors through which the app controller and the file processors run the app data's start-up
// steps. Each step ends in the app data's protected hook of the same name, which an app may override.
#pragma once

#include "platform/Device.h"
#include "zentrel/app/AppConstants.h"
#include "zentrel/xmla/config/XMLAConfig.h"

namespace zentrel::app::model {

// A forward declaration is enough because this header just stores and returns references; a source
// file that calls into the app data includes AppDataBase.h.
class AppDataBase;

// The steps depend on each other: in AppInternalData, readEmbeddedHostVariables needs the record
// from setReferences, loadConfig needs the path from setConfigPath, and setPaths reads the
// environment given to setEnvironment.
class IAppStartUp {
public:
    virtual ~IAppStartUp() = default;

    virtual void setReferences(std::shared_ptr<IAppFactory> appFactory,
                               const platform::HostRecord &rootLoaderInfo) = 0;
    virtual void updateApplicationDetails() = 0;
    virtual void readEmbeddedHostVariables() = 0;
    virtual void updateModel() = 0;
    virtual void configureWrapper() = 0;
    virtual void setConfigPath() = 0;
    virtual void loadConfig() = 0;
    virtual void setEnvironment(const xmla::config::XMLAEnvironment &environment) = 0;
    virtual void setPaths() = 0;
};

// Holds a reference without owning the app data, which must therefore outlive this object.
class AppStartUp : public IAppStartUp {
public:
    explicit AppStartUp(AppDataBase &appData) : m_appData(appData) {}

    void setReferences(std::shared_ptr<IAppFactory> appFactory,
                       const platform::HostRecord &rootLoaderInfo) override;
    void updateApplicationDetails() override;
    void readEmbeddedHostVariables() override;
    void updateModel() override;
    void configureWrapper() override;
    void setConfigPath() override;
    void loadConfig() override;
    void setEnvironment(const xmla::config::XMLAEnvironment &environment) override;
    void setPaths() override;

private:
    AppDataBase &m_appData;
};

// The functions take no data: a caller reports that a stage is over, and the app data behind the
// interface decides what follows.
class IAppFileState {
public:
    virtual ~IAppFileState() = default;

    virtual void setConfigLoaded() = 0;
    virtual void setCSSLoaded() = 0;
    virtual void setMasterTranslationsLoaded() = 0;
    virtual void allFilesLoaded() = 0;
};

class AppFileState : public IAppFileState {
public:
    explicit AppFileState(AppDataBase &appData) : m_appData(appData) {}

    void setConfigLoaded() override;
    void setCSSLoaded() override;
    void setMasterTranslationsLoaded() override;
    void allFilesLoaded() override;

protected:
    // m_appData is private, so derived classes reach the app data through this function.
    AppDataBase &appDataBase() const { return m_appData; }

private:
    AppDataBase &m_appData;
};

} // namespace zentrel::app::model
