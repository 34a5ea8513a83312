// Typed access to one persistent store, which is written to disk shortly after a change.
#pragma once

#include "platform/KeyValueStore.h"
#include "zentrel/logging/Logger.h"

#include <chrono>

namespace zentrel::sharedobject {

// The empty text, 0, NaN and false count as unset. For them, and for a value of another type, a getter
// gives its default.
class ISharedObjectManager {
public:
    virtual ~ISharedObjectManager() = default;

    virtual void track(const QString &key, int current, int highest, int total) = 0;
    virtual int getTrackCurrent(const QString &key) const = 0;
    virtual int getTrackHighest(const QString &key) const = 0;
    // The default is 1.
    virtual int getTrackTotal(const QString &key) const = 0;

    virtual void clearSharedObject() = 0;

    virtual void setSharedObjectArray(const QString &key, const QVariantList &list) = 0;
    virtual QVariantList getSharedObjectArray(const QString &key) const = 0;
    virtual void setSharedObjectString(const QString &key, const QString &value) = 0;
    virtual QString getSharedObjectString(const QString &key, const QString &defaultValue) const = 0;
    virtual void setSharedObjectNumber(const QString &key, double value) = 0;
    virtual double getSharedObjectNumber(const QString &key, double defaultValue) const = 0;
    virtual void setSharedObjectBoolean(const QString &key, bool value) = 0;
    virtual bool getSharedObjectBoolean(const QString &key) const = 0;
};

// An app subclasses it to give the store its name.
class SharedObjectManager : public ISharedObjectManager, public logging::Logging {
public:
    // Counted from the first change of a burst.
    static constexpr std::chrono::milliseconds FLUSH_DELAY{50};

    explicit SharedObjectManager(QString sharedObjectName);
    ~SharedObjectManager() override;

    void track(const QString &key, int current, int highest, int total) override;
    int getTrackCurrent(const QString &key) const override;
    int getTrackHighest(const QString &key) const override;
    int getTrackTotal(const QString &key) const override;

    void clearSharedObject() override { m_store->clear(); }

    void setSharedObjectArray(const QString &key, const QVariantList &list) override;
    QVariantList getSharedObjectArray(const QString &key) const override;
    void setSharedObjectString(const QString &key, const QString &value) override;
    QString getSharedObjectString(const QString &key, const QString &defaultValue) const override;
    void setSharedObjectNumber(const QString &key, double value) override;
    double getSharedObjectNumber(const QString &key, double defaultValue) const override;
    void setSharedObjectBoolean(const QString &key, bool value) override;
    bool getSharedObjectBoolean(const QString &key) const override;

    // Changing it opens no other store.
    QString sharedObjectName;

protected:
    virtual void setSharedObjectProperty(const QString &key, const QVariant &value);
    // Invalid for a value that counts as unset.
    virtual QVariant getSharedObjectProperty(const QString &key) const;

private:
    void flush();

    std::shared_ptr<platform::KeyValueStore> m_store;
    platform::Subscription m_pendingFlush;
};

} // namespace zentrel::sharedobject
