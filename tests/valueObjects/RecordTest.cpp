/*
 * Checks how records announce changes, refuse unfitting values, describe their type and keep track
 * of their validity. A record holds the values, while its model, an EntityMetadata, gives access
 * by name and carries the validation. The fixture's watch subscribes to either of them and turns
 * each change event into a line of text, and events() hands out the lines and empties the store.
 * Tests therefore compare the exact order of events, and each call covers only what happened since
 * the last one.
 */
#include "support/Testing.h"
#include "valueObjects/Locations.h"
#include "valueObjects/Products.h"

namespace valueObjects {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// The quotes make an empty text, shown as '', differ from an absent value. Anything that is
// neither text, flag nor message list shows merely as "object", so two different objects look
// alike in the events.
QString describe(const Value &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return "'" + *text + "'";
    if (const auto *flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto *messages = std::get_if<QStringList>(&value))
        return QString::number(messages->size());
    return value == Value() ? "absent" : "object";
}

class RecordTest : public testing::Test, protected platform::Subscriber {
protected:
    void watch(platform::EventDispatcher &source)
    {
        // The handler keeps a reference to the source, which therefore has to live as long as the
        // subscription.
        listen(source, PropertyChangeEvent::PROPERTY_CHANGE,
               [this, &source](const PropertyChangeEvent &event) {
                   EXPECT_EQ(event.source, &source);
                   m_events +=
                       event.property + " " + describe(event.oldValue) + " > " + describe(event.newValue);
               });
    }

    // Since the last call. A list of messages shows as its length.
    QStringList events() { return std::exchange(m_events, {}); }

