/*
 * Routes loaded files to processors. Processors are registered first with addFileProcessor(),
 * which also gives them the app data. A completed file is then matched by its adapter, handed to
 * one processor and taken through process(), updateAppFileState() and loadLogic() in that order.
 * Group events only produce a log entry.
 */
#include "zentrel/app/model/FileManagerEventManager.h"

#include "zentrel/app/model/AppDataBase.h"

namespace zentrel::app::model {

using filemanager::FileManagerEvent;

void FileManagerEventManager::addFileProcessor(std::shared_ptr<IFileProcessor> processor)
{
    const auto accepted = std::dynamic_pointer_cast<IFileProcessorInternal>(processor);
    // A null processor fails the cast as well and ends in the same error.
    if (!accepted) {
        throw platform::Error("IFileProcessor supplied does not implement IFileProcessorInternal. "
                              "Processor class will not be added to internal array");
    }
    m_processors.push_back(accepted);
    accepted->init(m_appData);
}

void FileManagerEventManager::processFileCompleteEvent(const FileManagerEvent &event)
{
    const filemanager::AdapterPtr &adapter = event.fileProperties->adapter();
    if (!adapter)
        throw platform::Error("File does not have an adapter class");

    for (const auto &processor : m_processors) {
        // isInstance() also accepts classes derived from the linked one, so with overlapping links
        // the processor registered earlier wins.
        if (processor->linkedClass().isInstance(*adapter)) {
            // The file must be set before run(), since the steps read it through the processor.
            processor->setFileProperties(event.fileProperties);
            return run(*processor);
        }
    }
    logger().debug(tagged("No IFileProcessor instance to handle loaded file"));
}

void FileManagerEventManager::processFileGroupCompleteEvent(const FileManagerEvent &event)
{
    const int files = event.fileGroup->numFiles();
    const int failed = event.fileGroup->loadErrorCount();
    logger().debug(tagged(QString("File group loaded. Files: %1 Successful: %2 Failed: %3")
                              .arg(files)
                              .arg(files - failed)
                              .arg(failed)));
}

// A step that fails is logged, and the next one still runs.
void FileManagerEventManager::run(IFileProcessorInternal &processor)
{
    const auto step = [&](const QString &name, const std::function<void()> &work) {
        try {
            // Only platform::Error is held back here; another exception type leaves run() and
            // skips the remaining steps.
            work();
        } catch (const platform::Error &failure) {
            logger().error(tagged("Error with [class " + processor.linkedClass().name + "] " + name + ". "
                                  + failure.message()));
        }
    };
    step("processing", [&] { processor.process(); });
    step("state updating", [&] { processor.updateAppFileState(m_appData.appFileState()); });
    step("load logic", [&] { processor.loadLogic(); });
}

} // namespace zentrel::app::model
