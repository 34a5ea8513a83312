/*
 * Checks how controllers find their views by class name, make, add and remove child controllers,
 * tween them, and react to flag changes, and how pages and views tie themselves to a controller.
 * The small controller defined here overrides its hooks to write to the shared journal, so many
 * checks compare that list with the expected calls. The first fixture needs no started app, the
 * late listener test runs the full app of AppTest, and the view tests push pages on a navigator
 * inside a window.
 */
#include "platform/ClassRegistry.h"
#include "support/ManualClock.h"
#include "zentrel/app/SampleApp.h"
#include "zentrel/app/extensions/flex/controller/FlexAppDataFunctionsControllerBase.h"

namespace sample {

using namespace zentrel::app::extensions::flex::view;
using FlexController =
    Controller<zentrel::app::extensions::flex::controller::FlexAppDataFunctionsControllerBase>;

namespace views::menu {
namespace {

struct MenuView : GroupViewBase {
    // The size serves as the default that a child keeps when its creator gives a negative width or
    // height.
    explicit MenuView(platform::Creation creation) : GroupViewBase(creation) { setSize({30, 40}); }
};

struct Menu_Wide : View {
    using View::View;
};

} // namespace
} // namespace views::menu

namespace controllers::menu {
namespace {

// Name and namespace both count: the lookup turns sample.controllers.menu.MenuController into
// sample.views.menu.MenuView, so renaming one side alone breaks it.
struct MenuController : FlexController {
    using FlexController::FlexController;
    using FlexController::processFlags;
    using FlexController::systemEventDispatcher;

    // Writes an entry without calling the base method, so calling it again puts no listener back.
    void addEventHandlers() override { journal += "addEventHandlers"; }
    void update() override { journal += xmlAdapter() ? "update with adapter" : "update"; }
    void viewCreationComplete() override { journal += "viewCreationComplete"; }
    // Empty unless a test fills tweenVars; without them a child comes and goes at once.
    std::optional<platform::ui::TweenVars> newTweenVars() override { return tweenVars; }
    void tweenIn_completeHandler(const platform::ui::TweenEvent &) override { journal += "tweenedIn"; }

    std::optional<platform::ui::TweenVars> tweenVars;
};

// Ends in Controller and is registered, yet is no controller, so a lookup finds the class but
// cannot use it.
struct FalseController : platform::Object {};

} // namespace
} // namespace controllers::menu

namespace controllers {
namespace {

struct ControllerOfController : FlexController {
    using FlexController::FlexController;
};

} // namespace
} // namespace controllers

namespace {

using namespace std::chrono_literals;
using namespace support;
using controllers::menu::MenuController;
using platform::ClassRegistry;
using testing::ElementsAre;
using testing::IsEmpty;
using views::menu::MenuView;

const QString MENU = "sample.controllers.menu.Menu";

class ControllersTest : public testing::Test {
protected:
    ControllersTest()
    {
        // The members, parent included, are built before this body runs. That is early enough,
        // since names are looked up only when a test asks for a view or child.
        ClassRegistry::add<MenuController>();
        ClassRegistry::add<MenuView>();
        ClassRegistry::add<views::menu::Menu_Wide>();
        ClassRegistry::add<controllers::menu::FalseController>();
    }

    std::shared_ptr<MenuController> newChild()
    {
        // Each call makes a new controller with its own view at 0, 0; the cast gives null if the
        // class found is not a MenuController.
        return std::dynamic_pointer_cast<MenuController>(parent->createChildComponent(MENU, 0, 0));
    }

