// Reading and safely writing whole files. Every failure is an Error that names the file.
#pragma once

#include <QDir>
#include <QString>

#include <functional>

namespace platform {

// The app's own directory on the device. It need not exist yet.
QDir storageDirectory();

QByteArray readFile(const QString &path);

// Writes the file whole or not at all, making the directories on its path: after a failure the old
// file is still there as it was.
void writeFile(const QString &path, const QByteArray &content);

// The same for content too large to hold: asks for one piece after another until it gets an empty one.
void writeFileInPieces(const QString &path, const std::function<QByteArray()> &nextPiece);

// Deletes a directory with all that is in it, without blocking. What cannot be deleted stays.
void deleteInBackground(const QString &directory);

} // namespace platform
