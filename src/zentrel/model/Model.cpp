/*
 * Keeps model values in one store for the whole process, under the short class name and the
 * property. A write changes the store first and is then announced to all live models; each passes
 * on only the changes that carry its own class name. The values therefore outlive the model
 * objects that wrote them.
 */
#include "zentrel/model/Model.h"

#include <QCoreApplication>
#include <QHash>

namespace zentrel::model {
namespace {

struct ModelUpdateEvent : platform::Event, ModelChange {
    static constexpr platform::EventType<ModelUpdateEvent> MODEL_UPDATE{u"ModelUpdateEvent_modelUpdate"};

    QString toString() const { return describe("ModelUpdateEvent", fields()); }
};

class Store : public platform::EventDispatcher {
public:
    static Store &instance()
    {
        static Store store;
        return store;
    }

    void announce(const ModelChange &change) const
    {
        dispatchEvent(ModelUpdateEvent{platform::Event(ModelUpdateEvent::MODEL_UPDATE), change});
    }

    QHash<QString, Value> values;

private:
    // Stored services hold timers and have writes to finish, so they go while Qt is still there.
    Store()
    {
        // The map is emptied before its old content is destroyed, so a stored object that reads
        // the store while it goes finds an empty map, not one half taken down.
        qAddPostRoutine([] { std::exchange(instance().values, {}); });
    }
};

} // namespace

std::vector<std::pair<QString, QString>> ModelChange::fields() const
{
    return {{"qualifiedClassName", qualifiedClassName},
            {"property", property},
            {"oldValue", oldValue.toString()},
            {"newValue", newValue.toString()}};
}

Model::Model(platform::Creation creation)
    : m_className(creation.className())
    , m_keyPrefix(platform::shortClassName(m_className) + "_")
{
    listen(Store::instance(), ModelUpdateEvent::MODEL_UPDATE,
           [this](const ModelUpdateEvent &event) { update(event); });
}

void Model::construct()
{
    takeLogger();
    // The flag lies in the store, not in the object, so a second instance of the class finds it
    // set and skips init().
    if (!getValue(PROP_INIT_DONE).toFlag())
        init();
}

void Model::init()
{
    setValue(PROP_INIT_DONE, true);
}

void Model::setValue(const QString &property, const Value &value)
{
    const Value oldValue = getValue(property);
    // NaN is never equal to itself, so storing it again is announced each time.
    if (oldValue == value)
        return;
    Store::instance().values.insert(m_keyPrefix + property, value);
    Store::instance().announce({m_className, property, oldValue, value});
}

Value Model::getValue(const QString &property) const
{
    return Store::instance().values.value(m_keyPrefix + property);
}

void Model::propertyInternalValueChanged(const QString &property)
{
    const Value value = getValue(property);
    // The same object compares equal, so setValue() would stay silent; here the old and the new
    // value are the same on purpose.
    Store::instance().announce({m_className, property, value, value});
}

void Model::update(const ModelChange &change)
{
    if (change.qualifiedClassName == m_className)
        dispatchEvent(
            ModelPropertyChangedEvent{platform::Event(ModelPropertyChangedEvent::PROPERTY_CHANGED), change});
}

} // namespace zentrel::model