    ManualClock clock;
    std::unique_ptr<View> frame = create<View>();
    // Declared after frame because it is built on it, and so destroyed before it.
    std::unique_ptr<MenuController> parent = create<MenuController>(frame.get());
};

TEST_F(ControllersTest, FindsItsViewByItsOwnName)
{
    auto &view = dynamic_cast<MenuView &>(parent->createView());
    EXPECT_EQ(view.controller(), parent.get());
    // A controller built on an existing view takes it as its own view, but the view goes on naming
    // its first controller.
    EXPECT_EQ(create<MenuController>(&view)->view(), &view);
    EXPECT_EQ(view.controller(), parent.get());
    EXPECT_EQ(parent->createView("Wide").objectName(), "Menu_Wide");

    const auto odd = create<controllers::ControllerOfController>();
    // The first "Controller" of the class name is dropped and "View" goes at the end, while a
    // package that ends in "controllers" keeps its name. No such class is registered, so the call
    // fails and leaves no view.
    EXPECT_THAT(failureOf([&] { odd->createView(); }), HasText("'sample.controllers.OfControllerView'"));
    EXPECT_EQ(odd->view(), nullptr);
}

TEST_F(ControllersTest, MakesAChildThatIsPlacedButNotYetAdded)
{
    // The width of -1 keeps the 30 of MenuView, while 70 replaces its height of 40.
    const auto child =
        parent->createChildComponent(MENU, 5, 6, -1, 70, std::make_shared<zentrel::xmla::XMLAdapter>());
    EXPECT_THAT(journal, ElementsAre("addEventHandlers", "update with adapter"));
    EXPECT_EQ(QRectF(child->view()->position(), child->view()->size()), QRectF(5, 6, 30, 70));
    EXPECT_EQ(dynamic_cast<MenuController &>(*child).systemEventDispatcher(), &parent->appData());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->view()->parentItem(), nullptr);

