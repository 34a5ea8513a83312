/*
 * Makes the file data screen build its items from this app's class.
 */
#include "debug/DebugViews.h"

namespace debug {

std::unique_ptr<zentrel::display::dataviewer::DataViewerItemBase> CustomFileDataScreenView::newItem()
{
    return platform::create<CustomFileDataScreenItemView>();
}

} // namespace debug
