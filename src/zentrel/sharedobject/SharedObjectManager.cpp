/*
 * Reads and writes typed values in a persistent store. The typed setters all go through
 * setSharedObjectProperty(), which changes the data in memory and starts a delayed write unless
 * one is waiting; the getters go through getSharedObjectProperty(), which hides values that count
 * as unset, and then check the type. The destructor carries out a write that is still waiting.
 */
#include "zentrel/sharedobject/SharedObjectManager.h"

#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Number.h"

#include <cmath>

namespace zentrel::sharedobject {
namespace {

bool isNumber(const QVariant &value)
{
    // A subclass may store a whole number, and that comes back from disk in 64 bits.
    const int type = value.typeId();
    return type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong;
}

bool countsAsSet(const QVariant &value)
{
    if (isNumber(value))
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    if (value.typeId() == QMetaType::QString)
        return !value.toString().isEmpty();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Other kinds count as set unless they are null, so an empty list is set.
    return !value.isNull();
}

template <class T>
T valueOr(const QVariant &value, const T &defaultValue)
{
    // The type must match exactly. A stored number read as text gives the default, where QVariant
    // itself would convert it.
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : defaultValue;
}

} // namespace

SharedObjectManager::SharedObjectManager(QString sharedObjectName)
    : sharedObjectName(std::move(sharedObjectName))
{
    // The bare name would mean the parameter, whose content has already been moved into the
    // member.
    if (this->sharedObjectName.isEmpty()) {
        throw platform::Error(
            "SharedObjectManager requires a name for the shared object. Subclass SharedObjectManager and set "
            "the this.sharedObjectName property in the constructor before calling super()");
    }
    m_store = platform::KeyValueStore::open(this->sharedObjectName);
}

SharedObjectManager::~SharedObjectManager()
{
    if (m_pendingFlush)
        flush();
}

void SharedObjectManager::track(const QString &key, int current, int highest, int total)
{
    // The key "level1" becomes "level1current", "level1highest" and "level1total", with no
    // separator. The three changes share one write.
    setSharedObjectNumber(key + "current", current);
    setSharedObjectNumber(key + "highest", highest);
    setSharedObjectNumber(key + "total", total);
}

int SharedObjectManager::getTrackCurrent(const QString &key) const
{
    return platform::toInt32(getSharedObjectNumber(key + "current", 0));
}

int SharedObjectManager::getTrackHighest(const QString &key) const
{
    return platform::toInt32(getSharedObjectNumber(key + "highest", 0));
}

int SharedObjectManager::getTrackTotal(const QString &key) const
{
    // A stored total of 0 counts as unset and so reads back as 1.
    return platform::toInt32(getSharedObjectNumber(key + "total", 1));
}

void SharedObjectManager::setSharedObjectArray(const QString &key, const QVariantList &list)
{
    setSharedObjectProperty(key, list);
}

QVariantList SharedObjectManager::getSharedObjectArray(const QString &key) const
{
    return valueOr(getSharedObjectProperty(key), QVariantList());
}

void SharedObjectManager::setSharedObjectString(const QString &key, const QString &value)
{
    setSharedObjectProperty(key, value);
}

QString SharedObjectManager::getSharedObjectString(const QString &key, const QString &defaultValue) const
{
    return valueOr(getSharedObjectProperty(key), defaultValue);
}

void SharedObjectManager::setSharedObjectNumber(const QString &key, double value)
{
    setSharedObjectProperty(key, value);
}

double SharedObjectManager::getSharedObjectNumber(const QString &key, double defaultValue) const
{
    const QVariant value = getSharedObjectProperty(key);
    // valueOr() would not do here, as it would turn away a whole number stored as an integer.
    return isNumber(value) ? value.toDouble() : defaultValue;
}

void SharedObjectManager::setSharedObjectBoolean(const QString &key, bool value)
{
    setSharedObjectProperty(key, value);
}

bool SharedObjectManager::getSharedObjectBoolean(const QString &key) const
{
    return valueOr(getSharedObjectProperty(key), false);
}

void SharedObjectManager::setSharedObjectProperty(const QString &key, const QVariant &value)
{
    // Getters see the new value at once, before it is on disk.
    m_store->data[key] = value;
    // Later changes do not restart the delay: those made at 0, 20 and 40 ms are written together
    // at 50 ms.
    if (!m_pendingFlush)
        m_pendingFlush = platform::Clock::current().after(FLUSH_DELAY, [this] { flush(); });
}

QVariant SharedObjectManager::getSharedObjectProperty(const QString &key) const
{
    const QVariant value = m_store->data.value(key);
    return countsAsSet(value) ? value : QVariant();
}

void SharedObjectManager::flush()
{
    // Cancelled first, so that the next change schedules a write again instead of relying on this
    // one.
    m_pendingFlush.cancel();
    try {
        m_store->flush();
    } catch (const platform::Error &failure) {
        // The error must end here: the destructor calls flush() too, and an exception leaving a
        // destructor ends the program.
        logger().error(tagged(failure.message()));
    }
}

} // namespace zentrel::sharedobject