    // A class of the wrong kind gives null, whereas a name that is not registered throws.
    EXPECT_EQ(parent->createChildComponent("sample.controllers.menu.False", 0, 0), nullptr);
    EXPECT_THAT(failureOf([this] { parent->createChildComponent("None", 0, 0); }),
                HasText("'NoneController'"));
}

TEST_F(ControllersTest, AddsAndRemovesChildrenWithTheirViews)
{
    const auto first = newChild();
    const auto second = newChild();
    // Adding first a second time raises its view above that of second.
    for (const auto &child : {first, second, first})
        parent->addChildController(child);
    EXPECT_EQ(first->parent(), parent.get());
    EXPECT_THAT(frame->childItems(), ElementsAre(second->view(), first->view()));

    parent->removeChildController(first);
    // One removal hides the view of first but leaves an entry for it in the list, because it was
    // added twice.
    EXPECT_THAT(parent->childControllers(), ElementsAre(first, second));
    EXPECT_FALSE(first->view()->isVisible());
    EXPECT_EQ(parent->popChildController(), second);
    EXPECT_THAT(frame->childItems(), IsEmpty());
    // The parent has let go, so the test's own pointer is the last owner.
    EXPECT_EQ(second.use_count(), 1);

    parent->addChildController(second);
    EXPECT_TRUE(second->view()->isVisible());
}

TEST_F(ControllersTest, TweensAChildInAndOutAlsoWhenNobodyElseHoldsIt)
{
    auto child = newChild();
    // The opacity given is where the tween in starts: 0, rising evenly to 1 over half a second,
    // thus about 0.5 after 250 ms.
    child->tweenVars = {{{platform::ui::TweenProperty::Opacity, 0}}, QEasingCurve::Linear};
    child->setTweenOutDuration(2);
    const QPointer<View> view = child->view();
    // Hands over the test's only reference. After the pop nothing here holds the child, and its
    // view must still last for the two seconds of the tween out.
    parent->addChildController(std::exchange(child, nullptr));
    journal.clear();

    EXPECT_EQ(view->opacity(), 0);
    clock.advance(250ms);
    EXPECT_NEAR(view->opacity(), 0.5, 0.1);
    clock.advance(250ms);
    EXPECT_THAT(journal, ElementsAre("tweenedIn"));

    parent->popChildController();
    clock.advance(1s);
    ASSERT_THAT(frame->childItems(), ElementsAre(view.data()));
    EXPECT_TRUE(view->isVisible());
    EXPECT_NEAR(view->opacity(), 0.5, 0.1);
    clock.advance(1s);
    EXPECT_THAT(frame->childItems(), IsEmpty());
}

TEST_F(ControllersTest, CallsTheHooksOfNewlySetFlagsInOrder)
{
    // The old flags come first. From 184 to 186 only bit 2 is new, and it has no hook; from 184 to
    // 56 bit 128 goes away, which calls nothing either.
    parent->processFlags(184, 186);
    parent->processFlags(184, 56);
    parent->appData().setLanguage("fr"); // there are no phrases yet
    EXPECT_THAT(journal, IsEmpty());
    // 184 is 8 + 16 + 32 + 128, and the four hooks run in that order from the lowest bit up.
    parent->processFlags(0, 184);
    EXPECT_THAT(journal,
                ElementsAre("configLoaded", "cssLoaded", "changeUILanguage hello", "interactionActivated"));
}

TEST_F(ControllersTest, NeedsAppDataOfTheAppsOwn)
{
    // This base does not override newAppData, which the Controller template does for the other
    // classes.
    EXPECT_EQ(failureOf([] { create<zentrel::app::controller::AdvancedController>(); }),
              "Subclass should create a new 'AppDataBase' instance and return it.");
}

using LateControllerTest = AppTest;

TEST_F(LateControllerTest, HearsOnlyLaterLanguagesAndNothingOnceRemoved)
{
    run();
    // Silences the app's own controller, so the entries below come from late alone.
    app->removeEventHandlers();
    journal.clear();
    const auto late = create<MenuController>();
    data->addLock();
    data->setLanguage("fr");
    late->removeEventHandlers();
    late->addEventHandlers();
    // Brings no entry, as the listeners of late are gone and its addEventHandlers only writes to
    // the journal.
    data->setLanguage("en");
    EXPECT_THAT(journal, ElementsAre("changeUILanguage hello", "addEventHandlers"));
}

class ViewBasesTest : public testing::Test {
protected:
    Stage stage;
    // The initializer uses stage, which therefore has to be declared above it.
    std::unique_ptr<platform::ui::PageNavigator> navigator = [this] {
        auto made = create<platform::ui::PageNavigator>();
        made->setParentItem(stage.window.contentItem());
        return made;
    }();
    std::shared_ptr<MenuController> controller = create<MenuController>();
};

TEST_F(ViewBasesTest, APageContainerIsBusyUntilItHostsTheControllersView)
{
    controller->adoptView(create<MenuView>());
    navigator->pushPage<NavigatorPageContainer>(controller);
    const auto &page = dynamic_cast<NavigatorPageContainer &>(*navigator->pages().back());
    EXPECT_THAT(page.childItems(), ElementsAre(page.busyAnim()));
    EXPECT_THAT(journal, IsEmpty());

    settle();
    EXPECT_THAT(page.childItems(), ElementsAre(controller->view()));
    EXPECT_THAT(journal, ElementsAre("viewCreationComplete"));
}

TEST_F(ViewBasesTest, APageContainerStaysBusyWithoutDataAndEmptyWithoutAView)
{
    navigator->pushPage<NavigatorPageContainer>();
    navigator->pushPage<NavigatorPageContainer>(controller);
    settle();
    // The one child is the busy animation, which stays for want of data; the second page drops it
    // but makes no view for its controller.
    EXPECT_EQ(navigator->pages()[0]->childItems().size(), 1);
    EXPECT_THAT(navigator->pages()[1]->childItems(), IsEmpty());
    EXPECT_EQ(controller->view(), nullptr);
}

TEST_F(ViewBasesTest, AnElementPageBecomesTheViewOfItsController)
{
    // Data that is no controller is accepted too and must not disturb the page.
    navigator->pushPage<ViewNavigatorElementViewBase>(create<platform::Object>());
    navigator->pushPage<ViewNavigatorElementViewBase>(controller);
    settle();
    EXPECT_EQ(controller->view(), navigator->pages().back());
}

TEST_F(ViewBasesTest, AViewThatIsAlreadyCreatedTellsEachNewControllerAtOnce)
{
    MenuView &view = navigator->addChild(create<MenuView>());
    settle();
    // The view is complete after settle, so linking it from either side reports at once: two
    // calls, two entries.
    controller->setView(view);
    view.setController(controller.get());
    EXPECT_THAT(journal, ElementsAre("viewCreationComplete", "viewCreationComplete"));
}

} // namespace
} // namespace sample
