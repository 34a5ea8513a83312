// A named table of values that outlives the run: one file in the storage directory, made by the first flush.
#pragma once

#include <QVariantMap>

#include <memory>

namespace platform {

class KeyValueStore {
public:
    // All who hold a store of that name share it. One whose file is missing or damaged starts empty.
    static std::shared_ptr<KeyValueStore> open(const QString &name);

    // Writes the data whole or not at all.
    void flush() const;
    // Takes effect on disk too, without a flush.
    void clear();

    // Numbers, texts, flags and lists of them.
    QVariantMap data;

private:
    explicit KeyValueStore(QString path);

    QString m_path;
};

} // namespace platform
