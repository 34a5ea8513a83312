/*
 * Loads a CBOR file into a map that its holders change in memory, and writes it back on flush(). A
 * registry of weak pointers lets open() return the store already in use.
 */
#include "platform/KeyValueStore.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <QCborMap>

#include <map>

namespace platform {
namespace {

QVariantMap readStore(const QString &path)
{
    try {
        QCborParserError parsing;
        const QCborValue content = QCborValue::fromCbor(readFile(path), &parsing);
        return parsing.error == QCborError::NoError ? content.toMap().toVariantMap() : QVariantMap();
    } catch (const Error &) {
        return {};
    }
}

} // namespace

// The path is read before it is moved from, because data is declared ahead of m_path.
KeyValueStore::KeyValueStore(QString path) : data(readStore(path)), m_path(std::move(path)) {}

std::shared_ptr<KeyValueStore> KeyValueStore::open(const QString &name)
{
    // Weak, so a store ends with its last holder; changes not flushed by then are lost, and the
    // next open() reads the file again.
    static std::map<QString, std::weak_ptr<KeyValueStore>> openStores;
    std::shared_ptr<KeyValueStore> store = openStores[name].lock();
    if (!store) {
        store = std::make_shared<KeyValueStore>(KeyValueStore(storageDirectory().filePath(name + ".cbor")));
        openStores[name] = store;
    }
    return store;
}

void KeyValueStore::flush() const
{
    writeFile(m_path, QCborValue(QCborMap::fromVariantMap(data)).toCbor());
}

void KeyValueStore::clear()
{
    QFile file(m_path);
    // The file goes first: if that fails, the data in memory is untouched.
    if (file.exists() && !file.remove())
        throw Error("Cannot remove " + m_path + ": " + file.errorString());
    data.clear();
}

} // namespace platform
