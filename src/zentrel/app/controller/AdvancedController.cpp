/*
 * Builds controllers and their views from class names, and runs a child from its making to its
 * removal. createChildComponent() prepares a child, addChildController() ties it to this
 * controller and shows it, and removeChildController() hides it again. Because a view may leave by
 * a tween, a removed child is held in m_leaving until its view has no parent item.
 */
#include "zentrel/app/controller/AdvancedController.h"

#include "platform/ClassRegistry.h"

namespace zentrel::app::controller {

using platform::ClassRegistry;
using platform::ui::Tween;
using platform::ui::TweenEvent;
using platform::ui::TweenVars;

namespace {

void replaceFirst(QString &text, const QString &find, const QString &replacement)
{
    if (const qsizetype position = text.indexOf(find); position >= 0)
        text.replace(position, find.size(), replacement);
}

} // namespace

void AdvancedController::construct()
{
    ControllerBase::construct();
    // In this order: the first app data makes the translations that hold the phrases, and those must
    // be the first that a lookup asks.
    m_appData = newAppData();
    m_translations = std::make_unique<translations::Translations>();
}

std::shared_ptr<model::AppDataBase> AdvancedController::newAppData()
{
    // construct() calls this, so a controller that does not override it fails as soon as it is
    // constructed.
    throw platform::Error(getNewInstanceErrorMessage("AppDataBase"));
}

QString AdvancedController::getNewInstanceErrorMessage(const QString &typeName)
{
    return "Subclass should create a new '" + typeName + "' instance and return it.";
}

void AdvancedController::setSystemEventDispathcer(std::shared_ptr<platform::EventDispatcher> source)
{
    m_systemEventDispatcher = std::move(source);
}

View &AdvancedController::createView(const QString &suffix)
{
    QString name = platform::qualifiedClassName(typeid(*this));
    // The search is case-sensitive and so passes over ".controllers.". From
    // a.controllers.b::MenuController the steps give a.controllers.b::Menu, a.views.b::Menu and
    // a.views.b.Menu, to which the ending is added.
    replaceFirst(name, "Controller", "");
    replaceFirst(name, ".controllers.", ".views.");
    replaceFirst(name, "::", ".");
    name += suffix.isEmpty() ? "View" : "_" + suffix;

    std::unique_ptr<View> made = ClassRegistry::instantiate<View>(name);
    if (!made)
        throw platform::Error("Class '" + name + "' is not a view");
    adoptView(std::move(made));
    return *view();
}

void AdvancedController::showView()
{
    if (const auto vars = newTweenVars())
        tweenViewIn(m_tweenInDuration, *vars);
    else
        view()->setVisible(true);
}

// Without a tween the view has left its parent when this returns. With one it stays there until
// tweenOut_completeHandler() takes it out.
void AdvancedController::hideView()
{
    if (const auto vars = newTweenVars()) {
        tweenViewOut(m_tweenOutDuration, *vars);
    } else {
        view()->setVisible(false);
        removeFromParentView(*view());
    }
}

Tween &AdvancedController::tweenViewIn(double seconds, const TweenVars &vars)
{
    Tween &tween = Tween::from(*view(), seconds, vars);
    // m_tweenEnd holds a single subscription, so each new tween, in or out, replaces the one kept
    // for the tween before.
    m_tweenEnd = tween.addEventListener(Tween::COMPLETE,
                                        [this](const TweenEvent &end) { tweenIn_completeHandler(end); });
    return tween;
}

Tween &AdvancedController::tweenViewOut(double seconds, const TweenVars &vars)
{
    Tween &tween = Tween::to(*view(), seconds, vars);
    m_tweenEnd = tween.addEventListener(Tween::COMPLETE,
                                        [this](const TweenEvent &end) { tweenOut_completeHandler(end); });
    return tween;
}

void AdvancedController::tweenOut_completeHandler(const TweenEvent &event)
{
    removeFromParentView(event.target);
}

void AdvancedController::removeFromParentView(QQuickItem &item)
{
    // A controller without a parent, or whose parent has no view, leaves the item where it is.
    if (m_parent && m_parent->view())
        m_parent->view()->removeChild(item);
}

ControllerPtr AdvancedController::createChildComponent(const QString &baseName, double x, double y,
                                                       double width, double height, XMLAdapterPtr adapter,
                                                       const QString &viewSuffix)
{
    ControllerPtr child = ClassRegistry::instantiate<IAdvancedController>(baseName + "Controller");
    if (!child)
        return nullptr;

    // The view comes first, so that the handlers and update() can use it, and the adapter is set
    // before update() for the same reason.
    View &childView = child->createView(viewSuffix);
    child->setSystemEventDispathcer(m_appData);
    child->addEventHandlers();
    if (adapter)
        child->setXMLAdapter(std::move(adapter));
    child->update();

    // Placed after update(), so the position and sizes given here win over what update() sets. A
    // width or height of 0 keeps the view's own.
    childView.setPosition({x, y});
    if (width > 0)
        childView.setWidth(width);
    if (height > 0)
        childView.setHeight(height);
    return child;
}

void AdvancedController::addChildController(const ControllerPtr &child)
{
    m_children.push_back(child);
    // The parent must be known before the child is ever hidden, because removeFromParentView()
    // finds the container through it.
    child->setParent(this);
    child->addEventHandlers();
    addChildToView(*view(), *child->view());
    child->showView();
}

// Taken by value, so the child outlives its removal from m_children even if that held the last
// other handle.
void AdvancedController::removeChildController(ControllerPtr child)
{
    // The search runs from the back: with A, B, A the second A goes. base() points one past the
    // element found, hence the std::prev. A child that is not in the list is still hidden and
    // loses its handlers.
    const auto last = std::find(m_children.rbegin(), m_children.rend(), child);
    if (last != m_children.rend())
        m_children.erase(std::prev(last.base()));
    child->removeEventHandlers();
    child->hideView();

    m_leaving.push_back(std::move(child));
    // Clears out children whose views are gone, including this one if it left without a tween. A
    // child still in its tween stays until a later removal comes by here.
    std::erase_if(m_leaving, [](const ControllerPtr &leaving) {
        return !leaving->view() || !leaving->view()->parentItem();
    });
}

ControllerPtr AdvancedController::popChildController()
{
    if (m_children.empty())
        return nullptr;
    ControllerPtr child = m_children.back();
    removeChildController(child);
    return child;
}

} // namespace zentrel::app::controller
