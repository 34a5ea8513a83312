#include "zentrel/filemanager/FileManagerFileProperties.h"

#include "zentrel/filemanager/FileManager.h"

namespace zentrel::filemanager {

FileManagerFileProperties::FileManagerFileProperties(QString urlTemplate, QString category,
                                                     AdapterPtr adapter, QString language, FileParams params)
    : m_urlTemplate(std::move(urlTemplate))
    , m_category(std::move(category))
    , m_adapter(std::move(adapter))
    , m_language(std::move(language))
    , m_params(std::move(params))
    , m_urlRequest(FileManager::createURLRequest(m_urlTemplate, m_language, m_params))
{}

void FileManagerFileProperties::queue(std::weak_ptr<FileManagerFileGroup> group)
{
    m_fileGroup = std::move(group);
    addFlags(FLAG_QUEUING);
}

void FileManagerFileProperties::loadComplete(bool success)
{
    removeFlags(FLAG_LOADING | FLAG_QUEUING);
    addFlags(success ? FLAG_READY : FLAG_ERROR);
}

void FileManagerFileProperties::setFileData(const QByteArray &data)
{
    m_file = data;
    if (m_adapter)
        m_adapter->setFile(data);
}

} // namespace zentrel::filemanager
