// The debug screen that lists every file of every file manager, and its row. The app derives a view from
// each whose layout has the controls.
#pragma once

#include "platform/ui/Grip.h"
#include "zentrel/display/dataviewer/DataViewer.h"
#include "zentrel/filemanager/FileManager.h"

namespace zentrel::filemanager {

class FileDataScreenItemData {
public:
    explicit FileDataScreenItemData(FilePtr file) : m_fileProperties(std::move(file)) {}

    const FilePtr &fileProperties() const { return m_fileProperties; }

private:
    FilePtr m_fileProperties;
};

class FileDataScreenItem : public display::dataviewer::DataViewerItemBase, public display::IResizeable {
public:
    using DataViewerItemBase::DataViewerItemBase;

    // The value must be a FileDataScreenItemData.
    void initItem(const std::any &value, const std::any &key = {}) override;
    void resize(int width, int height) override;

    platform::ui::Label url{*this, "url"};
    platform::ui::Label urlTemplate{*this, "urlTemplate"};
    platform::ui::Label language{*this, "language"};
    platform::ui::Control iconSuccess{*this, "iconSuccess"};
    platform::ui::Control iconError{*this, "iconError"};
    platform::ui::Control background{*this, "background"};
};

// Follows the managers that exist when it is made and, if that is exactly one, all later ones too. A
// record stays listed even after its manager has forgotten it.
class FileDataScreen : public display::dataviewer::DataViewer {
public:
    explicit FileDataScreen(platform::Creation creation) : DataViewer(creation, PADDING, PADDING, 100, 100) {}

    void attachEventListeners(FileManager &manager);

    void resize(int width, int height) override;
    int padding() const override { return PADDING; }

    platform::ui::ViewGrip background{*this, "background"};
    platform::ui::Control fill{*this, "fill"};

protected:
    void construct() override;

private:
    static constexpr int PADDING = 5;

    void updateFileData();

    std::vector<FileDataScreenItemData> m_fileData;
    platform::Subscription m_newManagers;
};

} // namespace zentrel::filemanager
