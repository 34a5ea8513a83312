/*
 * Reads whole files and replaces them through QSaveFile, which fills a temporary file and puts it
 * in place of the old one on commit(). writeFile() is the one-piece case of writeFileInPieces().
 */
#include "platform/Files.h"

#include "platform/Error.h"

#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <utility>

namespace platform {

QDir storageDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QByteArray readFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw Error("Cannot read " + path + ": There is no such file");

    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    // Covers a failed open as well as a read that broke off midway, so partial content is not
    // returned.
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error("Cannot read " + path + ": " + file.errorString());
    return content;
}

void writeFile(const QString &path, const QByteArray &content)
{
    // The first call hands over the content and the second an empty array, which ends the loop.
    writeFileInPieces(path, [rest = content]() mutable { return std::exchange(rest, {}); });
}

void writeFileInPieces(const QString &path, const std::function<QByteArray()> &nextPiece)
{
    QSaveFile file(path);
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw Error("Cannot write " + path + ": " + file.errorString());
    };

    QFileInfo(path).dir().mkpath(".");
    require(file.open(QIODevice::WriteOnly));
    // An exception here, also one from nextPiece(), skips commit(), and the destructor of
    // QSaveFile then discards what was written.
    for (QByteArray piece = nextPiece(); !piece.isEmpty(); piece = nextPiece())
        require(file.write(piece) == piece.size());
    // commit() alone would report success after a failed last flush, and leave an empty file.
    require(file.flush());
    require(file.commit());
}

void deleteInBackground(const QString &directory)
{
    QThreadPool::globalInstance()->start([directory] { QDir(directory).removeRecursively(); });
}

} // namespace platform
