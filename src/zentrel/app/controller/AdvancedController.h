// A controller with app data, translations and children, that finds its view by its own class name.
#pragma once

#include "platform/ui/Tween.h"
#include "zentrel/app/controller/ControllerBase.h"
#include "zentrel/app/model/AppDataBase.h"

namespace zentrel::app::controller {

class IAdvancedController;

using ControllerPtr = std::shared_ptr<IAdvancedController>;
using XMLAdapterPtr = std::shared_ptr<xmla::XMLAdapter>;

class IAdvancedController : public virtual IController {
public:
    virtual void setXMLAdapter(XMLAdapterPtr adapter) = 0;
    virtual void setSystemEventDispathcer(std::shared_ptr<platform::EventDispatcher> source) = 0;
    virtual void addEventHandlers() = 0;
    virtual void removeEventHandlers() = 0;

    // a.controllers.b::MenuController makes an a.views.b.MenuView, or with the suffix "Wide" an
    // a.views.b.Menu_Wide. The class must be in the class registry.
    virtual View &createView(const QString &suffix = {}) = 0;
    virtual void showView() = 0;
    virtual void hideView() = 0;
    virtual void update() = 0;

    // Makes the controller baseName + "Controller" with its view, and adds neither anywhere. Gives
    // null when that class is no IAdvancedController.
    virtual ControllerPtr createChildComponent(const QString &baseName, double x, double y, double width = 0,
                                               double height = 0, XMLAdapterPtr adapter = {},
                                               const QString &viewSuffix = {}) = 0;
    virtual void addChildController(const ControllerPtr &child) = 0;
    virtual void removeChildController(ControllerPtr child) = 0;
    // Null when there is no child.
    virtual ControllerPtr popChildController() = 0;

    virtual IAdvancedController *parent() const = 0;
    virtual void setParent(IAdvancedController *parent) = 0;
    // In seconds.
    virtual double tweenInDuration() const = 0;
    virtual void setTweenInDuration(double seconds) = 0;
    virtual double tweenOutDuration() const = 0;
    virtual void setTweenOutDuration(double seconds) = 0;
};

class AdvancedController : public ControllerBase,
                           public IAdvancedController,
                           public platform::EventDispatcher {
public:
    using ControllerBase::ControllerBase;

    const XMLAdapterPtr &xmlAdapter() const { return m_xmlAdapter; }
    void setXMLAdapter(XMLAdapterPtr adapter) override { m_xmlAdapter = std::move(adapter); }
    void setSystemEventDispathcer(std::shared_ptr<platform::EventDispatcher> source) override;
    void addEventHandlers() override {}
    void removeEventHandlers() override {}

    View &createView(const QString &suffix = {}) override;
    void showView() override;
    void hideView() override;
    void update() override {}
    // Asked at every showView() and hideView(). With none, the view appears and goes at once.
    virtual std::optional<platform::ui::TweenVars> newTweenVars() { return std::nullopt; }

    ControllerPtr createChildComponent(const QString &baseName, double x, double y, double width = 0,
                                       double height = 0, XMLAdapterPtr adapter = {},
                                       const QString &viewSuffix = {}) override;
    void addChildController(const ControllerPtr &child) override;
    void removeChildController(ControllerPtr child) override;
    ControllerPtr popChildController() override;

    IAdvancedController *parent() const override { return m_parent; }
    void setParent(IAdvancedController *parent) override { m_parent = parent; }
    double tweenInDuration() const override { return m_tweenInDuration; }
    void setTweenInDuration(double seconds) override { m_tweenInDuration = seconds; }
    double tweenOutDuration() const override { return m_tweenOutDuration; }
    void setTweenOutDuration(double seconds) override { m_tweenOutDuration = seconds; }

    // No event travels on from a controller, so only its own listeners count.
    template <class EventClass>
    bool willTrigger(platform::EventType<EventClass> type) const
    {
        return hasEventListener(type);
    }

protected:
    void construct() override;

    // Every concrete controller overrides it with a new handle of its app's data class.
    virtual std::shared_ptr<model::AppDataBase> newAppData();
    static QString getNewInstanceErrorMessage(const QString &typeName);

    virtual void addChildToView(View &container, View &childView) { container.addChild(childView); }
    virtual platform::ui::Tween &tweenViewIn(double seconds, const platform::ui::TweenVars &vars);
    virtual platform::ui::Tween &tweenViewOut(double seconds, const platform::ui::TweenVars &vars);
    virtual void tweenIn_completeHandler(const platform::ui::TweenEvent &) {}
    virtual void tweenOut_completeHandler(const platform::ui::TweenEvent &event);

    model::AppDataBase &appData() const { return *m_appData; }
    translations::Translations &translations() const { return *m_translations; }
    const std::vector<ControllerPtr> &childControllers() const { return m_children; }
    platform::EventDispatcher *systemEventDispatcher() const { return m_systemEventDispatcher.get(); }

private:
    void removeFromParentView(QQuickItem &item);

    std::shared_ptr<model::AppDataBase> m_appData;
    std::unique_ptr<translations::Translations> m_translations;
    std::vector<ControllerPtr> m_children;
    std::vector<ControllerPtr> m_leaving; // removed children whose views still had a tween to finish
    IAdvancedController *m_parent = nullptr;
    XMLAdapterPtr m_xmlAdapter;
    std::shared_ptr<platform::EventDispatcher> m_systemEventDispatcher;
    double m_tweenInDuration = 0.5;
    double m_tweenOutDuration = 0.5;
    platform::Subscription m_tweenEnd;
};

} // namespace zentrel::app::controller
