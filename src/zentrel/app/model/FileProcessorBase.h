// A file processor takes every loaded file whose adapter is of its linked class.
#pragma once

#include "platform/Error.h"
#include "platform/Object.h"
#include "zentrel/filemanager/FileManagerFileProperties.h"
#include "zentrel/logging/Logger.h"

namespace zentrel::app::model {

class AppDataBase;
class IAppFileState;

// An adapter class as a value.
struct AdapterClass {
    template <class Adapter>
    static AdapterClass of()
    {
        return {platform::shortClassName(platform::qualifiedClassName(typeid(Adapter))),
                [](const utils::AbstractFileAdapter &adapter) {
                    return dynamic_cast<const Adapter *>(&adapter) != nullptr;
                }};
    }

    QString name;
    bool (*isInstance)(const utils::AbstractFileAdapter &adapter);
};

class IClassLinker {
public:
    virtual ~IClassLinker() = default;

    virtual AdapterClass linkedClass() const = 0;
};

class IFileProcessor : public IClassLinker {
public:
    // Works on the file's content.
    virtual void process() = 0;
    // Starts the next load.
    virtual void loadLogic() = 0;
};

class IFileProcessorInternal : public IFileProcessor {
public:
    using FilePtr = std::shared_ptr<const filemanager::IFileManagerFileProperties>;

    virtual void init(AppDataBase &appData) = 0;
    virtual void setFileProperties(FilePtr file) = 0;
    virtual void updateAppFileState(IAppFileState &fileState) = 0;
};

class FileProcessorBase : public IFileProcessorInternal, public logging::Logging {
public:
    AdapterClass linkedClass() const override
    {
        throw platform::Error(
            "FileProcessorBase subclass must override this function and return the associated file class");
    }

    // A processor's set-up: it is made bare and handed the app data at once.
    void init(AppDataBase &appData) override
    {
        takeLogger();
        m_appData = &appData;
    }
    void setFileProperties(FilePtr file) override { m_file = std::move(file); }
    void process() override {}
    void updateAppFileState(IAppFileState &) override {}
    void loadLogic() override {}

protected:
    AppDataBase &appData() const { return *m_appData; }
    const filemanager::IFileManagerFileProperties &fileProperties() const { return *m_file; }

    template <class Adapter>
    const Adapter &adapter() const
    {
        return dynamic_cast<const Adapter &>(*m_file->adapter());
    }

private:
    AppDataBase *m_appData = nullptr;
    FilePtr m_file;
};

} // namespace zentrel::app::model
