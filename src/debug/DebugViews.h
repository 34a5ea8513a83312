// The debug views in this app's look. They start staggered, so that with all three open the title of
// each, the console's input and the level slider are in reach, on a phone too.
#pragma once

#include "zentrel/commandline/CommandLine.h"
#include "zentrel/filemanager/FileDataScreen.h"
#include "zentrel/logging/LoggerTarget.h"

namespace debug {

class CustomCommandLineView : public zentrel::commandline::CommandLine {
public:
    explicit CustomCommandLineView(platform::Creation creation) : CommandLine(creation)
    {
        setPosition({20, 32});
    }
};

class CustomLoggerTargetView : public zentrel::logging::LoggerTarget {
public:
    explicit CustomLoggerTargetView(platform::Creation creation) : LoggerTarget(creation)
    {
        setPosition({20, 134});
    }
};

class CustomFileDataScreenItemView : public zentrel::filemanager::FileDataScreenItem {
public:
    using FileDataScreenItem::FileDataScreenItem;
};

class CustomFileDataScreenView : public zentrel::filemanager::FileDataScreen {
public:
    explicit CustomFileDataScreenView(platform::Creation creation) : FileDataScreen(creation)
    {
        setPosition({280, 96});
    }

protected:
    std::unique_ptr<zentrel::display::dataviewer::DataViewerItemBase> newItem() override;
};

} // namespace debug
