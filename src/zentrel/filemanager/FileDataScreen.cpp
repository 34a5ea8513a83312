#include "zentrel/filemanager/FileDataScreen.h"

#include "platform/Error.h"

namespace zentrel::filemanager {

void FileDataScreenItem::initItem(const std::any &value, const std::any &)
{
    const auto *data = std::any_cast<FileDataScreenItemData>(&value);
    if (!data)
        throw platform::Error("Array element is not of type FileManagerFileProperties");
    const FileManagerFileProperties &file = *data->fileProperties();

    const platform::UrlRequest &request = file.urlRequest();
    const QString query = request.variables.values.empty() ? QString() : "?" + request.variables.toString();
    url.setText(QUrl::fromPercentEncoding(request.url.toUtf8()) + query);
    urlTemplate.setText(file.urlTemplate());
    if (!file.language().isEmpty())
        language.setText(file.language());

    const bool failed = file.flagsSet(FileManagerFileProperties::FLAG_ERROR);
    iconSuccess.setVisible(!failed);
    iconError.setVisible(failed);
}

void FileDataScreenItem::resize(int width, int)
{
    setWidth(width);
    url.item().setWidth(width);
    urlTemplate.item().setWidth(width);
    background.item().setWidth(width);
}

void FileDataScreen::construct()
{
    DataViewer::construct();
    deactivate();
    contentScroller().setBackgroundSkin(fill.item());
    for (FileManager *manager : FileManager::fileManagers())
        attachEventListeners(*manager);
    updateFileData();
}

void FileDataScreen::attachEventListeners(FileManager &manager)
{
    if (FileManager::fileManagers().size() == 1) {
        m_newManagers = FileManager::classEvents().addEventListener(
            FileManagerEvent::FILE_MANAGER_REGISTERED,
            [this](const FileManagerEvent &event) { attachEventListeners(*event.fileManager); });
    }

    const auto refresh = [this] {
        updateFileData();
        update();
    };
    listen(manager, FileManagerEvent::FILE_COMPLETE, refresh);
    listen(manager, FileManagerEvent::FILE_GROUP_COMPLETE, refresh);
    listen(manager, platform::Loader::IO_ERROR, refresh);
    // Only noted: it shows with the next refresh or activation.
    listen(manager, platform::Loader::SECURITY_ERROR, [this] { updateFileData(); });
}

void FileDataScreen::resize(int width, int height)
{
    DataViewer::resize(width, height);
    background.item().setSize(size());
}

void FileDataScreen::updateFileData()
{
    for (const FileManager *manager : FileManager::fileManagers()) {
        for (const FilePtr &file : manager->files) {
            if (std::ranges::count(m_fileData, file, &FileDataScreenItemData::fileProperties) == 0)
                m_fileData.emplace_back(file);
        }
    }
    dataSource = display::dataviewer::DataList(m_fileData.begin(), m_fileData.end());
}

} // namespace zentrel::filemanager
