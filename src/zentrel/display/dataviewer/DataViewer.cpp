#include "zentrel/display/dataviewer/DataViewer.h"

#include "platform/Error.h"

namespace zentrel::display::dataviewer {

using platform::Error;

void DataViewerItemBase::initItem(const std::any &, const std::any &)
{
    throw Error("Function must be overriden by subclass");
}

DataViewer::DataViewer(platform::Creation creation, qreal x, qreal y, qreal width, qreal height,
                       DataSource source)
    : View(creation)
    , dataSource(std::move(source))
{
    setSize({width, height});
    m_contentScroller.setPosition({x, y});
    m_contentScroller.setContent(*m_itemsContainer);
}

void DataViewer::construct()
{
    View::construct();
    resize(int(width()), int(height()));
}

void DataViewer::update()
{
    if (!m_active)
        return;
    m_items.clear();
    createItems();
    resize(int(m_contentScroller.width()) + 2 * padding(), int(m_contentScroller.height()) + 2 * padding());
    m_contentScroller.measureContent();
}

DataViewerItemBase &DataViewer::getItemByIndex(int position) const
{
    if (position < 0 || position >= std::ssize(m_items))
        throw Error(QString("The DataViewer has no row at position %1").arg(position));
    return *m_items[position];
}

void DataViewer::activate()
{
    m_active = true;
    setVisible(true);
    update();
}

void DataViewer::deactivate()
{
    m_active = false;
    setVisible(false);
}

void DataViewer::resize(int width, int height)
{
    const QSize pane(width - 2 * padding(), height - 2 * padding());
    setSize(QSize(width, height));
    m_contentScroller.setSize(pane);
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        if (auto *resizeable = dynamic_cast<IResizeable *>(item->get()))
            resizeable->resize(pane.width(), pane.height());
    }
}

std::unique_ptr<DataViewerItemBase> DataViewer::newItem()
{
    throw Error("Function must be overidden by subclass");
}

void DataViewer::initItem(DataViewerItemBase *item, int index, const std::any &value, const std::any &key)
{
    if (!item)
        throw Error("'item' must be a subclass of DataViewerItemBase");
    item->setIndex(index);
    item->initItem(value, key);
}

void DataViewer::createItems()
{
    if (const auto *list = std::get_if<DataList>(&dataSource)) {
        for (int index = 0; index < std::ssize(*list); ++index)
            createItem(index, (*list)[index], index);
    } else if (const auto *table = std::get_if<DataTable>(&dataSource)) {
        int index = 0;
        for (const auto &[key, value] : *table)
            createItem(index++, value, key);
    } else {
        throw Error("The dataSource object type null cannot be processed by the DataViewer class");
    }
}

void DataViewer::createItem(int index, const std::any &value, const std::any &key)
{
    std::unique_ptr<DataViewerItemBase> item = newItem();
    if (!item)
        return;
    initItem(item.get(), index, value, key);
    item->setPosition({1, m_items.empty() ? 0 : m_items.back()->y() + m_items.back()->height()});
    m_itemsContainer->addChild(*item);
    m_items.push_back(std::move(item));
}

} // namespace zentrel::display::dataviewer
