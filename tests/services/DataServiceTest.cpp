/*
 * Tests the services that fetch product and location data and decode it into records. A request
 * returns a call that later ends in a result or a fault, and outcomeOf waits for either. Data
 * comes from a literal document, the app's own files, a file on disk or a local server. The last
 * test drops a decoded tree piece by piece to see what each part keeps alive.
 */
#include "platform/Files.h"
#include "services/locations/Locations.h"
#include "services/products/Products.h"
#include "support/DataServer.h"
#include "support/Testing.h"

namespace services {
namespace {

using namespace support;
using namespace valueObjects;
using locations::Locations;
using platform::create;
using products::Products;
using testing::ElementsAre;
using testing::IsEmpty;

// Besides ordinary records, the document holds an unknown attribute, stray text, an unknown
// element, a mode placed directly in its application and a product inside an unknown wrapper. That
// last product must not be counted, which leaves two.
const QByteArray PRODUCTS = R"(<?xml version="1.0" encoding="UTF-8"?>
<tvkProducts edition="2">
    <tvkProduct textID="PRD001" photoURL="a.svg" inkPriceEuro=" 4.50 " inkPricePound="" inkPriceDollar="5"
                inkCapacity="80" colourCount="8" location="EUR,US" formats="1,0" weight="12">
        <tvkApplications>
            <tvkApplication textID="APP001" imageURL="b.svg" coverage="66%">
                some text <note/> <tvkMode textID="MOD001" inkConsumption="-"/>
            </tvkApplication>
            <tvkApplication textID="APP002"/>
        </tvkApplications>
    </tvkProduct>
    <offers><tvkProduct textID="PRD999"/></offers>
    <tvkProduct textID="PRD002"/>
</tvkProducts>)";

template <class Result>
struct Outcome {
    Result result;
    QString fault;
};

// Returns the result or the fault text, whichever the call ends with; the other stays at its
// default. The handles need names, as a listener ends with its handle.
template <class Result>
Outcome<Result> outcomeOf(std::shared_ptr<platform::Call<Result>> call)
{
    Outcome<Result> outcome;
    int count = 0;
    const auto onResult =
        call->addEventListener(call->RESULT, [&](const platform::ResultEvent<Result> &event) {
            outcome.result = event.result;
            ++count;
        });
    const auto onFault = call->addEventListener(call->FAULT, [&](const platform::FaultEvent &event) {
        outcome.fault = event.text;
        ++count;
    });
    // Gives up this function's hold on the call. If the caller passed a temporary, nothing here
    // keeps the call any more, and it must still finish.
    call = nullptr;

    EXPECT_TRUE(waitUntil([&] { return count > 0; }));
    // A second event would arrive now and raise the count to 2.
    settle();
    EXPECT_EQ(count, 1);
    return outcome;
}

// The service is gone before its call ends.
auto productsFrom(const QString &url)
{
    const auto service = create<Products>();
    service->setFileURL(url);
    return service->getData();
}

TEST(DataServiceTest, DecodesValuesAsWrittenAndIgnoresWhatItDoesNotKnow)
{
    const auto products = Products::decode(PRODUCTS)->products();
    ASSERT_EQ(products.size(), 2);

    TvkProduct &full = *products[0];
    // Values stay as written: the blanks around 4.50 are kept, and the empty pound price is still
    // a present value, unlike the missing formats of the second product.
    EXPECT_THAT((std::vector{full.textID(), full.photoURL(), full.inkPriceEuro(), full.inkPricePound(),
                             full.inkPriceDollar(), full.inkCapacity(), full.colourCount(), full.location(),
                             full.formats()}),
                ElementsAre("PRD001", "a.svg", " 4.50 ", "", "5", "80", "8", "EUR,US", "1,0"));
    EXPECT_TRUE(full.model().isValid()) << "whatever its applications lack";

    const auto applications = full.applications();
    ASSERT_EQ(applications.size(), 2);
    EXPECT_THAT(
        (std::vector{applications[0]->textID(), applications[0]->imageURL(), applications[0]->coverage()}),
        ElementsAre("APP001", "b.svg", "66%"));
    ASSERT_EQ(applications[0]->modes().size(), 1);
    EXPECT_EQ(applications[0]->tvkMode()->at(0)->inkConsumption(), "-");
    // The second application has neither attribute, yet the product above counts as valid: a
    // record's check does not cover its children.
    EXPECT_THAT(applications[1]->model().validationFailureMessages(),
                ElementsAre("imageURL is required", "coverage is required"));

    EXPECT_EQ(products[1]->formats(), std::nullopt);
    // Without the wrapper element there is no list object, whereas applications() then gives an
    // empty list that can be looped over.
    EXPECT_EQ(products[1]->tvkApplications(), nullptr);
    EXPECT_THAT(products[1]->applications(), IsEmpty());
}

TEST(DataServiceTest, ReadsTheAppsOwnFilesUnlessToldOtherwise)
{
    const auto products = outcomeOf(create<Products>()->getData()).result;
    const auto locations = outcomeOf(create<Locations>()->getData()).result;
    ASSERT_TRUE(products && locations);

    EXPECT_EQ(products->tvkProduct()->at(0)->textID(), "PRD001");
    const TvkLocation &first = *locations->tvkLocation()->at(0);
    EXPECT_THAT((std::vector{first.textID(), first.regionCode(), first.countryCode()}),
                ElementsAre("LOC0AT", "EUR", "AT"));
}

TEST(DataServiceTest, EachCallKeepsTheAddressThatItWasSentWith)
{
    struct Downloaded : Products {
        using Products::Products;
        // Uses path, which is initialised only after the base class has been built, so this hook
        // has to run after construction.
        void preInitializeService() override { setFileURL(QUrl::fromLocalFile(path).toString()); }
        const QString path = platform::storageDirectory().filePath("products.xml");
    };
    const auto service = create<Downloaded>();
    platform::writeFile(service->path, PRODUCTS);
    DataServer server;
    server.serve("products.xml", "<tvkProducts/>");

    const auto fromDisk = service->getData();
    // The first call has been sent but not awaited, so a change of address now must not redirect
    // it: it still brings the two products from disk, and only the next call asks the server.
    service->setFileURL(server.url() + "products.xml");
    const auto first = outcomeOf(fromDisk).result;
    const auto second = outcomeOf(service->getData()).result;

    // An empty root element still gives a list object, with nothing in it.
    ASSERT_TRUE(first && second && second->tvkProduct());
    EXPECT_EQ(first->products().size(), 2);
    EXPECT_THAT(second->products(), IsEmpty());
}

TEST(DataServiceTest, EndsInOneFaultThatNamesTheAddress)
{
    DataServer server;
    server.serve("broken", "<tvkProducts>\n<tvkProduct>\n</tvkProducts>");
    server.serve("page", "<html><body>Please sign in</body></html>");
    server.serve("locations", "<tvkLocations/>");
    server.serve("empty", "");

    // The wrong closing tag of "broken" stands on its third line. "page" and "locations" can be
    // parsed, so they must be refused for the name of their root.
    const std::pair<QString, QString> cases[] = {{"broken", "Line 3"},
                                                 {"page", "is html, not tvkProducts"},
                                                 {"locations", "is tvkLocations"},
                                                 {"empty", ""},
                                                 {"missing", ""}};
    for (const auto &[path, reason] : cases) {
        EXPECT_THAT(outcomeOf(productsFrom(server.url() + path)).fault,
                    testing::AllOf(HasText(server.url() + path), HasText(reason)));
    }
}

TEST(DataServiceTest, ADroppedTreeFreesAllButTheRecordsStillHeld)
{
    auto root = outcomeOf(create<Products>()->getData()).result;
    auto product = root->products().at(0);
    auto application = product->applications().at(0);
    auto modes = application->tvkMode();
    // Uses the validation and change tracking of each record first, so that whatever these set up
    // is in place when the tree is dropped and must not keep it alive.
    for (Record *record : std::initializer_list<Record *>{root.get(), product.get(), application.get()}) {
        EXPECT_TRUE(record->model().isValid());
        record->getChangedObjects();
    }
    // Weak pointers watch six parts without owning them. Letting go of the root and the product
    // ends both and the product list, which leaves the application, its mode list and the mode:
    // three.
    const std::weak_ptr<void> parts[] = {root, root->tvkProduct(), product, application, modes, modes->at(0)};
    const auto alive = [&] { return std::ranges::count(parts, false, &std::weak_ptr<void>::expired); };

    root = nullptr;
    product = nullptr;
    EXPECT_EQ(alive(), 3);
    EXPECT_EQ(application->modes().at(0)->textID(), "MOD007");

    // The mode list is held separately and outlives its application, so it must still accept a new
    // mode.
    application = nullptr;
    modes->add(std::make_shared<TvkMode>()); // must not reach the metadata that went with its record
    modes = nullptr;
    EXPECT_EQ(alive(), 0);
}

} // namespace
} // namespace services
