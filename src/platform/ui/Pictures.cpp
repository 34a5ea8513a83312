/*
 * Serves pictures to QML through an image provider. pictureSource packs a local path into a
 * source, and PictureProvider unpacks it and reads the file, falling back to the neutral picture
 * when there is no such file or it cannot be decoded.
 */
#include "platform/ui/Pictures.h"

#include "platform/Loader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace platform::ui {
namespace {

const QString NEUTRAL_PICTURE = ":/assets/ui/missingPicture.svg";
constexpr int WIDEST_RATIO = 2;

QImage readPicture(const QString &path, int height)
{
    QImageReader reader(path);
    // Fits the picture into a box twice as wide as high: at height 100, one of 400 by 100 becomes
    // 200 by 50. Without a requested height it keeps its own size.
    if (height > 0 && reader.size().isValid())
        reader.setScaledSize(reader.size().scaled(WIDEST_RATIO * height, height, Qt::KeepAspectRatio));
    return reader.read();
}

class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // The part after the first slash just makes the source differ and is not read. Hex keeps
        // slashes in the path from being taken for that separator.
        const QString path = QByteArray::fromHex(id.section('/', 0, 0).toLatin1());
        QImage picture = QFileInfo(path).isFile() ? readPicture(path, requestedSize.height()) : QImage();
        if (picture.isNull())
            picture = readPicture(NEUTRAL_PICTURE, requestedSize.height());
        *size = picture.size();
        return picture;
    }
};

} // namespace

void providePictures(QQmlEngine &engine)
{
    // A broken picture is an expected case, and no matter for standard error.
    QLoggingCategory::setFilterRules("qt.svg*=false\nqt.gui.imageio*=false");
    // The engine takes ownership of the provider.
    engine.addImageProvider("picture", std::make_unique<PictureProvider>().release());
}

QUrl pictureSource(const QString &address)
{
    const QString path = localPath(resolveAddress(address)).value_or(QString());
    // QML caches pictures by their source, so a file that was replaced needs a new one.
    const QFileInfo file(path);
    return QString("image://picture/%1/%2-%3")
        .arg(path.toUtf8().toHex())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.size());
}

} // namespace platform::ui
