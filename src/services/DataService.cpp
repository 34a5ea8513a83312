/*
 * Turns XML data into a tree of records once the root element has proved to bear the entity's
 * name.
 */
#include "services/DataService.h"

namespace services {

valueObjects::RecordPtr decodeRoot(const valueObjects::Entity &entity, const QByteArray &data)
{
    const platform::XmlElement root = platform::parseXml(data);
    // Lowers just the first letter: "TvkProducts" becomes "tvkProducts".
    const QString expected = entity.name.left(1).toLower() + entity.name.mid(1);
    if (root.name != expected)
        throw platform::Error("The root element is " + root.name + ", not " + expected + ".");
    return valueObjects::Record::fromXml(entity, root);
}

} // namespace services
