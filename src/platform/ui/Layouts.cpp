#include "platform/ui/Layouts.h"

#include "platform/Error.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/View.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThreadPool>

#include <map>

namespace platform::ui {
namespace {

// The first layout waits for Qt Quick's types, and the first frame for the fonts and the picture
// formats. Each of the three takes some milliseconds and needs no other, so they run side by side.
void warmUp()
{
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    QThreadPool::globalInstance()->start([] { QImageReader(":/assets/ui/logo.svg").read(); });
}

QQmlEngine &engine()
{
    static QQmlEngine *const instance = [] {
        // Inter comes in every weight, so nothing need ever be thickened by hand. Yet on a busy machine
        // Qt now and then does so to the semi-bold face, and text made after that stays heavier.
        qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
        warmUp();
        auto *made = new QQmlEngine(QCoreApplication::instance());
        made->addImportPath("qrc:/layouts");
        providePictures(*made);
        // Its picture thread stops only while the application is still there to deliver events.
        qAddPostRoutine([] { delete &engine(); });
        return made;
    }();
    return *instance;
}

QQmlComponent *componentFor(const QString &className)
{
    static std::map<QString, QQmlComponent *> components;
    const auto [entry, isNew] = components.try_emplace(className);
    if (isNew) {
        const QString path = ":/layouts/" + QString(className).replace("::", "/").replace('.', '/') + ".qml";
        if (QFile::exists(path))
            entry->second = new QQmlComponent(&engine(), QUrl("qrc" + path), &engine());
    }
    return entry->second;
}

} // namespace

std::unique_ptr<QQuickItem> createLayout(const QString &className, QQuickItem &view,
                                         const QVariantMap &initialProperties)
{
    QQmlComponent *component = componentFor(className);
    if (!component)
        return nullptr;

    std::unique_ptr<QQuickItem> layout(
        qobject_cast<QQuickItem *>(component->beginCreate(engine().rootContext())));
    if (!layout)
        throw Error("The layout of " + className + " cannot be made: " + component->errorString());
    layout->setParentItem(&view);
    for (auto property = initialProperties.begin(); property != initialProperties.end(); ++property)
        layout->setProperty(qPrintable(property.key()), property.value());
    fillParent(*layout);
    component->completeCreate();
    return layout;
}

} // namespace platform::ui
