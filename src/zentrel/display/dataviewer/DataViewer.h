// A scrolling list with one row for each element of a data source. A subclass makes the rows.
#pragma once

#include "platform/ui/ScrollPane.h"
#include "zentrel/display/DisplayInterfaces.h"

#include <any>
#include <map>
#include <variant>

namespace zentrel::display::dataviewer {

// The key of a list's element is its position, as an int; that of a table's entry is its name.
using DataList = std::vector<std::any>;
using DataTable = std::map<QString, std::any>;
using DataSource = std::variant<std::monostate, DataList, DataTable>;

class DataViewerItemBase : public platform::ui::View {
public:
    using View::View;

    // Of the element in the data source, which counts those that got no row too.
    int index() const { return m_index; }
    virtual void initItem(const std::any &value, const std::any &key = {});

private:
    friend class DataViewer;

    void setIndex(int index) { m_index = index; }

    int m_index = 0;
};

class DataViewer : public platform::ui::View, public IDynamicLayout, public IActivatable {
public:
    DataViewer(platform::Creation creation, qreal x, qreal y, qreal width, qreal height,
               DataSource source = {});

    // Makes all rows anew. Does nothing while the viewer is inactive.
    void update();
    // By its place among the rows; fails when there is none.
    DataViewerItemBase &getItemByIndex(int position) const;

    void activate() override;
    void deactivate() override;
    bool active() const override { return m_active; }

    void resize(int width, int height) override;
    int padding() const override { return 0; }

    platform::ui::ScrollPane &contentScroller() const { return m_contentScroller; }

    // A change shows at the next update().
    DataSource dataSource;

protected:
    void construct() override;

    // Null leaves the element without a row.
    virtual std::unique_ptr<DataViewerItemBase> newItem();
    virtual void initItem(DataViewerItemBase *item, int index, const std::any &value,
                          const std::any &key = {});

private:
    void createItems();
    void createItem(int index, const std::any &value, const std::any &key);

    platform::ui::ScrollPane &m_contentScroller = addChild(platform::create<platform::ui::ScrollPane>());
    std::unique_ptr<View> m_itemsContainer = platform::create<View>();
    std::vector<std::unique_ptr<DataViewerItemBase>> m_items;
    bool m_active = false;
};

} // namespace zentrel::display::dataviewer
