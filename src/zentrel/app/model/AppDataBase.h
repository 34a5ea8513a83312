// The base of an app's one data class: the app-wide state, and the way to the framework's services.
// Like every model it is a handle; code that needs it makes one.
#pragma once

#include "zentrel/app/model/AppDataConstants.h"
#include "zentrel/app/model/AppProperties.h"
#include "zentrel/app/model/AppStartUp.h"
#include "zentrel/app/model/Paths.h"
#include "zentrel/filemanager/FileManager.h"
#include "zentrel/model/Model.h"
#include "zentrel/swfwrapper/IZentrelSWFWrapper.h"
#include "zentrel/translations/Translations.h"

namespace zentrel::dataset {
class DataSet;
class IDataSet;
} // namespace zentrel::dataset

namespace zentrel::sharedobject {
class ISharedObjectManager;
}

namespace zentrel::app::model {

class AppInternalData;
class IFileProcessor;

class IAppData {
public:
    virtual ~IAppData() = default;

    virtual QString appName() const = 0;
    virtual int major() const = 0;
    virtual int minor() const = 0;
    virtual int build() const = 0;
    virtual int svnRevision() const = 0;
    virtual QString buildDateFormatted() const = 0;
    virtual QString version() const = 0;
    virtual std::shared_ptr<IAppFactory> appFactory() const = 0;
    virtual filemanager::FileManager &fileManager() const = 0;
    virtual Paths &paths() const = 0;
    virtual IEnvironment &environment() const = 0;
    virtual translations::ITranslator &translations() const = 0;
    virtual std::shared_ptr<sharedobject::ISharedObjectManager> sharedObjectManager() const = 0;
    virtual QString languageLoading() const = 0;
    virtual QString environmentContext() const = 0;
    virtual QString rootURL() const = 0;
    virtual QString dirLibrary() const = 0;
    virtual QString fileConfigXML() const = 0;
    virtual int lockCount() const = 0;
    virtual QString language() const = 0;
    // Switches the phrases and loads no file; the file manager's loadLanguage() does both.
    virtual void setLanguage(const QString &language) = 0;
};

class AppDataBase : public zentrel::model::Model, public IAppData {
public:
    using Model::Model;

    void loadFile(const QString &urlTemplate, const QString &category,
                  const filemanager::AdapterPtr &adapter = {}, const QString &language = {},
                  const filemanager::FileParams &params = {});
    void loadFileByPathKey(const QString &key, const QString &category,
                           const filemanager::AdapterPtr &adapter = {}, const QString &language = {},
                           const filemanager::FileParams &params = {});
    filemanager::FilePtr getFilePropertiesByPathKey(const QString &key) const;
    // Null until the file has arrived.
    filemanager::AdapterPtr getFileAdapterByPathKey(const QString &key) const;
    std::optional<QString> getPath(const QString &key) const { return paths().getPath(key); }
    QString getEnvironmentContextRootURL() const;

    // Allowed once: releases the lock that the start took and sets FLAG_INTERACTIVE.
    void activateInteraction();
    void addLock();
    void removeLock();
    bool flagsSet(quint32 mask) const;

    // Kept in the model store, so every handle announces their changes.
    quint32 flags() const { return getValue(AppDataConstants::PROP_FLAGS).toUInt(); }
    int lockCount() const override { return getValue(AppDataConstants::PROP_LOCK_COUNT).toInt(); }
    QString language() const override { return getText(AppDataConstants::PROP_LANGUAGE); }
    void setLanguage(const QString &language) override;
    QString protocol() const { return getText(AppDataConstants::PROP_PROTOCOL); }
    void setProtocol(const QString &protocol);
    filemanager::FileGroupPtr projectFileGroupLoaded() const;
    // The file at which the start-up has stopped for good; empty while all is well.
    QString failedStartUpFile() const { return getText(AppDataConstants::PROP_FAILED_START_UP_FILE); }

    QString appName() const override;
    void setAppName(const QString &name);
    int major() const override;
    int minor() const override;
    int build() const override;
    int svnRevision() const override;
    QString version() const override;
    QString buildDateFormatted() const override;
    std::shared_ptr<IAppFactory> appFactory() const override;
    filemanager::FileManager &fileManager() const override;
    Paths &paths() const override;
    IEnvironment &environment() const override;
    translations::ITranslator &translations() const override;
    std::shared_ptr<sharedobject::ISharedObjectManager> sharedObjectManager() const override;
    std::shared_ptr<dataset::DataSet> dataSet() const;
    const platform::HostRecord &rootLoaderInfo() const;
    QString environmentContext() const override { return environment().context(); }
    QString rootURL() const override { return getEnvironmentContextRootURL(); }
    QString languageLoading() const override { return fileManager().languageLoading(); }
    QString dirLibrary() const override;
    void setDirLibrary(const QString &directory);
    QString fileConfigXML() const override;
    void setFileConfigXML(const QString &fileName);
    swfwrapper::IZentrelSWFWrapper *wrapper() const;
    void setWrapper(swfwrapper::IZentrelSWFWrapper *wrapper);

    // The public properties by name, for as long as this handle lives. An override adds its own.
    virtual AppProperties properties();

protected:
    static inline const QString PROP_APP_INTERNAL_DATA = "appInternalData";
    static inline const QString PROP_APP_FILE_STATE = "appFileState";

    // Run by init(), in this order. Every app overrides newSharedObjectManager().
    void init() override;
    virtual std::shared_ptr<AppInternalData> newAppInternalData();
    virtual std::shared_ptr<IAppFileState> newAppFileState();
    virtual std::shared_ptr<dataset::IDataSet> newDataSet();
    virtual void configureDataSet(dataset::IDataSet *) {}
    virtual std::shared_ptr<sharedobject::ISharedObjectManager> newSharedObjectManager();
    virtual void createFileProcessors() {}
    void addFileProcessor(std::shared_ptr<IFileProcessor> processor);

    // Run by the start-up, in this order. Every app overrides the first; one in a wrapper the second too.
    virtual void updateApplicationDetails();
    void setBuildDetails(int major, int minor, int build, int svnRevision, const QString &stamp);
    virtual QString getWrapperRelativePath();
    virtual void setEnvironment(const xmla::config::XMLAEnvironment &environment);
    virtual void setPaths();
    virtual void setConfigLoaded();
    virtual void setCSSLoaded();
    virtual void setMasterTranslationsLoaded();
    // An override ends, sooner or later, in activateInteraction() or in failStartUp().
    virtual void allFilesLoaded() { activateInteraction(); }
    void failStartUp(const QString &file);

    virtual void appInternalData_fileCompleteHandler(const filemanager::FileManagerEvent &) {}
    // Not for language and project groups.
    virtual void appInternalData_fileGroupCompleteHandler(const filemanager::FileManagerEvent &) {}
    virtual void projectLoaded(const filemanager::FileGroupPtr &) {}

    AppInternalData &appInternalData() const;

private:
    friend class AppStartUp;
    friend class AppFileState;
    friend class FileManagerEventManager;

    void mirrorInternalData();
    void watchStartUpChain();
    void updateModel();
    void configureWrapper();
    IAppFileState &appFileState() const;
};

} // namespace zentrel::app::model
