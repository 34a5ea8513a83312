// Hands each loaded file to the first processor that is linked to the class of its adapter.
#pragma once

#include "zentrel/app/model/FileProcessorBase.h"
#include "zentrel/filemanager/FileManager.h"

namespace zentrel::app::model {

// Processors have to be added before the file events arrive, since an event looks only among those
// already registered.
class IFileManagerEventManager {
public:
    virtual ~IFileManagerEventManager() = default;

    virtual void addFileProcessor(std::shared_ptr<IFileProcessor> processor) = 0;
    virtual void processFileCompleteEvent(const filemanager::FileManagerEvent &event) = 0;
    virtual void processFileGroupCompleteEvent(const filemanager::FileManagerEvent &event) = 0;
};

class FileManagerEventManager : public IFileManagerEventManager, public logging::Logging {
public:
    // The app data is kept by reference and has to outlive this object.
    explicit FileManagerEventManager(AppDataBase &appData) : m_appData(appData) { takeLogger(); }

    void addFileProcessor(std::shared_ptr<IFileProcessor> processor) override;
    void processFileCompleteEvent(const filemanager::FileManagerEvent &event) override;
    void processFileGroupCompleteEvent(const filemanager::FileManagerEvent &event) override;

private:
    // Expects a processor whose file properties are already set.
    void run(IFileProcessorInternal &processor);

    AppDataBase &m_appData;
    // Kept in registration order, which is the order of the search. Ownership is shared with
    // whoever supplied the processor.
    std::vector<std::shared_ptr<IFileProcessorInternal>> m_processors;
};

} // namespace zentrel::app::model