    // Two fixtures for the list tests: modes starts out empty, and mode is not in it until a test
    // adds it.
    const std::shared_ptr<TvkMode> mode = std::make_shared<TvkMode>();
    const ListPtr<TvkMode> modes = std::make_shared<RecordList<TvkMode>>();
    TvkApplication application;
    TvkProduct product;
    TvkLocation location;

private:
    QStringList m_events;
};

TEST_F(RecordTest, AnnouncesRealChangesOnlyAndTellsAbsentFromEmpty)
{
    const auto applications = std::make_shared<TvkApplications>();
    watch(product);
    // The model is watched too but adds no lines below: nothing has read its validity yet, so it
    // has none to announce.
    watch(product.model());

    // Six assignments give three events. The first Text() meets a value that is already absent,
    // the null QString equals the empty text before it, and the second 4.5 repeats the first.
    for (const Text &price : {Text(), Text(""), Text(QString()), Text("4.5"), Text("4.5"), Text()})
        product.setInkPriceEuro(price);
    // Objects are compared by identity. The second TvkApplications is as empty as the first and
    // still counts as a change, while assigning the same one twice does not.
    for (const auto &held : {{}, applications, applications, std::make_shared<TvkApplications>(), {}})
        product.setTvkApplications(held);

    EXPECT_THAT(events(), ElementsAre("inkPriceEuro absent > ''", "inkPriceEuro '' > '4.5'",
                                      "inkPriceEuro '4.5' > absent", "tvkApplications absent > object",
                                      "tvkApplications object > object", "tvkApplications object > absent"));
}

TEST_F(RecordTest, SharesAListAndWrapsAPlainSequenceAnewEachTime)
{
    watch(application);
    // Nothing was set before, so null changes nothing and leaves no event.
    application.setTvkMode(nullptr);
    application.setTvkMode(modes);
    application.setTvkMode(modes);
    EXPECT_EQ(application.tvkMode(), modes);
    EXPECT_THAT(events(), ElementsAre("tvkMode absent > object"));

    // A plain sequence is wrapped in a new list on each assignment, so the same content twice
    // makes two events. The list set earlier is replaced and not filled, which is why modes still
    // has size 0.
    application.model().setValue("tvkMode", Records{mode});
    application.model().setValue("tvkMode", Records{mode});
    EXPECT_THAT(application.modes(), ElementsAre(mode));
    EXPECT_EQ(modes->size(), 0);
    EXPECT_EQ(events().size(), 2);

    // Null is stored as the absent value, and modes() answers with an empty sequence, so callers
    // need no check for a missing list.
    application.setTvkMode(nullptr);
    EXPECT_EQ(application.model().getValue("tvkMode"), Value());
    EXPECT_THAT(application.modes(), IsEmpty());
}

TEST_F(RecordTest, RefusesAValueOfAnotherKindAndChangesNothing)
{
    // Set before watching, so that the empty event list at the end covers the refusals alone.
    application.setTvkMode(modes);
    watch(application);
    watch(product);
    const auto refusal = [](Record &record, const QString &name, const Value &value) {
        return failureOf([&] { record.model().setValue(name, value); });
    };

    // Five ways not to be a list of modes: a text, a flag, a single mode outside a list, a
    // sequence with one foreign record, and a list typed for another record. One wrong item is
    // enough to refuse the whole sequence.
    const Value noModes[] = {"text", true, mode, Records{mode, std::make_shared<TvkLocation>()},
                             std::make_shared<RecordList<TvkLocation>>()};
    for (const Value &value : noModes)
        EXPECT_EQ(refusal(application, "tvkMode", value), "value of tvkMode must be a collection");
    EXPECT_EQ(refusal(product, "textID", mode), "value of textID must be a String");
    EXPECT_EQ(refusal(product, "tvkApplications", mode),
              "value of tvkApplications must be a valueObjects.TvkApplications");

    // The old list is still in place, so the check comes before the value is touched.
    EXPECT_EQ(application.tvkMode(), modes);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(RecordTest, ListsItselfAsChangedAndTakesOnlyMetadataOfItsOwn)
{
    EXPECT_THAT(product.getChangedObjects(), ElementsAre(&product));
    // Clearing has no effect on the answer: the record goes on listing itself.
    product.clearChangedObjects();
    EXPECT_THAT(product.getChangedObjects(), ElementsAre(&product));

    watch(product);
    // Metadata belongs to the record it was built for. This one was made for a location, so the
    // product rejects it by throwing.
    EXPECT_THROW(product.setModel(std::make_unique<EntityMetadata>(location)), platform::Error);
    auto model = std::make_unique<EntityMetadata>(product);
    // The pointer is kept because the move below hands over ownership; it then proves that the
    // product uses this very object and no copy.
    const EntityMetadata *given = model.get();
    product.setModel(std::move(model));
    EXPECT_EQ(&product.model(), given);
    EXPECT_THAT(events(), ElementsAre("_model object > object"));
}

TEST_F(RecordTest, MetadataDescribesTheType)
{
    const EntityMetadata &model = application.model();
    EXPECT_THAT(model.getProperties(), ElementsAre("textID", "imageURL", "coverage", "tvkMode"));
    // The addresses are compared, not the contents: every record of a type shares one list of
    // property names.
    EXPECT_EQ(&model.getProperties(), &TvkApplication().model().getProperties());
    EXPECT_THAT(model.getCollectionProperties(), ElementsAre("tvkMode"));
    EXPECT_EQ(model.getCollectionBase("tvkMode"), "valueObjects.TvkMode");
    // For a list, the type is just "RecordList"; the type of its items has to be asked from
    // getCollectionBase.
    EXPECT_EQ(model.getPropertyType("tvkMode"), "RecordList");
    EXPECT_EQ(model.getPropertyType("coverage"), "String");
    EXPECT_EQ(product.model().getPropertyType("tvkApplications"), "valueObjects.TvkApplications");
}

// Pins names, order and item types for all seven record types in one table. The order matters
// beyond looks, since the validation messages follow it.
TEST_F(RecordTest, EveryTypeRequiresItsPropertiesInTheirOrder)
{
    struct Type {
        RecordPtr record;
        QString entity;
        // In the order that getProperties has to return. In the types that have a list, the list
        // comes last, which the check at the end of the loop relies on.
        QStringList properties;
        QString itemType; // of its one list, if it has one
    };
    const Type types[] = {
        {std::make_shared<TvkProducts>(), "TvkProducts", {"tvkProduct"}, "valueObjects.TvkProduct"},
        {std::make_shared<TvkProduct>(),
         "TvkProduct",
         {"textID", "photoURL", "inkPriceEuro", "inkPricePound", "inkPriceDollar", "inkCapacity",
          "colourCount", "location", "formats", "tvkApplications"},
         {}},
        {std::make_shared<TvkApplications>(),
         "TvkApplications",
         {"tvkApplication"},
         "valueObjects.TvkApplication"},
        {std::make_shared<TvkApplication>(),
         "TvkApplication",
         {"textID", "imageURL", "coverage", "tvkMode"},
         "valueObjects.TvkMode"},
        {std::make_shared<TvkMode>(), "TvkMode", {"textID", "inkConsumption"}, {}},
        {std::make_shared<TvkLocations>(), "TvkLocations", {"tvkLocation"}, "valueObjects.TvkLocation"},
        {std::make_shared<TvkLocation>(), "TvkLocation", {"textID", "regionCode", "countryCode"}, {}}};

    // The records are fresh, so every property is absent and each one yields its message. TvkMode,
    // for example, gives "textID is required" and then "inkConsumption is required".
    for (const auto &[record, entity, properties, itemType] : types) {
        SCOPED_TRACE(entity.toStdString());
        EntityMetadata &model = record->model();
        EXPECT_EQ(model.getEntityName(), entity);
        EXPECT_EQ(model.getProperties(), properties);

        QStringList required;
        for (const QString &property : properties)
            required += property + " is required";
        EXPECT_FALSE(model.isValid());
        EXPECT_EQ(model.validationFailureMessages(), required);

        // TvkProduct belongs here although it holds applications: its tvkApplications is a single
        // record that contains a list, not a list itself.
        if (itemType.isEmpty()) {
            EXPECT_THAT(model.getCollectionProperties(), IsEmpty());
        } else {
            EXPECT_EQ(model.getCollectionProperties(), QStringList(properties.last()));
            EXPECT_EQ(model.getCollectionBase(properties.last()), itemType);
        }
    }
}

TEST_F(RecordTest, MetadataRefusesNamesThatTheTypeLacks)
{
    EntityMetadata &model = product.model();
    // Names are case-sensitive, so textId fails where textID exists. The last case names a real
    // property that is no collection, and it is refused as well.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { model.getValue("textId"); }, "textId does not exist for entity TvkProduct"},
        {[&] { model.isAvailable("x"); }, "x does not exist for entity TvkProduct"},
        {[&] { model.setValue("x", "1"); }, "x is not a modifiable property of entity TvkProduct"},
        {[&] { model.getDependantInvalidConstraints("x"); }, "x is not a data property of entity TvkProduct"},
        {[&] { model.getPropertyType("x"); }, "x is not a property of TvkProduct"},
        {[&] { model.getCollectionBase("tvkApplications"); },
         "tvkApplications is not a collection property of entity TvkProduct"}};
    for (const auto &[work, message] : cases)
        EXPECT_EQ(failureOf(work), message);
    // Unlike the calls above, this one answers an unknown name with an empty list and does not
    // throw.
    EXPECT_THAT(model.getPropertyValidationFailureMessages("x"), IsEmpty());
}

TEST_F(RecordTest, KeepsTheValidityCurrentOnceItWasRead)
{
    EntityMetadata &model = location.model();
    // Both are watched so that the order between them shows: the model reports its validity before
    // the record reports the new value.
    watch(model);
    watch(location);

    // This first read runs the validators. Each property gets its message and the total goes from
    // 0 to 3; there is no isValid event, because the record counted as invalid before.
    EXPECT_THAT(model.validationFailureMessages(),
                ElementsAre("textID is required", "regionCode is required", "countryCode is required"));
    EXPECT_FALSE(model.isValid());
    EXPECT_THAT(events(), ElementsAre("textIDValidationFailureMessages absent > 1",
                                      "regionCodeValidationFailureMessages absent > 1",
                                      "countryCodeValidationFailureMessages absent > 1",
                                      "validationFailureMessages 0 > 3"));

    // An empty text is a value, so it satisfies "required". Only absent values fail, and the total
    // drops from 3 to 2.
    location.setTextID("");
    EXPECT_THAT(events(), ElementsAre("textIDIsValid false > true", "textIDValidationFailureMessages 1 > 0",
                                      "validationFailureMessages 3 > 2", "textID absent > ''"));
    // The property was valid and stays so, which leaves the change of the value as the only event.
    location.setTextID("LOC0GB");
    EXPECT_THAT(events(), ElementsAre("textID '' > 'LOC0GB'"));

    location.setRegionCode("EUR");
    // Drops the events of the region code, so the next check sees the country code alone.
    events();
    // This fills the last gap: the total reaches 0 and the record as a whole becomes valid, still
    // before the value itself is announced.
    location.setCountryCode("GB");
    EXPECT_THAT(events(),
                ElementsAre("countryCodeIsValid false > true", "countryCodeValidationFailureMessages 1 > 0",
                            "validationFailureMessages 1 > 0", "isValid false > true",
                            "countryCode absent > 'GB'"));

    // Making a value absent again takes the validity back, without any new read in between.
    location.setRegionCode(std::nullopt);
    EXPECT_THAT(events(), testing::Contains("isValid true > false"));
    EXPECT_THAT(model.validationFailureMessages(), ElementsAre("regionCode is required"));
}

TEST_F(RecordTest, ValidatesOnlyWhatIsRead)
{
    watch(mode->model());
    // No validity has been read so far, so this assignment stays silent. Its outcome turns up only
    // when isValid() at the end looks at every property.
    mode->setTextID("MOD001");
    // Reading one property validates that one and no other, which is why textID is missing from
    // the first group of events.
    EXPECT_THAT(mode->model().getPropertyValidationFailureMessages("inkConsumption"),
                ElementsAre("inkConsumption is required"));
    // Any text will do for the requirement, even a dash. The property was read before, so it is
    // checked again at once.
    mode->setInkConsumption("-");
    EXPECT_THAT(events(), ElementsAre("inkConsumptionValidationFailureMessages absent > 1",
                                      "inkConsumptionIsValid false > true",
                                      "inkConsumptionValidationFailureMessages 1 > 0"));

    // Now textID is validated for the first time, and its messages go from absent to an empty
    // list.
    EXPECT_TRUE(mode->model().isValid());
    EXPECT_THAT(events(),
                ElementsAre("textIDIsValid false > true", "textIDValidationFailureMessages absent > 0"));
}

TEST_F(RecordTest, RunningAValidatorLeavesTheValidityRight)
{
    const Validator validator = location.model().validator("textID");
    // The validator checks the value it is given, here an absent one, and not the one that the
    // record holds.
    const ValidationResults failures = validator.validate({});
    ASSERT_EQ(failures->size(), 1);
    EXPECT_EQ(failures->front().errorMessage, "textID is required");

    TvkLocation named;
    named.setTextID("LOC0GB");
    // A run outside the usual read must not leave a state behind that makes isValid, asked next,
    // answer wrongly.
    EXPECT_THAT(*named.model().validator("textID").validate("LOC0GB"), IsEmpty());
    EXPECT_TRUE(named.model().isValid("textID"));
}

TEST_F(RecordTest, ChecksAListAgainWhenItsContentChanges)
{
    // Results are held through a pointer. An unchanged list gets the same results object back, and
    // a new check makes another one.
    const auto results = [this] {
        return application.model().validator("tvkMode").validate(application.tvkMode());
    };
    // Compares the objects, not their messages: the list passes before and after, so the messages
    // alone would show no difference.
    const auto checksAgain = [&](const std::function<void()> &change) {
        const ValidationResults before = results();
        change();
        return results() != before;
    };
    application.setTvkMode(modes);
    // An empty list counts as present and is valid. Reading it here also makes the model one that
    // would announce a change of validity.
    ASSERT_TRUE(application.model().isValid("tvkMode"));
    watch(application.model());

    // Adding, replacing and removing each lead to a new check. The list is empty again after the
    // third, so one more removal throws.
    EXPECT_TRUE(checksAgain([this] { modes->add(mode); }));
    EXPECT_TRUE(checksAgain([this] { modes->replaceAt(0, std::make_shared<TvkMode>()); }));
    EXPECT_TRUE(checksAgain([this] { modes->removeAt(0); }));
    EXPECT_THROW(modes->removeAt(0), platform::Error);

    // Puts a new empty list in place of modes. The old one no longer belongs to the record, so
    // changing it must not cause another check.
    application.model().setValue("tvkMode", Records{});
    EXPECT_FALSE(checksAgain([this] { modes->add(mode); })) << "the list that was replaced";
    // The content was checked again, but the result was valid every time, so there was nothing to
    // announce.
    EXPECT_THAT(events(), IsEmpty());
}

} // namespace
} // namespace valueObjects
