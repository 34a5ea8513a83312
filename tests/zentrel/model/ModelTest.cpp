/*
 * Small model classes with their inherited members made public show when changes are announced,
 * who shares values and how often init runs. The fixture makes one ShopData for each test, and
 * watch adds every change it hears to one list as old>new, so the order of announcements can be
 * checked too. The count of init runs is not reset between tests.
 */
#include "zentrel/model/Model.h"

#include "platform/Error.h"
#include "support/Testing.h"

#include <cmath>

namespace zentrel::model {
namespace {

using namespace support;
using platform::create;
using testing::ElementsAre;

int initRuns = 0;

struct ShopData : Model {
    using Model::getValue;
    using Model::Model;
    using Model::propertyInternalValueChanged;
    using Model::setValue;

    void init() override
    {
        Model::init();
        ++initRuns;
        // Making the same class inside its own init would recurse without end unless the class
        // counted as initialised before init is called.
        create<ShopData>();
    }
};

struct BrokenData : ShopData {
    using ShopData::ShopData;

    void init() override
    {
        ShopData::init();
        throw platform::Error("broken");
    }
};

namespace elsewhere {
struct ShopData : model::ShopData {
    using model::ShopData::ShopData;
};
} // namespace elsewhere

class ModelTest : public testing::Test, protected platform::Subscriber {
protected:
    void watch(Model &model, const QString &name = {})
    {
        onChange(model, [this, name](const ModelChange &change) {
            heard += name + change.oldValue.toString() + ">" + change.newValue.toString();
        });
    }

    void onChange(Model &model, const std::function<void(const ModelChange &)> &listener)
    {
        listen(model, ModelPropertyChangedEvent::PROPERTY_CHANGED, listener);
    }

    std::shared_ptr<ShopData> shop = create<ShopData>();
    QStringList heard;
};

TEST_F(ModelTest, AnnouncesOnlyValuesThatStrictlyDiffer)
{
    watch(*shop);
    // Ten sets give six announcements. The first value equals the unset start, and 0.0 and the
    // second "0" equal what they follow, but NaN differs even from itself.
    for (const Value &value :
         std::vector<Value>{{}, nullptr, nullptr, false, 0, 0.0, "0", QString("0"), NAN, NAN})
        shop->setValue("total", value);
    EXPECT_THAT(heard, ElementsAre("unset>null", "null>false", "false>0", "0>\"0\"", "\"0\">NaN", "NaN>NaN"));
}

TEST_F(ModelTest, ComparesObjectsByIdentityAndAnnouncesAChangeInsideOnRequest)
{
    const auto basket = std::make_shared<int>(1);
    shop->setValue("basket", basket);
    watch(*shop);
    shop->setValue("basket", basket);
    EXPECT_EQ(heard.size(), 0);
    shop->propertyInternalValueChanged("basket");
    EXPECT_EQ(shop->getValue("basket").toObject<int>(), basket);
    // This holds an equal number in another object, so it counts as a change, the second after the
    // one announced on request.
    shop->setValue("basket", std::make_shared<int>(1));
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(ModelTest, RunsInitOncePerClassEvenWhenItFails)
{
    create<ShopData>();
    EXPECT_EQ(initRuns, 1);
    shop->setValue("total", 1);
    EXPECT_EQ(failureOf([] { create<BrokenData>(); }), "broken");
    // The failed init is not tried again, and the short name BrokenData has values of its own, so
    // the total set on the shop is not seen.
    EXPECT_TRUE(create<BrokenData>()->getValue("total").isUnset());
    EXPECT_EQ(initRuns, 2);
}

TEST_F(ModelTest, SharesValuesByShortNameAndChangesByFullName)
{
    const auto second = create<ShopData>();
    const auto namesake = create<elsewhere::ShopData>();
    watch(*second, "second ");
    watch(*shop, "first ");
    watch(*namesake, "namesake ");
    second->setValue("total", 1);
    // The older handle hears first, although the second was watched earlier and made the change.
    // The namesake hears nothing, yet reads the same value.
    EXPECT_THAT(heard, ElementsAre("first unset>1", "second unset>1"));
    EXPECT_EQ(namesake->getValue("total").toInt(), 1);
}

TEST_F(ModelTest, FinishesANestedChangeFirstAndTellsOnlyHandlesThatWereAndAreThere)
{
    auto doomed = create<ShopData>();
    std::shared_ptr<ShopData> newcomer;
    watch(*doomed, "doomed ");
    onChange(*shop, [&](const ModelChange &) {
        // The first call destroys the doomed handle before it can hear anything. The nested call
        // finds it gone and returns, which ends the recursion.
        if (!std::exchange(doomed, nullptr))
            return;
        newcomer = create<ShopData>();
        watch(*newcomer, "newcomer ");
        shop->setValue("total", 2);
    });
    watch(*shop);
    shop->setValue("total", 1);
    // The nested change reaches everyone before the outer one goes on to the shop's second
    // listener. The newcomer missed the outer change because it was made during it.
    EXPECT_THAT(heard, ElementsAre("1>2", "newcomer 1>2", "unset>1"));
}

} // namespace
} // namespace zentrel::model
